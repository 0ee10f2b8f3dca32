// Reading the scene references a component holds (eng::Weak fields bound from the scene): the target, or
// nothing once it has been destroyed, said once in the log so a level whose wiring outlives what it
// points at is found without anything breaking.
#pragma once
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/weak.h"

namespace mw {

// Logs "<holder's object path>: <field>: its target is gone" the first time for that holder and field.
void ReportGone(const eng::Component& holder, std::string_view field);

template <class T>
T* Live(const eng::Weak<T>& ref, const eng::Component& holder, std::string_view field) {
  if (T* t = ref.get()) return t;
  if (ref.lost()) ReportGone(holder, field);
  return nullptr;
}

}  // namespace mw
