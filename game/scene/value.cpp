/*
 * Reads a Value back by asking the variant for one alternative. When another is held, std::get_if
 * gives null and the reader returns its fallback. Only AsFloat converts, from int. ToString
 * branches on GetKind, which is the variant's index, then uses the same readers and calls itself
 * for the elements of a list.
 */
#include "game/scene/value.h"

#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace mw {

bool Value::AsBool(bool fallback) const {
  const auto* b = std::get_if<bool>(&data_);
  return b ? *b : fallback;
}

int32_t Value::AsInt(int32_t fallback) const {
  const auto* i = std::get_if<int32_t>(&data_);
  return i ? *i : fallback;
}

float Value::AsFloat(float fallback) const {
  if (const auto* f = std::get_if<float>(&data_)) return *f;
  // Above 2^24 an int may round: 16777217 becomes 16777216.
  if (const auto* i = std::get_if<int32_t>(&data_)) return static_cast<float>(*i);
  return fallback;
}

const std::string& Value::AsString() const {
  // Static because the returned reference must outlive the call.
  static const std::string empty;
  const auto* s = std::get_if<std::string>(&data_);
  return s ? *s : empty;
}

const Value::List& Value::AsList() const {
  static const List empty;
  const auto* l = std::get_if<List>(&data_);
  return l ? *l : empty;
}

const void* Value::ObjectAddress() const {
  const auto* ref = std::get_if<ObjectRef>(&data_);
  return ref ? ref->pointer : nullptr;
}

bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::None:
      return "none";
    case Kind::Bool:
      return AsBool() ? "true" : "false";
    case Kind::Int:
      return std::to_string(AsInt());
    case Kind::Float: {
      // Shortest form that reads back the same float, e.g. 0.5 rather than 0.500000.
      char buf[32];
      // Nine significant digits are enough for any finite float. 0.25f stops at precision 2, and
      // 100.0f stops at precision 1 as 1e+02.
      for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(AsFloat()));
        if (std::strtof(buf, nullptr) == AsFloat()) break;
      }
      return buf;
    }
    case Kind::String:
      return "\"" + AsString() + "\"";
    case Kind::Object:
      return "object";
    case Kind::List: {
      std::string out = "[";
      for (const Value& v : AsList()) {
        // No element's text is empty, so a size above 1 means one is already written.
        if (out.size() > 1) out += ", ";
        out += v.ToString();
      }
      return out + "]";
    }
  }
  return "none";
}

std::ostream& operator<<(std::ostream& out, const Value& value) { return out << value.ToString(); }

}  // namespace mw
