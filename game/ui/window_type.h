// The kinds of menu window, with the values the game stores.
#pragma once
#include "engine/scene/fields.h"

namespace mw {

enum class WindowType { OPTIONS = 0, MORE = 2, HELP = 3, NONE = 4, CREDITS = 5, HINTS = 6, MAP = 7, MESSAGE = 8 };

}  // namespace mw

ENG_ENUM_NAMES(mw::WindowType, {"OPTIONS", mw::WindowType::OPTIONS}, {"MORE", mw::WindowType::MORE},
               {"HELP", mw::WindowType::HELP}, {"NONE", mw::WindowType::NONE}, {"CREDITS", mw::WindowType::CREDITS},
               {"HINTS", mw::WindowType::HINTS}, {"MAP", mw::WindowType::MAP}, {"MESSAGE", mw::WindowType::MESSAGE})
