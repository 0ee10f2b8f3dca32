// A small dynamically typed value: the "data" that travels with bus events and component events.
//
// It holds nothing, a bool, a 32-bit int, a float, a string, a pointer to some game object, or a list of values
// (for events that carry several numbers, flags or objects at once). Receivers ask for the kind they expect; a
// wrong kind gives the fallback, never undefined behaviour.
//
// Object pointers are held type-erased together with a key for their exact static type, so any game type can be
// carried without this header knowing it: store a `Diamond*`, read it back with `AsObject<Diamond>()`. Asking
// for another type (even a base class) gives nullptr, because the pointer cannot be adjusted safely without the
// types being known here. The value does not own the object.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace mw {

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, String, Object, List };
  using List = std::vector<Value>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(char) = delete;  // a character is neither a number nor a string here
  template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, char>) Value(I i) : data_(static_cast<int32_t>(i)) {}
  template <std::floating_point F>
  Value(F f) : data_(static_cast<float>(f)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(const char* s) : data_(std::string(s ? s : "")) {}
  Value(List list) : data_(std::move(list)) {}
  // A pointer to a game object; a null pointer makes an empty value, as a null reference would be.
  template <class T>
  requires(!std::same_as<std::remove_cv_t<T>, char>) Value(T* object) {
    if (object) data_ = ObjectRef{const_cast<std::remove_cv_t<T>*>(object), TypeKey<std::remove_cv_t<T>>()};
  }

  Kind GetKind() const { return static_cast<Kind>(data_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }
  bool IsBool() const { return GetKind() == Kind::Bool; }
  bool IsInt() const { return GetKind() == Kind::Int; }
  bool IsFloat() const { return GetKind() == Kind::Float; }
  // An int or a float.
  bool IsNumber() const { return IsInt() || IsFloat(); }
  bool IsString() const { return GetKind() == Kind::String; }
  bool IsObject() const { return GetKind() == Kind::Object; }
  bool IsList() const { return GetKind() == Kind::List; }

  bool AsBool(bool fallback = false) const;
  // Only an int; a float is not truncated silently.
  int32_t AsInt(int32_t fallback = 0) const;
  // A float, or an int widened to float.
  float AsFloat(float fallback = 0.0f) const;
  // The string, or an empty string for any other kind.
  const std::string& AsString() const;
  // The list, or an empty list for any other kind.
  const List& AsList() const;
  // The object if one of exactly type T is held, else nullptr.
  template <class T>
  T* AsObject() const {
    const auto* ref = std::get_if<ObjectRef>(&data_);
    using Plain = std::remove_cv_t<T>;
    return ref && ref->type == TypeKey<Plain>() ? static_cast<Plain*>(ref->pointer) : nullptr;
  }
  // The object's address whatever its type (for identity checks), or nullptr.
  const void* ObjectAddress() const;

  // Equal when of the same kind with equal contents (an int 1 and a float 1 differ); objects are equal when they
  // are the same object held as the same type; lists compare element by element.
  friend bool operator==(const Value& a, const Value& b);

  // A short readable form for logs and test output: none, true, 3, 0.5, "text", object, [1, 2].
  std::string ToString() const;

 private:
  using TypeKeyPtr = const void*;
  // One distinct address per type; works for incomplete types, unlike typeid.
  template <class T>
  static TypeKeyPtr TypeKey() {
    static constexpr char key = 0;
    return &key;
  }
  struct ObjectRef {
    void* pointer;
    TypeKeyPtr type;
    bool operator==(const ObjectRef&) const = default;
  };

  // The order of the alternatives is the order of Kind.
  std::variant<std::monostate, bool, int32_t, float, std::string, ObjectRef, List> data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

}  // namespace mw
