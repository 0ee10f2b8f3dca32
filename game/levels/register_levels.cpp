/*
 * Collects the registration functions of the levels and the outro behind one call, passing the
 * same registry to each in turn. This code adds no class itself: a level's classes get in through
 * its own function, so a new level needs both its include and its call here.
 */
#include "game/levels/register_levels.h"

#include "game/levels/level01/register_level01.h"
#include "game/levels/level02/register_level02.h"
#include "game/levels/level03/register_level03.h"
#include "game/levels/level04/register_level04.h"
#include "game/levels/level05/register_level05.h"
#include "game/levels/level06/register_level06.h"
#include "game/levels/level07/register_level07.h"
#include "game/levels/level08/register_level08.h"
#include "game/levels/level09/register_level09.h"
#include "game/levels/level10/register_level10.h"
#include "game/levels/level11/register_level11.h"
#include "game/levels/level12/register_level12.h"
#include "game/levels/level13/register_level13.h"
#include "game/levels/level14/register_level14.h"
#include "game/levels/level15/register_level15.h"
#include "game/levels/outro/register_outro.h"

namespace mw {

// The registry is only borrowed for the call; nothing here keeps it or checks for a name
// registered twice.
void RegisterLevelClasses(eng::ClassRegistry& registry) {
  // Each level adds its own registration here as it is built.
  RegisterLevel1Classes(registry);
  RegisterLevel2Classes(registry);
  RegisterLevel3Classes(registry);
  RegisterLevel4Classes(registry);
  RegisterLevel5Classes(registry);
  RegisterLevel6Classes(registry);
  RegisterLevel7Classes(registry);
  RegisterLevel8Classes(registry);
  RegisterLevel9Classes(registry);
  RegisterLevel10Classes(registry);
  RegisterLevel11Classes(registry);
  RegisterLevel12Classes(registry);
  RegisterLevel13Classes(registry);
  RegisterLevel14Classes(registry);
  RegisterOutroClasses(registry);
  RegisterLevel15Classes(registry);
}

}  // namespace mw
