#include "engine/media/image.h"

#include <cstring>
#include <vector>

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

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Walks the chunks up to IEND. False when a chunk runs past the data, the end chunk is missing or no
// image data comes before it. Empty image-data chunks (allowed, but they make the decoder copy from a null buffer) are
// left out of `cleaned`, which is filled only when there were any.
bool checkPngChunks(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& cleaned) {
  std::size_t pos = 8;
  bool sawData = false, sawEmpty = false, sawEnd = false;
  while (!sawEnd && pos + 12 <= data.size()) {
    std::uint32_t length = bigEndian32(&data[pos]);
    if (length > data.size() - pos - 12) return false;
    const std::uint8_t* type = &data[pos + 4];
    bool isData = std::memcmp(type, "IDAT", 4) == 0;
    if (isData && length == 0) sawEmpty = true;
    sawData |= isData && length > 0;
    pos += 12 + length;
    sawEnd = std::memcmp(type, "IEND", 4) == 0;
  }
  // A file cut short before its end chunk is refused here: the decoder would otherwise size its buffer
  // by the length a cut chunk claims.
  if (!sawData || !sawEnd) return false;
  if (sawEmpty) {
    cleaned.assign(data.begin(), data.begin() + 8);
    for (std::size_t at = 8; at + 12 <= pos;) {
      std::uint32_t length = bigEndian32(&data[at]);
      if (!(length == 0 && std::memcmp(&data[at + 4], "IDAT", 4) == 0))
        cleaned.insert(cleaned.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + 12 + length));
      at += 12 + length;
    }
  }
  return true;
}

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> data, int maxSide) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (data.size() < sizeof kSignature || data.size() > static_cast<std::size_t>(INT32_MAX) ||
      std::memcmp(data.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  std::vector<std::uint8_t> cleaned;
  if (!checkPngChunks(data, cleaned)) return std::nullopt;
  if (!cleaned.empty()) data = cleaned;
  const int length = static_cast<int>(data.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data.data(), length, &w, &h, &channels) || w <= 0 || h <= 0 || w > maxSide || h > maxSide)
    return std::nullopt;
  stbi_uc* pixels = stbi_load_from_memory(data.data(), length, &w, &h, &channels, 4);
  if (!pixels) return std::nullopt;
  Image img(w, h);
  std::memcpy(img.pixels.data(), pixels, img.pixels.size());
  stbi_image_free(pixels);
  return img;
}

}  // namespace eng
