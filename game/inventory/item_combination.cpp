#include "game/inventory/item_combination.h"
