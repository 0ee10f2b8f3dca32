// A scene field that names a story event ("skipAfter": "LEVEL4_CLOTH_USED"), or none (absent or null).
// An unknown name fails the load, as in a reaction.
#pragma once
#include <optional>
#include <string>

#include "engine/scene/fields.h"
#include "game/scene/event_manager.h"

namespace eng {
template <>
struct Binder<std::optional<mw::EventManager::ViewEventType>> {
  static std::string typeName() { return "story event"; }
  static bool bind(const Json& j, std::optional<mw::EventManager::ViewEventType>& out, BindContext& ctx) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return ctx.fail("expected the name of a story event"), false;
    out = mw::EventManager::FromName<mw::EventManager::ViewEventType>(j.get<std::string>());
    if (!out) return ctx.fail("unknown story event '" + j.get<std::string>() + "'"), false;
    return true;
  }
};
}  // namespace eng
