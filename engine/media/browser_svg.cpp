/*
 * Finds the size of an SVG picture and rewrites its root tag so that a browser draws it at a
 * chosen scale. Only the prolog and the root's attributes are parsed; everything after them is
 * copied untouched. Both public functions go through the same root reader and size rule, so they
 * agree on which documents are usable. The reader notes where each attribute lies in the text, and
 * the rewrite uses those positions to cut out the old width and height.
 */
#include "engine/media/browser_svg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/media/svg_rasterizer.h"

namespace eng {
namespace {

// The views point into the caller's text and are valid only as long as it is.
struct Attribute {
  std::string_view name, value;
  std::size_t begin = 0, end = 0;  // the whole `name="value"` in the document
};

struct RootTag {
  std::size_t nameEnd = 0;  // just after "<svg"
  std::vector<Attribute> attributes;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips what may come before the root element: a byte order mark, white space, the XML declaration,
// processing instructions, comments and a document type (with its internal subset).
std::optional<std::size_t> skipProlog(std::string_view s) {
  std::size_t i = 0;
  if (s.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  for (;;) {
    while (i < s.size() && isSpace(s[i])) ++i;
    if (s.substr(i, 2) == "<?") {
      auto e = s.find("?>", i);
      if (e == std::string_view::npos) return std::nullopt;
      i = e + 2;
    } else if (s.substr(i, 4) == "<!--") {
      // The search starts past the opening four characters, so their dashes cannot double as the
      // closing ones.
      auto e = s.find("-->", i + 4);
      if (e == std::string_view::npos) return std::nullopt;
      i = e + 3;
    } else if (s.substr(i, 2) == "<!") {
      // An internal subset in square brackets holds declarations with their own '>', so only a '>'
      // outside the brackets ends the document type.
      int depth = 0;
      for (; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        if (s[i] == ']') --depth;
        if (s[i] == '>' && depth <= 0) break;
      }
      if (i >= s.size()) return std::nullopt;
      ++i;
    } else {
      // May equal the text's length when nothing follows the prolog; readRoot then compares an
      // empty piece with "<svg" and refuses it.
      return i;
    }
  }
}

std::optional<RootTag> readRoot(std::string_view s) {
  auto at = skipProlog(s);
  if (!at || s.substr(*at, 4) != "<svg") return std::nullopt;
  std::size_t i = *at + 4;
  // The name must end here, so a longer element name that merely starts with "svg" is refused.
  if (i >= s.size() || !(isSpace(s[i]) || s[i] == '>' || s[i] == '/')) return std::nullopt;
  RootTag tag;
  tag.nameEnd = i;
  for (;;) {
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size()) return std::nullopt;
    if (s[i] == '>' || s[i] == '/') return tag;
    Attribute a;
    a.begin = i;
    while (i < s.size() && !isSpace(s[i]) && s[i] != '=' && s[i] != '>') ++i;
    a.name = s.substr(a.begin, i - a.begin);
    while (i < s.size() && isSpace(s[i])) ++i;
    // An attribute without a value makes the whole document unreadable, as does an unquoted one
    // below.
    if (i >= s.size() || s[i] != '=') return std::nullopt;
    ++i;
    while (i < s.size() && isSpace(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return std::nullopt;
    // Only the same quote character closes the value, so the other kind may appear inside it.
    const char quote = s[i++];
    auto close = s.find(quote, i);
    if (close == std::string_view::npos) return std::nullopt;
    a.value = s.substr(i, close - i);
    i = close + 1;
    a.end = i;
    tag.attributes.push_back(a);
  }
}

std::string_view trim(std::string_view v) {
  while (!v.empty() && isSpace(v.front())) v.remove_prefix(1);
  while (!v.empty() && isSpace(v.back())) v.remove_suffix(1);
  return v;
}

// A length in CSS pixels at 96 dpi; nullopt for a percentage, a font-relative unit or nonsense.
std::optional<double> cssPixels(std::string_view v) {
  // strtod needs a terminated string, which a view into the document does not give.
  std::string text(trim(v));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double n = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || !std::isfinite(n)) return std::nullopt;
  // Whatever follows the number is the unit: "2in" gives 192 pixels, while "100%" leaves "%" and
  // falls through to nullopt. A space before the unit is refused too.
  std::string unit = end;
  for (char& c : unit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  double factor = 0;
  if (unit.empty() || unit == "px")
    factor = 1;
  else if (unit == "in")
    factor = 96;
  else if (unit == "cm")
    factor = 96 / 2.54;
  else if (unit == "mm")
    factor = 96 / 25.4;
  else if (unit == "pt")
    factor = 96.0 / 72.0;
  else if (unit == "pc")
    factor = 16;
  else
    return std::nullopt;
  return n * factor;
}

std::optional<Vec2> viewBoxSize(std::string_view v) {
  std::string text(v);
  for (char& c : text)
    if (c == ',') c = ' ';
  // All four numbers must parse, but only the last two, width and height, are used: "0,0,24,12"
  // gives 24 by 12.
  double n[4];
  const char* p = text.c_str();
  for (double& x : n) {
    char* end = nullptr;
    x = std::strtod(p, &end);
    if (end == p || !std::isfinite(x)) return std::nullopt;
    p = end;
  }
  if (!(n[2] > 0 && n[3] > 0)) return std::nullopt;
  return Vec2{static_cast<float>(n[2]), static_cast<float>(n[3])};
}

const Attribute* find(const RootTag& tag, std::string_view name) {
  for (const auto& a : tag.attributes)
    if (a.name == name) return &a;
  return nullptr;
}

std::optional<SvgRootSize> sizeOf(const RootTag& tag) {
  const Attribute* w = find(tag, "width");
  const Attribute* h = find(tag, "height");
  const Attribute* vb = find(tag, "viewBox");
  std::optional<Vec2> box = vb ? viewBoxSize(vb->value) : std::nullopt;
  std::optional<double> pw = w ? cssPixels(w->value) : std::nullopt;
  std::optional<double> ph = h ? cssPixels(h->value) : std::nullopt;
  SvgRootSize out;
  out.hasViewBox = box.has_value();
  // Width and height count only as a pair. With width="50" alone and a viewBox of "0 0 24 24", the
  // size is 24 by 24.
  if (pw && ph) {
    out.natural = {static_cast<float>(*pw), static_cast<float>(*ph)};
  } else if (box) {
    out.natural = *box;
  } else {
    return std::nullopt;
  }
  // cssPixels lets zero and negative lengths through; they are stopped here, and no fallback to
  // the viewBox follows.
  if (!(out.natural.x > 0 && out.natural.y > 0 && std::isfinite(out.natural.x) && std::isfinite(out.natural.y)))
    return std::nullopt;
  return out;
}

// ceil, forgiving float noise so 1.5 units at scale 100 is 150 pixels, not 151 (as the desktop rasteriser).
int pixelsFor(double units, double scale) { return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-4))); }

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

}  // namespace

std::optional<SvgRootSize> readSvgRootSize(std::string_view svg) {
  auto tag = readRoot(svg);
  if (!tag) return std::nullopt;
  return sizeOf(*tag);
}

std::optional<BrowserSvg> prepareSvgForBrowser(std::string_view svg, float scale, std::string& error) {
  if (!(std::isfinite(scale) && scale > 0)) {
    error = "scale must be positive";
    return std::nullopt;
  }
  auto tag = readRoot(svg);
  if (!tag) {
    error = "not an SVG document";
    return std::nullopt;
  }
  auto size = sizeOf(*tag);
  if (!size) {
    error = "no usable width, height or viewBox";
    return std::nullopt;
  }
  BrowserSvg out;
  double s = scale;
  const double largest = std::max(size->natural.x, size->natural.y);
  // Lowers the scale so that the longer side lands on the cap; one factor serves both sides and
  // keeps the picture's proportions.
  if (largest * s > SvgRasterizer::kMaxSide) s = SvgRasterizer::kMaxSide / largest;
  out.natural = size->natural;
  out.scale = static_cast<float>(s);
  // The outer limit holds the raster to the cap even if the multiplication rounds slightly
  // upwards.
  out.width = std::min(SvgRasterizer::kMaxSide, pixelsFor(size->natural.x, s));
  out.height = std::min(SvgRasterizer::kMaxSide, pixelsFor(size->natural.y, s));
  // Left unrounded: 1.5 units at scale 101 draw 151.5 pixels wide inside a raster of 152.
  out.drawSize = {static_cast<float>(size->natural.x * s), static_cast<float>(size->natural.y * s)};

  // The root's own width and height give way to the raster's; without a viewBox the drawing's user units
  // are its natural pixels, so one is added to scale them.
  std::string sized = " width=\"" + number(out.drawSize.x) + "\" height=\"" + number(out.drawSize.y) + "\"";
  if (!size->hasViewBox) sized += " viewBox=\"0 0 " + number(size->natural.x) + " " + number(size->natural.y) + "\"";
  std::string doc;
  doc.reserve(svg.size() + sized.size());
  doc.append(svg.substr(0, tag->nameEnd));
  doc += sized;
  // Copies the text between the cut attributes. The list is in document order, so the position
  // only moves forward: in <svg width="5" id="a"> the new attributes follow "<svg", then comes the
  // space before width, then everything from the space before id.
  std::size_t at = tag->nameEnd;
  for (const auto& a : tag->attributes) {
    if (a.name != "width" && a.name != "height") continue;
    doc.append(svg.substr(at, a.begin - at));
    at = a.end;
  }
  doc.append(svg.substr(at));
  out.document = std::move(doc);
  return out;
}

}  // namespace eng
