/*
 * Binds the type name "Outro" to the Outro component class.
 */
#include "game/levels/outro/register_outro.h"

#include "game/levels/outro/outro.h"

namespace mw {

void RegisterOutroClasses(eng::ClassRegistry& registry) { registry.add<Outro>("Outro"); }

}  // namespace mw
