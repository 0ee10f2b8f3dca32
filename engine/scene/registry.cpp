/*
 * Builds components by registered class name, returning null for an unknown one.
 */
#include "engine/scene/registry.h"

namespace eng {

std::unique_ptr<Component> ClassRegistry::create(std::string_view name) const {
  const ClassInfo* info = find(name);
  if (!info) return nullptr;
  auto c = info->create();
  c->className_ = info->name;
  return c;
}

std::unique_ptr<Component> ClassRegistry::clone(const Component& source) const {
  const ClassInfo* info = find(source.className());
  if (!info) return nullptr;
  auto c = info->create();
  c->className_ = info->name;
  c->enabled_ = source.enabled_;
  // Copied references still point at the source's targets; redirecting them is left to each
  // field's remap.
  for (auto& f : info->fields.list()) f.copy(*c, source);
  return c;
}

}  // namespace eng
