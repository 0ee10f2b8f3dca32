// Data binding: a component class declares its fields once, by name and member pointer, and the scene
// loader, the checker and cloning all read that one table.
//
//   static void describe(eng::Fields& f) {
//     Base::describe(f);
//     f.field("speed", &Mover::speed).field("target", &Mover::target);
//   }
//
// Supported member types: bool, int, float, double, std::string, Vec2, Vec3, Color, enums with
// EnumNames, references by object path resolved once the whole scene exists (Weak<Object> and
// Weak<SomeComponent>, which read as null once the target is freed; raw Object* and component pointers
// only for targets that cannot go before the holder), nlohmann::json (raw data), and std::vector of any of
// these. `required(...)` declares a field the scene must give (a reference that must find its target).
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace eng {

using Json = nlohmann::json;

// Problems found while loading or checking a scene; each line names file, object path and field.
class ValidationReport {
 public:
  explicit ValidationReport(std::string file = {}) : file_(std::move(file)) {}
  void error(const Object* where, std::string_view what);
  void error(std::string line) { errors_.push_back(std::move(line)); }
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }
  const std::string& file() const { return file_; }
  std::string joined() const;

 private:
  std::string file_;
  std::vector<std::string> errors_;
};

// Names of an enum's values, for binding by name. Specialise with ENG_ENUM_NAMES.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::entries();
};

template <NamedEnum E>
std::string_view enumName(E value) {
  for (auto& [n, v] : EnumNames<E>::entries())
    if (v == value) return n;
  return {};
}

template <NamedEnum E>
bool enumFromName(std::string_view name, E& out) {
  for (auto& [n, v] : EnumNames<E>::entries())
    if (n == name) {
      out = v;
      return true;
    }
  return false;
}

// Resolves object paths for references; set up by the scene loader.
struct BindContext {
  ValidationReport* report = nullptr;
  Object* self = nullptr;  // the object whose component is being bound
  std::string where;       // "Class.field" for messages
  // Finds an object by path: relative ("./A", "../B") from `from`, else from the scene's roots, else
  // in the other loaded scenes.
  std::function<Object*(std::string_view path, Object* from)> resolve;
  // Reference fix-ups run once every object of the scene exists.
  std::vector<std::function<void()>>* fixups = nullptr;

  void fail(std::string_view message) const { report->error(self, where + ": " + std::string(message)); }
};

template <class T>
struct Binder;  // bind(const Json&, T&, BindContext&) -> bool, typeName(), remap

namespace detail {
inline bool isNumber(const Json& j) { return j.is_number(); }
}  // namespace detail

template <>
struct Binder<bool> {
  static std::string typeName() { return "bool"; }
  static bool bind(const Json& j, bool& out, BindContext& ctx) {
    if (!j.is_boolean()) return ctx.fail("expected a bool"), false;
    out = j.get<bool>();
    return true;
  }
};
template <>
struct Binder<int> {
  static std::string typeName() { return "int"; }
  static bool bind(const Json& j, int& out, BindContext& ctx) {
    if (!j.is_number_integer() && !(j.is_number_float() && j.get<double>() == std::floor(j.get<double>())))
      return ctx.fail("expected an int"), false;
    // Checked before it is narrowed: a number past the int range (1e300) is an error, not a wrapped value.
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(hi)
                   : j.is_number_integer()
                       ? j.get<std::int64_t>() >= std::int64_t(lo) && j.get<std::int64_t>() <= std::int64_t(hi)
                       : j.get<double>() >= lo && j.get<double>() <= hi;
    if (!inRange) return ctx.fail("int out of range (" + j.dump() + ")"), false;
    out = j.is_number_float() ? static_cast<int>(j.get<double>()) : static_cast<int>(j.get<std::int64_t>());
    return true;
  }
};
template <>
struct Binder<float> {
  static std::string typeName() { return "float"; }
  static bool bind(const Json& j, float& out, BindContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number"), false;
    if (!(std::fabs(j.get<double>()) <= std::numeric_limits<float>::max()))
      return ctx.fail("number out of range (" + j.dump() + ")"), false;
    out = j.get<float>();
    return true;
  }
};
template <>
struct Binder<double> {
  static std::string typeName() { return "float"; }
  static bool bind(const Json& j, double& out, BindContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number"), false;
    out = j.get<double>();
    return true;
  }
};
template <>
struct Binder<std::string> {
  static std::string typeName() { return "string"; }
  static bool bind(const Json& j, std::string& out, BindContext& ctx) {
    if (j.is_null()) return out.clear(), true;
    if (!j.is_string()) return ctx.fail("expected a string"), false;
    out = j.get<std::string>();
    return true;
  }
};

