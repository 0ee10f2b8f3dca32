#include "game/ui/text_case.h"

#include "engine/media/utf8.h"

namespace mw {
namespace {

char32_t upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c == U'\u00DF') return c;  // sharp s has no single capital
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs capital/small; the run 0x139..0x148 and 0x179..0x17E pair odd/even.
    bool oddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    bool isSmall = oddCapital ? (c % 2 == 0) : (c % 2 == 1);
    return isSmall ? c - 1 : c;
  }
  if (c == 0x131) return U'I';                                // dotless i
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  if (c == 0x3C2) return 0x3A3;                               // final sigma
  if (c == 0x3AC) return 0x386;                               // Greek vowels with tonos
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : eng::utf8::decode(text)) eng::utf8::append(out, upper(c));
  return out;
}

}  // namespace mw
