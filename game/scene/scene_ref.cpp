#include "game/scene/scene_ref.h"

#include <set>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace mw {

void ReportGone(const eng::Component& holder, std::string_view field) {
  // Keyed by address and field; a later component at a freed one's address may stay silent, which only
  // costs a log line.
  static std::set<std::pair<const eng::Component*, std::string>> reported;
  if (!reported.emplace(&holder, std::string(field)).second) return;
  eng::log(holder.object().path() + ": " + std::string(field) + ": its target is gone");
}

}  // namespace mw
