/*
 * Checks the RGBA image type and its PNG reading and writing. Images are built in memory, written
 * to the temporary directory and read back, either by path or as bytes, and compared pixel by
 * pixel. The rest feeds the writer and the decoder bad input, such as an inconsistent buffer,
 * truncated data or huge sizes, and expects an empty result or false.
 */
#include "engine/media/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Image, PixelAccessStaysInside) {
  eng::Image img(3, 2);
  ASSERT_EQ(img.pixels.size(), 3u * 2u * 4u);
  img.setPixel(2, 1, {1, 2, 3, 4});
  EXPECT_EQ(img.pixel(2, 1), (eng::Rgba8{1, 2, 3, 4}));
  // Pixel (2, 1) in a 3-wide image is number 1 * 3 + 2 = 5, so its bytes start at 20 and blue is
  // byte 22.
  EXPECT_EQ(img.pixels[(1 * 3 + 2) * 4 + 2], 3) << "row-major, top row first";
  // x = 3 is one past the row. Without a bounds check it would land on pixel (0, 1), still inside
  // the buffer, so no sanitizer would notice.
  img.setPixel(3, 0, {9, 9, 9, 9});
  img.setPixel(-1, 0, {9, 9, 9, 9});
  EXPECT_EQ(img.pixel(3, 0), eng::Rgba8{});
  EXPECT_TRUE(eng::Image(0, 5).empty());
  // A negative side must not be turned into a huge unsigned size when the buffer is allocated.
  EXPECT_TRUE(eng::Image(-2, 5).pixels.empty());
}

// Pixel (0, 0) has alpha 0 but blue 200. Multiplying colour by alpha on the way would lose that
// blue, so equal buffers prove that colours are stored as given.
TEST(Image, PngRoundTripKeepsStraightAlpha) {
  eng::Image img(4, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      img.setPixel(
          x, y, {static_cast<uint8_t>(x * 60), static_cast<uint8_t>(y * 100), 200, static_cast<uint8_t>(x * 80 + y)});
  const fs::path path = fs::path(testing::TempDir()) / "media_roundtrip.png";
  ASSERT_TRUE(eng::writePng(img, path));

  std::ifstream in(path, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  // The length is explicit so that the comparison covers all eight signature bytes.
  EXPECT_EQ(std::string(sig, 8), std::string("\x89PNG\r\n\x1a\n", 8));

  auto back = eng::readPng(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 4);
  EXPECT_EQ(back->height, 3);
  EXPECT_EQ(back->pixels, img.pixels);
  fs::remove(path);
}

TEST(Image, PngWriteFailuresAreReported) {
  EXPECT_FALSE(eng::writePng(eng::Image{}, fs::path(testing::TempDir()) / "media_empty.png"));
  EXPECT_FALSE(eng::writePng(eng::Image(2, 2), fs::path(testing::TempDir()) / "no_such_dir" / "x.png"));
  eng::Image bad(2, 2);
  // A 2 x 2 image needs 16 bytes, so the size no longer fits the pixel buffer.
  bad.pixels.resize(3);  // inconsistent buffer must not be read past its end
  EXPECT_FALSE(eng::writePng(bad, fs::path(testing::TempDir()) / "media_bad.png"));
  EXPECT_FALSE(eng::readPng(fs::path(testing::TempDir()) / "media_missing.png"));
}

TEST(Image, PngFromMemoryRefusesJunkAndOversizedClaims) {
  eng::Image img(5, 3);
  img.setPixel(4, 2, {1, 2, 3, 4});
  const fs::path path = fs::path(testing::TempDir()) / "media_memory.png";
  ASSERT_TRUE(eng::writePng(img, path));
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  fs::remove(path);

  auto back = eng::decodePng(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, img.pixels);
  // The second argument limits the longer side: this image is 5 wide, so 5 passes and 4 is
  // refused.
  EXPECT_TRUE(eng::decodePng(bytes, 5)) << "a side equal to the limit is fine";
  EXPECT_FALSE(eng::decodePng(bytes, 4));

  EXPECT_FALSE(eng::decodePng({}));
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  EXPECT_FALSE(eng::decodePng({reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size()}));
  EXPECT_FALSE(eng::decodePng(std::span(bytes).first(bytes.size() / 2))) << "truncated";

  // The header claims 100000 x 100000 (40 GB of pixels): refused before anything is allocated.
  std::vector<std::uint8_t> bomb = bytes;
  // Width and height sit at bytes 16 and 20, after the 8-byte signature and the chunk's length and
  // type. They are stored high byte first, and 0x000186a0 is 100000.
  for (int at : {16, 20}) {
    bomb[at] = 0x00;
    bomb[at + 1] = 0x01;
    bomb[at + 2] = 0x86;
    bomb[at + 3] = 0xa0;
  }
  EXPECT_FALSE(eng::decodePng(bomb));
}

// An empty image-data chunk is allowed in a PNG but made the decoder copy from a null buffer: a file
// with only empty ones is refused, and one with an empty chunk before the real data still reads.
TEST(Image, PngWithEmptyImageDataChunks) {
  // The two strings are joined by the compiler, so the macro must expand to a string literal.
  const std::filesystem::path dir = MIRTHWOOD_FUZZ_REGRESSIONS "/png";
  auto read = [&](const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {});
  };
  auto empty = read("empty-image-data.png");
  // A file that can't be opened also reads as empty bytes, which the decoder refuses. This check
  // keeps a missing file from passing as a refused one.
  ASSERT_FALSE(empty.empty());
  EXPECT_FALSE(eng::decodePng(empty));
  auto emptyThenReal = eng::decodePng(read("empty-then-real-image-data.png"));
  ASSERT_TRUE(emptyThenReal);
  EXPECT_EQ(emptyThenReal->width, 4);
  EXPECT_EQ(emptyThenReal->pixel(3, 3), (eng::Rgba8{255, 0, 0, 255}));
  EXPECT_FALSE(eng::decodePng(read("chunk-past-the-end.png")));
}