bool bindFloats(const Json& j, float* out, size_t minCount, size_t maxCount, BindContext& ctx, const char* what);

template <>
struct Binder<Vec2> {
  static std::string typeName() { return "Vec2"; }
  static bool bind(const Json& j, Vec2& out, BindContext& ctx) {
    float v[2] = {out.x, out.y};
    if (!bindFloats(j, v, 2, 2, ctx, "[x, y]")) return false;
    out = {v[0], v[1]};
    return true;
  }
};
template <>
struct Binder<Vec3> {
  static std::string typeName() { return "Vec3"; }
  static bool bind(const Json& j, Vec3& out, BindContext& ctx) {
    float v[3] = {out.x, out.y, 0};
    if (!bindFloats(j, v, 2, 3, ctx, "[x, y] or [x, y, z]")) return false;
    out = {v[0], v[1], v[2]};
    return true;
  }
};
template <>
struct Binder<Color> {
  static std::string typeName() { return "Color"; }
  static bool bind(const Json& j, Color& out, BindContext& ctx);
};
template <>
struct Binder<Json> {
  static std::string typeName() { return "json"; }
  static bool bind(const Json& j, Json& out, BindContext&) {
    out = j;
    return true;
  }
};

template <NamedEnum E>
struct Binder<E> {
  static std::string typeName() { return "enum"; }
  static bool bind(const Json& j, E& out, BindContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected the name of a value"), false;
    if (!enumFromName(j.get<std::string>(), out)) {
      std::string names;
      for (auto& [n, v] : EnumNames<E>::entries()) names += (names.empty() ? "" : ", ") + std::string(n);
      return ctx.fail("unknown value '" + j.get<std::string>() + "' (one of: " + names + ")"), false;
    }
    return true;
  }
};

namespace detail {
// What a reference of type T finds on the object at its path.
template <class T>
T* referenceOn(Object* o) {
  if constexpr (std::is_same_v<T, Object>)
    return o;
  else
    return o ? o->getComponent<T>() : nullptr;
}

// Binds a reference by object path: null clears it, a path is resolved once the whole scene exists and
// handed to `assign`.
template <class T, class Assign>
bool bindReference(const Json& j, BindContext& ctx, Assign assign) {
  assign(nullptr);
  if (j.is_null()) return true;
  if (!j.is_string()) return ctx.fail("expected an object path"), false;
  std::string path = j.get<std::string>();
  BindContext c = ctx;
  ctx.fixups->push_back([c, path, assign] {
    Object* o = c.resolve(path, c.self);
    if (!o) return c.fail("no object at '" + path + "'");
    T* found = referenceOn<T>(o);
    if (!found) return c.fail("object '" + path + "' has no component of the expected class");
    assign(found);
  });
  return true;
}
}  // namespace detail

