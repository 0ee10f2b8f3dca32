#include "game/levels/register_levels.h"

namespace mw {

void RegisterLevelClasses(eng::ClassRegistry& registry) {
  // Each level adds its own registration here as it is built.
  (void)registry;
}

}  // namespace mw
