/*
 * Turns UTF-8 text into measured lines and then into an RGBA image through SDL_ttf. layout and
 * measure clean the text and pass it to layoutAt, which breaks it at one size; with best fit on,
 * layout repeats that over several sizes. render takes the finished layout, draws each line run by
 * run into a coverage buffer and applies the colour last. Measuring and drawing share runsOf and
 * prepare, so both see the same runs and font settings. fonts_.trim is called before a layout
 * fetches its fonts, so no font pointer is held across it.
 */
#include "engine/media/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/media/utf8.h"

namespace eng {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == 0x3000 || c == 0x00A0; }

std::u32string_view trimEnd(std::u32string_view s) {
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Line feeds split paragraphs; "\r\n" and lone "\r" count as one; tabs become spaces; other control
// characters are dropped.
std::u32string clean(std::string_view utf8) {
  std::u32string in = utf8::decode(utf8), out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t c = in[i];
    if (c == U'\r') {
      // The pair's line feed is kept on the next pass, so "\r\n" yields a single break.
      if (i + 1 < in.size() && in[i + 1] == U'\n') continue;
      c = U'\n';
    }
    // Has to come before the control-character test, which would otherwise drop the tab.
    if (c == U'\t') c = U' ';
    if (c < 0x20 && c != U'\n') continue;
    if (c == 0x7F) continue;
    out.push_back(c);
  }
  return out;
}

// Where a line may break: after spaces, and between characters of scripts written without spaces
// (keeping closing punctuation off the start of a line and openers off its end).
bool canBreakBefore(std::u32string_view s, std::size_t i) {
  // Needs 0 < i < s.size(), which the loop in layoutAt guarantees.
  const char32_t prev = s[i - 1], cur = s[i];
  // A break falls after the last of several spaces, so they all stay at the end of the earlier
  // line, where trimEnd removes them.
  if (isSpace(cur)) return false;
  if (isSpace(prev)) return true;
  if (utf8::breaksAnywhere(prev) || utf8::breaksAnywhere(cur)) return !utf8::noLineStart(cur) && !utf8::noLineEnd(prev);
  return false;
}

int toByte(float v) { return static_cast<int>(std::lround(clamp01(v) * 255.0f)); }

// Fonts are shared between runs, so direction and script are set before every use. Arabic needs its
// script named for the shaper to join letters; elsewhere the shaper's defaults do.
void prepare(TTF_Font* f, std::u32string_view run, bool rtl) {
  TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  const char* script = "Zzzz";
  // Only the first non-neutral character is consulted; a run without one keeps "Zzzz", the code
  // for an unknown script.
  for (char32_t c : run) {
    if (utf8::isNeutral(c)) continue;
    if (utf8::isRightToLeft(c)) script = (c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F) ? "Hebr" : "Arab";
    break;
  }
  TTF_SetFontScriptName(f, script);
}

}  // namespace

