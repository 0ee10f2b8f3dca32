// The component classes that scene data may name, each with its field table.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"

namespace eng {

struct ClassInfo {
  std::string name;
  Fields fields;
  std::function<std::unique_ptr<Component>()> create;
};

template <class T>
concept Describable = requires(Fields& f) {
  T::describe(f);
};

class ClassRegistry {
 public:
  // Registers T under `name`; T::describe(Fields&) supplies the fields when T has it.
  template <class T>
  ClassInfo& add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    ClassInfo info;
    info.name = name;
    if constexpr (Describable<T>) T::describe(info.fields);
    info.create = [] { return std::make_unique<T>(); };
    auto& slot = classes_[name];
    slot = std::move(info);
    return slot;
  }
  const ClassInfo* find(std::string_view name) const {
    auto it = classes_.find(std::string(name));
    return it == classes_.end() ? nullptr : &it->second;
  }
  // A new component of the named class with its class name recorded, or null.
  std::unique_ptr<Component> create(std::string_view name) const;
  // A new component of the source's class with the source's declared fields (and enabled flag): what
  // the scene data could have given it, none of its run-time state.
  std::unique_ptr<Component> clone(const Component& source) const;
  const std::map<std::string, ClassInfo>& classes() const { return classes_; }

 private:
  std::map<std::string, ClassInfo> classes_;
};

}  // namespace eng
