// A pointer to an object or a component that reads as null once its object has been freed.
#pragma once
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace eng {

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* p) { reset(p); }  // NOLINT: implicit on purpose, like a raw pointer
  void reset(T* p = nullptr) {
    ptr_ = p;
    if constexpr (std::is_base_of_v<Object, T>) {
      token_ = p ? p->lifeToken() : std::weak_ptr<char>();
    } else {
      token_ = p ? p->object().lifeToken() : std::weak_ptr<char>();
    }
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  // It had a target, and that target has been freed.
  bool lost() const { return ptr_ != nullptr && token_.expired(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace eng
