// Lays out and draws text into images: word wrapping to a box, explicit line breaks, best-fit sizing,
// line spacing and alignment; Chinese and Japanese text breaks between characters.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/font_library.h"
#include "engine/media/image.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct BestFit {
  bool enabled = false;
  int minSize = 10;
  int maxSize = 40;
};

struct TextStyle {
  int fontIndex = 0;
  int size = 24;  // em size in pixels; the starting size is ignored when best fit is on
  Color color = Color::white();
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1;  // multiplies the font's line advance
  BestFit bestFit;
};

struct TextLine {
  std::u32string text;  // without the spaces the line was broken at
  int width = 0;        // pixels
};

struct TextLayout {
  int size = 0;  // the size used (the best-fit size when best fit is on)
  std::vector<TextLine> lines;
  int width = 0;   // widest line
  int height = 0;  // first line's height plus the advances to the last line
  int lineAdvance = 0;
  bool fits = true;  // within the box, with no word split across lines
};

class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

  // A box side of 0 or less is unbounded: no wrapping for the width, no limit for the height.
  TextLayout layout(const TextStyle& style, std::string_view utf8, float boxWidth, float boxHeight);

  // An image of the box's size (rounded up; an unbounded side takes the text's size) with the text placed
  // by the alignment and cut off at the box. Text that draws nothing (empty, only spaces) gives an empty
  // image. Straight RGBA in the style's colour, coverage in alpha.
  Image render(const TextStyle& style, std::string_view utf8, float boxWidth, float boxHeight);

  // Unwrapped size at style.size: the widest of the explicit lines, and the block's height.
  Vec2 measure(const TextStyle& style, std::string_view utf8);
  float preferredWidth(const TextStyle& style, std::string_view utf8) { return measure(style, utf8).x; }

  static constexpr int kMaxImageSide = 4096;

 private:
  struct Run {
    std::u32string text;
    int facePos = 0;
    bool rtl = false;
  };
  std::vector<Run> runsOf(int fontIndex, std::u32string_view line);
  int lineWidth(int fontIndex, int size, std::u32string_view line);
  TextLayout layoutAt(const TextStyle& style, const std::u32string& text, int size, float boxWidth, float boxHeight);

  FontLibrary& fonts_;
};

}  // namespace eng
