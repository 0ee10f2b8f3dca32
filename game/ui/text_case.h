// Upper-casing of interface labels ("PLAY", "PIECES FOUND") for the scripts the game ships: Latin,
// Greek and Cyrillic letters change case; everything else (CJK, Arabic, digits) is kept.
#pragma once
#include <string>
#include <string_view>

namespace mw {

std::string ToUpper(std::string_view text);

}  // namespace mw
