// Registers the scene framework's classes (level, views, components, animations, inventory) for scene data.
#pragma once

namespace eng {
class ClassRegistry;
}

namespace mw {

void RegisterFrameworkClasses(eng::ClassRegistry& registry);

}  // namespace mw
