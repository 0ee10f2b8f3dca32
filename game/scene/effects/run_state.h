// Run-time state of a component, kept apart from its scene fields: a copy of the component (cloning an
// object from a template or a live object) starts with fresh state instead of inheriting the source's
// timers, flags and handles.
#pragma once

namespace mw {

template <class T>
class RunState {
 public:
  RunState() = default;
  RunState(const RunState&) {}
  RunState& operator=(const RunState&) {
    value_ = T{};
    return *this;
  }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace mw
