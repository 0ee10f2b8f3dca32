/*
 * Gathers scene errors and converts JSON numbers and colours with range checks. A failed bind
 * reports through the context, which adds the field label, and the report then puts file and
 * object path in front. Errors accumulate rather than stop the caller.
 */
#include "engine/scene/fields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace eng {

void ValidationReport::error(const Object* where, std::string_view what) {
  std::string line = file_.empty() ? std::string() : file_ + ": ";
  if (where) line += where->path() + ": ";
  line += what;
  errors_.push_back(std::move(line));
}

std::string ValidationReport::joined() const {
  std::string out;
  for (auto& e : errors_) out += (out.empty() ? "" : "\n") + e;
  return out;
}

// Writes elements as it goes, so a failure midway leaves `out` partly filled; the binders pass a
// local array and copy it only on success.
bool bindFloats(const Json& j, float* out, size_t minCount, size_t maxCount, BindContext& ctx, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    ctx.fail(std::string("expected ") + what);
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      ctx.fail(std::string("expected ") + what + " of numbers");
      return false;
    }
    // The negated <= also rejects NaN, which a plain > would let through.
    if (!(std::fabs(j[i].get<double>()) <= std::numeric_limits<float>::max())) {
      ctx.fail("number out of range (" + j[i].dump() + ")");
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}

bool Binder<Color>::bind(const Json& j, Color& out, BindContext& ctx) {
  if (j.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    std::string s = j.get<std::string>();
    // Alpha starts at 255, so "#ff8000" gives 255, 128, 0 and full opacity.
    unsigned r = 0, g = 0, b = 0, a = 255;
    bool ok = s.size() >= 7 && s[0] == '#' &&
              ((s.size() == 7 && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
               (s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4));
    if (!ok) return ctx.fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]"), false;
    out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return true;
  }
  // A three-number array leaves alpha at 1, whatever `out` held before.
  float v[4] = {out.r, out.g, out.b, 1};
  if (!bindFloats(j, v, 3, 4, ctx, "a colour [r, g, b] or [r, g, b, a]")) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace eng
