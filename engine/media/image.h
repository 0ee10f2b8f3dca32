// A picture in memory: straight (not premultiplied) RGBA8, row-major, top row first.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace eng {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: r, g, b, a

  Image() = default;
  // A transparent image; sizes below zero count as zero.
  Image(int w, int h);

  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Outside the image: pixel() is transparent black and setPixel() does nothing.
  Rgba8 pixel(int x, int y) const;
  void setPixel(int x, int y, Rgba8 p);
  std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
  const std::uint8_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width * 4; }
};

// Writes the image as an RGBA PNG; false when the image is empty or the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& path);
// Reads a PNG (any channel layout) as RGBA; nothing when the file is missing or not a PNG.
std::optional<Image> readPng(const std::filesystem::path& path);
// Decodes a PNG held in memory (a downloaded picture) as RGBA. Data that is not a PNG, or that claims a
// side longer than maxSide, yields nothing before any pixels are allocated, so a small hostile file
// cannot ask for a giant image.
std::optional<Image> decodePng(std::span<const std::uint8_t> data, int maxSide = 4096);

}  // namespace eng
