#include "engine/media/image.h"

#include <cstring>

// The one translation unit that holds the stb implementations (PNG only).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng {

Image::Image(int w, int h)
    : width(w > 0 && h > 0 ? w : 0),
      height(w > 0 && h > 0 ? h : 0),
      pixels(static_cast<std::size_t>(width) * height * 4, 0) {}

Rgba8 Image::pixel(int x, int y) const {
  if (!contains(x, y)) return {};
  const std::uint8_t* p = row(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 c) {
  if (!contains(x, y)) return;
  std::uint8_t* p = row(y) + x * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

bool writePng(const Image& image, const std::filesystem::path& path) {
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) return false;
  return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) != 0;
}

std::optional<Image> readPng(const std::filesystem::path& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
  if (!data) return std::nullopt;
  Image img(w, h);
  std::memcpy(img.pixels.data(), data, img.pixels.size());
  stbi_image_free(data);
  return img;
}

std::optional<Image> decodePng(std::span<const std::uint8_t> data, int maxSide) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (data.size() < sizeof kSignature || data.size() > static_cast<std::size_t>(INT32_MAX) ||
      std::memcmp(data.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  const int length = static_cast<int>(data.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data.data(), length, &w, &h, &channels) || w <= 0 || h <= 0 || w > maxSide ||
      h > maxSide)
    return std::nullopt;
  stbi_uc* pixels = stbi_load_from_memory(data.data(), length, &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  Image img(w, h);
  std::memcpy(img.pixels.data(), pixels, img.pixels.size());
  stbi_image_free(pixels);
  return img;
}

}  // namespace eng