// Splits a line into stretches that share a face and a direction, returned in the order they are
// drawn from left to right. A neutral character stays in the current run whenever that run's face
// has it, so spaces and digits do not cut a phrase into pieces.
std::vector<TextRenderer::Run> TextRenderer::runsOf(int fontIndex, std::u32string_view line) {
  std::vector<Run> runs;
  for (char32_t c : line) {
    const bool neutral = utf8::isNeutral(c);
    if (neutral && !runs.empty() && fonts_.provides(fontIndex, runs.back().facePos, c)) {
      runs.back().text.push_back(c);
      continue;
    }
    const int face = fonts_.faceFor(fontIndex, c);
    // A neutral character that needs another face inherits the direction before it; at the start
    // of a line it counts as left-to-right.
    const bool rtl = neutral ? (!runs.empty() && runs.back().rtl) : utf8::isRightToLeft(c);
    if (!runs.empty() && runs.back().facePos == face && runs.back().rtl == rtl) {
      runs.back().text.push_back(c);
      continue;
    }
    // A run of only neutral characters takes on the script that follows, when its face can draw them.
    if (!neutral && !runs.empty()) {
      Run& last = runs.back();
      const bool allNeutral = std::all_of(last.text.begin(), last.text.end(), utf8::isNeutral);
      if (allNeutral && std::all_of(last.text.begin(), last.text.end(),
                                    [&](char32_t n) { return fonts_.provides(fontIndex, face, n); })) {
        last.facePos = face;
        last.rtl = rtl;
        last.text.push_back(c);
        // After adopting the new face and direction, the run may match the one before it, and the
        // two are then joined.
        if (runs.size() >= 2 && runs[runs.size() - 2].facePos == face && runs[runs.size() - 2].rtl == rtl) {
          runs[runs.size() - 2].text += last.text;
          runs.pop_back();
        }
        continue;
      }
    }
    runs.push_back({std::u32string(1, c), face, rtl});
  }
  // A line whose first letter is right-to-left reads right to left: its runs go in reverse order.
  for (const Run& r : runs) {
    const auto strong = std::find_if(r.text.begin(), r.text.end(), [](char32_t c) { return !utf8::isNeutral(c); });
    if (strong == r.text.end()) continue;
    // Only the order of the runs changes. The characters inside each keep their order, and the
    // direction set by prepare lays them out.
    if (r.rtl) std::reverse(runs.begin(), runs.end());
    break;
  }
  return runs;
}

