#include "game/scene/button2d.h"
