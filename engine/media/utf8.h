// UTF-8 to code points and back, and the character classes text layout needs.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng::utf8 {

// Malformed, overlong and surrogate sequences each become U+FFFD, so the result is always valid.
std::u32string decode(std::string_view text);
void append(std::string& out, char32_t cp);
std::string encode(std::u32string_view cps);

// Scripts written without spaces, where a line may break between any two characters.
bool breaksAnywhere(char32_t cp);
// Closing punctuation and small kana that must not begin a line, and openers that must not end one.
bool noLineStart(char32_t cp);
bool noLineEnd(char32_t cp);
// Letters of right-to-left scripts (Hebrew, Arabic and their presentation forms).
bool isRightToLeft(char32_t cp);
// Characters that take the direction and font of their neighbours: spaces, punctuation, digits.
bool isNeutral(char32_t cp);

}  // namespace eng::utf8
