/*
 * Rasterises SVG data into straight-alpha RGBA pictures and reports their natural size. Both entry
 * points for in-memory data go through parse, which either yields a loaded handle with a usable
 * size or an error text. rasterize then picks a scale within the size cap, draws through cairo
 * into a premultiplied surface and converts that to the Image's layout. rasterizeFile only adds
 * size and read checks before handing the bytes to rasterize. No state is kept between calls, and
 * failures come back as text in SvgResult.
 */
#include "engine/media/svg_rasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/resources.h"

namespace eng {
namespace {

// Library messages may span lines; the log wants one.
std::string oneLine(const GError* err, const char* fallback) {
  std::string s = err && err->message ? err->message : fallback;
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Gives back the GObject reference that loading returned. unique_ptr skips the deleter for a null
// pointer, so no check is needed.
struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Either handle is set and size is finite and positive, or handle is null and error says why;
// callers test only the handle.
struct Parsed {
  HandlePtr handle;
  Vec2 size;
  std::string error;
};

Parsed parse(std::string_view data) {
  Parsed out;
  if (data.empty()) {
    out.error = "empty document";
    return out;
  }
  GError* err = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &err);
  if (!h) {
    out.error = oneLine(err, "not an SVG document");
    if (err) g_error_free(err);
    return out;
  }
  out.handle.reset(h);
  // Must precede the size query, which uses the dpi to turn physical units into pixels.
  rsvg_handle_set_dpi(h, 96.0);

  double w = 0, hgt = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt)) {
    gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
    RsvgLength lw{}, lh{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(h, &hasW, &lw, &hasH, &lh, &hasViewBox, &viewBox);
    if (hasViewBox) {
      w = viewBox.width;
      hgt = viewBox.height;
    }
  }
  // Also catches a document without a viewBox, whose sides are still zero. rasterize divides by
  // the larger side, so zero must not get past here.
  if (!(std::isfinite(w) && std::isfinite(hgt) && w > 0 && hgt > 0)) {
    out.error = "no usable width, height or viewBox";
    out.handle.reset();
    return out;
  }
  out.size = {static_cast<float>(w), static_cast<float>(hgt)};
  return out;
}

// ceil, forgiving float noise so 1.5 units at scale 100 is 150 pixels, not 151.
int pixelsFor(double units, double scale) { return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-4))); }

}  // namespace

// Loads the whole document just to read its size; the reason for a refusal is dropped.
std::optional<Vec2> SvgRasterizer::naturalSize(std::string_view svgData) {
  Parsed p = parse(svgData);
  if (!p.handle) return std::nullopt;
  return p.size;
}

SvgResult SvgRasterizer::rasterize(std::string_view svgData, float scale) {
  SvgResult result;
  if (!(std::isfinite(scale) && scale > 0)) {
    result.error = "scale must be positive";
    return result;
  }
  Parsed p = parse(svgData);
  if (!p.handle) {
    result.error = p.error;
    return result;
  }
  double s = scale;
  double largest = std::max(p.size.x, p.size.y);
  // The longer side sets the reduced scale for both axes, keeping the proportions: 5120 x 1000
  // units at scale 1 drops to 0.5 and gives 2560 x 500 pixels.
  if (largest * s > kMaxSide) s = kMaxSide / largest;
  const int w = std::min(kMaxSide, pixelsFor(p.size.x, s));
  const int h = std::min(kMaxSide, pixelsFor(p.size.y, s));

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  // Cairo reports failure through an error surface, not a null pointer, so it is destroyed on this
  // path too.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    result.error = "could not allocate the raster";
    return result;
  }
  cairo_t* cr = cairo_create(surface);
  // The viewport keeps the fractional size while the raster is rounded up, so the art is not
  // stretched: 10.5 units at scale 1 fill 10.5 of 11 pixels.
  RsvgRectangle viewport{0, 0, p.size.x * s, p.size.y * s};
  GError* err = nullptr;
  const bool drawn = rsvg_handle_render_document(p.handle.get(), cr, &viewport, &err);
  cairo_destroy(cr);
  if (!drawn) {
    result.error = oneLine(err, "could not draw the document");
    if (err) g_error_free(err);
    cairo_surface_destroy(surface);
    return result;
  }
  // Pending drawing has to reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);

  // Cairo's ARGB32 is premultiplied, one native-endian 32-bit word a pixel.
  Picture pic;
  pic.naturalSize = p.size;
  pic.scale = static_cast<float>(s);
  pic.image = Image(w, h);
  const unsigned char* src = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const unsigned char* srow = src + static_cast<std::size_t>(y) * stride;
    std::uint8_t* drow = pic.image.row(y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t px;
      // Reading a whole native word lets the shifts below find alpha in the top byte on either
      // byte order.
      std::memcpy(&px, srow + x * 4, 4);
      const std::uint32_t a = px >> 24;
      std::uint8_t* d = drow + x * 4;
      // Colour cannot be recovered at zero alpha, and the division below would be by zero.
      if (a == 0) {
        d[0] = d[1] = d[2] = d[3] = 0;
        continue;
      }
      const std::uint32_t r = (px >> 16) & 0xff, g = (px >> 8) & 0xff, b = px & 0xff;
      if (a == 255) {  // most of a painted background: nothing to undo
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(g);
        d[2] = static_cast<std::uint8_t>(b);
        d[3] = 255;
        continue;
      }
      // Undoes the premultiplication, with a / 2 rounding to nearest: a stored 64 at alpha 128
      // gives (16320 + 64) / 128 = 128. The min keeps a channel larger than its alpha from
      // wrapping round in the byte.
      d[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (r * 255 + a / 2) / a));
      d[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (g * 255 + a / 2) / a));
      d[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (b * 255 + a / 2) / a));
      d[3] = static_cast<std::uint8_t>(a);
    }
  }
  cairo_surface_destroy(surface);
  result.picture = std::move(pic);
  return result;
}

SvgResult SvgRasterizer::rasterizeFile(const std::filesystem::path& path, float scale) {
  SvgResult result;
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing.
  const auto bytes = std::filesystem::file_size(path, ec);
  if (ec) {
    result.error = "cannot read the file";
    return result;
  }
  if (bytes > kMaxFileBytes) {
    result.error = "file too large";
    return result;
  }
  auto data = readFile(path);
  if (!data) {
    result.error = "cannot read the file";
    return result;
  }
  return rasterize(*data, scale);
}

}  // namespace eng