// Sums the runs' advances just as render moves its pen, so alignment matches what is drawn. A run
// whose font cannot be had adds nothing here and is skipped there.
int TextRenderer::lineWidth(int fontIndex, int size, std::u32string_view line) {
  int total = 0;
  for (const Run& run : runsOf(fontIndex, line)) {
    TTF_Font* f = fonts_.font(fontIndex, run.facePos, size);
    if (!f) continue;
    prepare(f, run.text, run.rtl);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8::encode(run.text).c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// Wraps greedily: each paragraph is cut into segments at the allowed breaks, and segments join the
// line while it fits. With a box three equal-width characters wide, "ab cdefg" becomes "ab", "cde"
// and "fg", and fits is false because a word was split.
TextLayout TextRenderer::layoutAt(const TextStyle& style, const std::u32string& text, int size, float boxWidth,
                                  float boxHeight) {
  TextLayout out;
  out.size = std::clamp(size, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
  const int fi = style.fontIndex;
  TTF_Font* primary = fonts_.font(fi, 0, out.size);
  // Leaves no lines, so render returns an empty image before it reaches its own use of the primary
  // font.
  if (!primary) {
    out.fits = false;
    return out;
  }
  if (text.empty()) return out;
  const bool wrap = boxWidth > 0;
  // Trailing spaces are not counted, so the space at a break may hang past the box. The small
  // tolerance absorbs float noise in the box size.
  auto fitsWidth = [&](std::u32string_view s) {
    return !wrap || static_cast<float>(lineWidth(fi, out.size, trimEnd(s))) <= boxWidth + 0.01f;
  };
  // Makes fits false even when all the pieces lie inside the box, which pushes best fit towards a
  // size that keeps words whole.
  bool splitWord = false;
  auto emit = [&](std::u32string_view s) {
    s = trimEnd(s);
    out.lines.push_back({std::u32string(s), lineWidth(fi, out.size, s)});
  };

  std::size_t start = 0;
  // The <= lets a final line feed open one more, empty paragraph: "a\n" gives two lines.
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string_view para(text.data() + start, end - start);

    std::u32string line;
    std::size_t segStart = 0;
    for (std::size_t i = 1; i <= para.size(); ++i) {
      // The end of the paragraph closes the last segment whatever the break rules say.
      if (i < para.size() && !canBreakBefore(para, i)) continue;
      std::u32string_view seg = para.substr(segStart, i - segStart);
      segStart = i;
      if (fitsWidth(line + std::u32string(seg))) {
        line += seg;
        continue;
      }
      if (!trimEnd(line).empty()) {
        emit(line);
        line.clear();
        if (fitsWidth(seg)) {
          line = seg;
          continue;
        }
      }
      // One word wider than the box: break it between characters.
      splitWord = true;
      for (char32_t c : seg) {
        std::u32string candidate = line + c;
        // A line gets at least one visible character before it is broken, so a box narrower than a
        // single glyph still makes progress and yields no blank lines.
        if (!fitsWidth(candidate) && !trimEnd(line).empty()) {
          emit(line);
          line.clear();
          // A space that falls on the break is dropped instead of indenting the next line.
          if (isSpace(c)) continue;
          candidate = std::u32string(1, c);
        }
        line = std::move(candidate);
      }
    }
    // Runs for an empty paragraph too, so blank lines keep their height. After a split word, the
    // line still holds its last piece.
    emit(line);
    start = end + 1;
  }

  const int lineSkip = TTF_FontLineSkip(primary);
  // Negative spacing counts as zero, and the advance is at least one pixel.
  out.lineAdvance = std::max(1, static_cast<int>(std::lround(lineSkip * std::max(0.0f, style.lineSpacing))));
  const int n = static_cast<int>(out.lines.size());
  // With a font height of 30 and an advance of 28, three lines take 30 + 2 * 28 = 86 pixels.
  out.height = n > 0 ? TTF_FontHeight(primary) + (n - 1) * out.lineAdvance : 0;
  for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
  out.fits = !splitWord && (!wrap || out.width <= boxWidth + 0.01f) &&
             (boxHeight <= 0 || static_cast<float>(out.height) <= boxHeight + 0.01f);
  return out;
}

TextLayout TextRenderer::layout(const TextStyle& style, std::string_view utf8Text, float boxWidth, float boxHeight) {
  fonts_.trim();
  const std::u32string text = clean(utf8Text);
  if (!style.bestFit.enabled) return layoutAt(style, text, style.size, boxWidth, boxHeight);
  // Taking the min here and the max below accepts the two limits in either order.
  int lo = std::clamp(std::min(style.bestFit.minSize, style.bestFit.maxSize), FontLibrary::kMinPixelSize,
                      FontLibrary::kMaxPixelSize);
  int hi = std::clamp(std::max(style.bestFit.minSize, style.bestFit.maxSize), FontLibrary::kMinPixelSize,
                      FontLibrary::kMaxPixelSize);
  // Trying the largest size first settles the matter with one layout when it fits.
  TextLayout best = layoutAt(style, text, hi, boxWidth, boxHeight);
  if (best.fits) return best;
  // Binary search for the largest size that fits; the smallest size is the answer when nothing does.
  TextLayout smallest = layoutAt(style, text, lo, boxWidth, boxHeight);
  if (!smallest.fits) return smallest;
  best = std::move(smallest);
  // Throughout the search good fits, bad does not, and best is the layout at good. With limits 10
  // and 40 and 27 the largest that fits, it tries 25, 32, 28, 26 and 27. This relies on a smaller
  // size fitting wherever a larger one does.
  int good = lo, bad = hi;
  while (bad - good > 1) {
    const int mid = good + (bad - good) / 2;
    TextLayout l = layoutAt(style, text, mid, boxWidth, boxHeight);
    if (l.fits) {
      good = mid;
      best = std::move(l);
    } else {
      bad = mid;
    }
  }
  return best;
}

// Uses style.size even when best fit is enabled; the zero box turns wrapping and the height limit
// off.
Vec2 TextRenderer::measure(const TextStyle& style, std::string_view utf8Text) {
  fonts_.trim();
  const TextLayout l = layoutAt(style, clean(utf8Text), style.size, 0, 0);
  return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

Image TextRenderer::render(const TextStyle& style, std::string_view utf8Text, float boxWidth, float boxHeight) {
  const TextLayout l = layout(style, utf8Text, boxWidth, boxHeight);
  const bool visible = std::any_of(l.lines.begin(), l.lines.end(), [](const TextLine& t) { return !t.text.empty(); });
  if (!visible) return {};
  // The subtraction stops float noise from adding a pixel: a width of 100.0005 stays 100.
  const int W = std::min(kMaxImageSide, boxWidth > 0 ? static_cast<int>(std::ceil(boxWidth - 1e-3f)) : l.width);
  const int H = std::min(kMaxImageSide, boxHeight > 0 ? static_cast<int>(std::ceil(boxHeight - 1e-3f)) : l.height);
  if (W <= 0 || H <= 0) return {};

  // Uses the size the layout settled on, which may differ from style.size through best fit or
  // clamping.
  TTF_Font* primary = fonts_.font(style.fontIndex, 0, l.size);
  const int primaryAscent = TTF_FontAscent(primary);
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(W) * H, 0);

  int top = 0;
  // Goes negative when the text is taller than the box, cutting it at both top and bottom; the row
  // and column checks below drop what falls outside.
  if (style.vAlign == VAlign::Middle) top = (H - l.height) / 2;
  if (style.vAlign == VAlign::Bottom) top = H - l.height;
  const SDL_Color white{255, 255, 255, 255};

  for (std::size_t i = 0; i < l.lines.size(); ++i) {
    const TextLine& line = l.lines[i];
    const int y = top + static_cast<int>(i) * l.lineAdvance;
    int x = 0;
    if (style.hAlign == HAlign::Center) x = (W - line.width) / 2;
    if (style.hAlign == HAlign::Right) x = W - line.width;
    for (const Run& run : runsOf(style.fontIndex, line.text)) {
      TTF_Font* f = fonts_.font(style.fontIndex, run.facePos, l.size);
      if (!f) continue;
      prepare(f, run.text, run.rtl);
      const std::string bytes = utf8::encode(run.text);
      int advance = 0, h = 0;
      // Measured for blank runs as well, since spaces draw nothing but still move the pen.
      TTF_SizeUTF8(f, bytes.c_str(), &advance, &h);
      const bool blank = std::all_of(run.text.begin(), run.text.end(), isSpace);
      SDL_Surface* s = blank ? nullptr : TTF_RenderUTF8_Blended(f, bytes.c_str(), white);
      // The copy loop reads alpha from the top byte of each word, which holds only for this
      // format. If conversion fails, s is null and the run is left undrawn, though its advance
      // still counts.
      if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
      }
      if (s) {
        // Faces differ in ascent; runs share the primary face's baseline.
        const int ry = y + primaryAscent - TTF_FontAscent(f);
        SDL_LockSurface(s);
        for (int sy = 0; sy < s->h; ++sy) {
          const int dy = ry + sy;
          if (dy < 0 || dy >= H) continue;
          const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                   static_cast<std::size_t>(sy) * s->pitch);
          std::uint8_t* dst = coverage.data() + static_cast<std::size_t>(dy) * W;
          for (int sx = 0; sx < s->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= W) continue;
            const int a = static_cast<int>(src[sx] >> 24);
            if (a == 0) continue;
            const int c = dst[dx];
            // Combines overlapping glyphs without exceeding 255: 128 over 128 gives 256 - 64 =
            // 192, and full coverage stays 255.
            dst[dx] = static_cast<std::uint8_t>(c + a - (c * a + 127) / 255);
          }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
      }
      x += advance;
    }
  }

  // Every pixel carries the text colour so filtering at the glyph edges never pulls in black.
  Image img(W, H);
  const std::uint8_t r = static_cast<std::uint8_t>(toByte(style.color.r));
  const std::uint8_t g = static_cast<std::uint8_t>(toByte(style.color.g));
  const std::uint8_t b = static_cast<std::uint8_t>(toByte(style.color.b));
  const int alpha = toByte(style.color.a);
  for (std::size_t p = 0; p < coverage.size(); ++p) {
    std::uint8_t* d = img.pixels.data() + p * 4;
    d[0] = r;
    d[1] = g;
    d[2] = b;
    // Scales coverage by the style's alpha, rounding to nearest: 128 with alpha 128 gives 64.
    d[3] = static_cast<std::uint8_t>((coverage[p] * alpha + 127) / 255);
  }
  return img;
}

}  // namespace eng