template <>
struct Binder<Object*> {
  static std::string typeName() { return "Object"; }
  static bool bind(const Json& j, Object*& out, BindContext& ctx) {
    Object** slot = &out;
    return detail::bindReference<Object>(j, ctx, [slot](Object* o) { *slot = o; });
  }
  static void remap(Object*& p, const std::function<Object*(Object*)>& map) { p = map(p); }
  static bool isSet(Object* const& p) { return p != nullptr; }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct Binder<C*> {
  static std::string typeName() { return "Component"; }
  static bool bind(const Json& j, C*& out, BindContext& ctx) {
    C** slot = &out;
    return detail::bindReference<C>(j, ctx, [slot](C* c) { *slot = c; });
  }
  static void remap(C*& p, const std::function<Object*(Object*)>& map) {
    if (!p) return;
    Object* o = map(&p->object());
    if (o != &p->object()) p = o ? o->getComponent<C>() : nullptr;
  }
  static bool isSet(C* const& p) { return p != nullptr; }
};

// A reference that reads as null once its target has been freed: the form for every scene field that
// points at an object or a component, since either may be destroyed before the thing that refers to it.
template <class T>
requires std::is_same_v<T, Object> || std::is_base_of_v<Component, T>
struct Binder<Weak<T>> {
  static std::string typeName() { return std::is_same_v<T, Object> ? "Object" : "Component"; }
  static bool bind(const Json& j, Weak<T>& out, BindContext& ctx) {
    Weak<T>* slot = &out;
    return detail::bindReference<T>(j, ctx, [slot](T* p) { slot->reset(p); });
  }
  static void remap(Weak<T>& p, const std::function<Object*(Object*)>& map) {
    T* t = p.get();
    if (!t) return;
    if constexpr (std::is_same_v<T, Object>) {
      p.reset(map(t));
    } else {
      Object* o = map(&t->object());
      if (o != &t->object()) p.reset(o ? o->getComponent<T>() : nullptr);
    }
  }
  static bool isSet(const Weak<T>& p) { return p.get() != nullptr; }
};

template <class T>
struct Binder<std::vector<T>> {
  static std::string typeName() { return "array of " + Binder<T>::typeName(); }
  static bool bind(const Json& j, std::vector<T>& out, BindContext& ctx) {
    if (j.is_null()) return out.clear(), true;
    if (!j.is_array()) return ctx.fail("expected an array"), false;
    // Sized once, before any element binds, so reference fix-ups can keep element addresses.
    out.assign(j.size(), T{});
    bool ok = true;
    std::string base = ctx.where;
    for (size_t i = 0; i < j.size(); ++i) {
      BindContext ec = ctx;
      ec.where = base + "[" + std::to_string(i) + "]";
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        ok &= Binder<bool>::bind(j[i], b, ec);
        out[i] = b;
      } else {
        ok &= Binder<T>::bind(j[i], out[i], ec);
      }
    }
    return ok;
  }
  static void remap(std::vector<T>& v, const std::function<Object*(Object*)>& map) {
    if constexpr (requires(T & t) { Binder<T>::remap(t, map); })
      for (auto& e : v) Binder<T>::remap(e, map);
  }
  // A required list of references needs at least one entry and no empty one.
  static bool isSet(const std::vector<T>& v) requires requires(const T& t) { Binder<T>::isSet(t); }
  {
    if (v.empty()) return false;
    for (auto& e : v)
      if (!Binder<T>::isSet(e)) return false;
    return true;
  }
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<bool(Component& self, const Json& value, BindContext& ctx)> bind;
  // Copies the field's value from one component of the class to another (cloning).
  std::function<void(Component& dst, const Component& src)> copy;
  // Only for fields holding references: maps each referenced object through `map` (cloning).
  std::function<void(Component& self, const std::function<Object*(Object*)>& map)> remap;
  // A required field must be given; a required reference must also find its target (every entry of a list).
  bool required = false;
  // Only for fields holding references: whether the reference (every entry of a list) has a target.
  std::function<bool(const Component& self)> isSet;
};

class Fields {
 public:
  // A field the scene must give; for a reference, one that must find its target. The loader and the
  // checker report a missing one.
  template <class C, class M>
  Fields& required(std::string name, M C::*member) {
    std::string key = name;
    field(std::move(name), member);
    for (auto& f : list_)
      if (f.name == key) f.required = true;
    return *this;
  }

  template <class C, class M>
  Fields& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<Component, C>, "fields belong to component classes");
    FieldInfo info;
    info.name = std::move(name);
    info.typeName = Binder<M>::typeName();
    info.bind = [member](Component& self, const Json& j, BindContext& ctx) {
      return Binder<M>::bind(j, static_cast<C&>(self).*member, ctx);
    };
    info.copy = [member](Component& dst, const Component& src) {
      static_cast<C&>(dst).*member = static_cast<const C&>(src).*member;
    };
    if constexpr (requires(M & m, const std::function<Object*(Object*)>& f) { Binder<M>::remap(m, f); }) {
      info.remap = [member](Component& self, const std::function<Object*(Object*)>& map) {
        Binder<M>::remap(static_cast<C&>(self).*member, map);
      };
    }
    if constexpr (requires(const M& m) { Binder<M>::isSet(m); }) {
      info.isSet = [member](const Component& self) { return Binder<M>::isSet(static_cast<const C&>(self).*member); };
    }
    for (auto& f : list_)
      if (f.name == info.name) {
        f = std::move(info);  // a subclass may re-declare a base field
        return *this;
      }
    list_.push_back(std::move(info));
    return *this;
  }
  const std::vector<FieldInfo>& list() const { return list_; }
  const FieldInfo* find(std::string_view name) const {
    for (auto& f : list_)
      if (f.name == name) return &f;
    return nullptr;
  }

 private:
  std::vector<FieldInfo> list_;
};

}  // namespace eng

// Declares the value names of an enum for binding by name:
//   ENG_ENUM_NAMES(mw::Touchable::TouchableType, {"Pickable", mw::Touchable::Pickable}, ...)
#define ENG_ENUM_NAMES(EnumType, ...)                                                 \
  template <>                                                                         \
  struct eng::EnumNames<EnumType> {                                                   \
    static const std::vector<std::pair<std::string_view, EnumType>>& entries() {      \
      static const std::vector<std::pair<std::string_view, EnumType>> e{__VA_ARGS__}; \
      return e;                                                                       \
    }                                                                                 \
  };
