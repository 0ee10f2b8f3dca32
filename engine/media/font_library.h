// The game's four fonts, drawn from packaged font files, with per-character fallback to other faces.
//
// Fonts 0 and 1 are the default pair (regular, bold) and 2 and 3 the pair for other languages. Each font
// is a chain of faces: a character is drawn by the first face in the chain that has it, so an English
// font still shows a stray Japanese name and the other-language pair covers Latin, Cyrillic, Greek,
// Chinese, Japanese, Korean, Arabic and Hebrew.
//
// Faces are looked for under the assets' fonts/ folder first, then in the Debian font folders
// (fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk, fonts-droid-fallback).
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace eng {

struct FontFace {
  std::filesystem::path file;
  long faceIndex = 0;  // inside a .ttc collection
  std::string family;  // as the file names it
};

class FontLibrary {
 public:
  static constexpr int kFontCount = 4;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  // `language` is a language name ("English", "Japanese", "ChineseTraditional", ...). It picks the
  // regional Chinese/Japanese/Korean glyph forms, and for those languages puts the CJK face first in the
  // other-language pair so Latin letters in those texts match the CJK face's design.
  explicit FontLibrary(std::string_view language = "English");
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // True when every one of the four fonts has at least one face.
  bool ok() const;
  // Out-of-range indices use font 0.
  const std::vector<FontFace>& chain(int fontIndex) const;
  // The position in chain(fontIndex) of the face that draws `cp`; 0 when no face has it.
  int faceFor(int fontIndex, char32_t cp);
  // Whether face `facePos` of font `fontIndex` has a glyph for `cp`.
  bool provides(int fontIndex, int facePos, char32_t cp);
  // An open font for face `facePos` of font `fontIndex` at `pixelSize` (em size in pixels, clamped to
  // the supported range); nullptr when the face cannot be opened. Owned by the library.
  _TTF_Font* font(int fontIndex, int facePos, int pixelSize);

  // Every open size holds a file handle and a glyph cache, and best fit tries many sizes, so the least
  // recently used sizes beyond kMaxOpenFonts are closed here. Fonts returned by font() stay valid until
  // the next trim(); the text renderer trims when a call begins, never while it holds fonts.
  static constexpr std::size_t kMaxOpenFonts = 48;
  void trim();
  std::size_t openFontCount() const { return open_.size(); }

 private:
  struct Slot {
    std::vector<int> faces;  // indices into faces_
  };
  int clampIndex(int fontIndex) const;
  _TTF_Font* openFace(int faceId, int pixelSize);

  bool ttfReady_ = false;
  std::vector<FontFace> faces_;
  Slot slots_[kFontCount];
  std::vector<FontFace> chains_[kFontCount];
  struct OpenFont {
    _TTF_Font* font = nullptr;
    std::uint64_t lastUse = 0;
  };
  std::map<std::pair<int, int>, OpenFont> open_;  // (face id, pixel size)
  std::uint64_t useCounter_ = 0;
  std::map<std::pair<int, char32_t>, int> coverage_;  // (font index, code point) -> face position
  std::vector<bool> faceBroken_;
};

}  // namespace eng
