/*
 * Defines the version text once for every file that includes the header.
 */
#include "game/app/version.h"
namespace mw {
const char* kGameVersion = "1.0.2";
}
