/*
 * Converts between UTF-8 and code points and classifies characters for line breaking and run
 * splitting. decode accepts arbitrary bytes, putting U+FFFD in place of malformed sequences
 * instead of failing, so the code after it handles only valid code points. The classifiers are
 * plain range or set tests without state.
 */
#include "engine/media/utf8.h"

namespace eng::utf8 {

std::u32string decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. Anything below it is an overlong form
    // and is refused: C0 80 would decode to 0, under 0x80.
    char32_t minimum = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F, minimum = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F, minimum = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07, minimum = 0x10000;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int got = 1;
    // Stops at the first byte that is not a continuation, leaving it to be read afresh: E4 41
    // gives U+FFFD and then 'A'.
    while (got < len && i + got < n && (static_cast<unsigned char>(s[i + got]) & 0xC0) == 0x80) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + got]) & 0x3F);
      ++got;
    }
    // Surrogates and values past U+10FFFF are refused along with truncated and overlong sequences.
    if (got < len || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      i += got;  // skip the lead byte and any continuation bytes it claimed
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Does not validate cp; it expects what decode produces. U+20AC takes the three-byte branch and
// becomes E2 82 AC.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(std::u32string_view cps) {
  std::string out;
  // Exact for ASCII only; other text makes the string grow.
  out.reserve(cps.size());
  for (char32_t c : cps) append(out, c);
  return out;
}

bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF)        // CJK radicals, punctuation, kana, ideographs
         || (c >= 0xAC00 && c <= 0xD7AF)     // Hangul syllables
         || (c >= 0xF900 && c <= 0xFAFF)     // compatibility ideographs
         || (c >= 0xFF00 && c <= 0xFFEF)     // full-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool noLineStart(char32_t c) {
  static constexpr std::u32string_view kChars =
      U"、。，．・：；？！゛゜ヽヾゝゞ々ー’”）〕］｝〉》」』】〙〗〟｠»"
      U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
      U"…‥〜？！,.:;!?)]}%";
  return kChars.find(c) != std::u32string_view::npos;
}

bool noLineEnd(char32_t c) {
  static constexpr std::u32string_view kChars = U"‘“（〔［｛〈《「『【〘〖〝｟«([{";
  return kChars.find(c) != std::u32string_view::npos;
}

bool isRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Below 0x80 everything but letters is neutral, digits included, so numbers stay in the run around
// them. Accented letters are not neutral.
bool isNeutral(char32_t c) {
  if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  return (c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || c == 0x3000;
}

}  // namespace eng::utf8
