/*
 * Builds the face chains once, at construction, and afterwards opens sized fonts from them on
 * demand. Chains refer to faces by id in one shared list, so two chains using the same file also
 * share its open sizes. Open fonts are cached by face and pixel size, with a use counter that
 * tells trim() which to close first. Character lookup walks a chain in order and remembers the
 * answer, so the faces are asked once for each font and character.
 */
#include "engine/media/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

const char* const kSystemFontDirs[] = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
    "/usr/share/fonts/truetype/droid",  "/usr/share/fonts/noto-cjk",      "/usr/share/fonts/google-noto-cjk",
};

std::optional<fs::path> locate(std::string_view fileName) {
  if (auto p = Resources::find("fonts/" + std::string(fileName))) return p;
  // With an error code, a folder that is missing or cannot be read counts as not found instead of
  // throwing.
  std::error_code ec;
  for (const char* dir : kSystemFontDirs) {
    fs::path p = fs::path(dir) / std::string(fileName);
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

// The family a CJK collection face must have for a language; collections hold one face per region.
std::string cjkFamily(std::string_view language) {
  if (language == "Japanese") return "Noto Sans CJK JP";
  if (language == "Korean") return "Noto Sans CJK KR";
  if (language == "ChineseTraditional") return "Noto Sans CJK TC";
  // Languages without a regional form of their own, English included, get the Simplified Chinese
  // face.
  return "Noto Sans CJK SC";
}

bool isCjkLanguage(std::string_view language) {
  return language == "Japanese" || language == "Korean" || language == "ChineseTraditional" ||
         language == "ChineseSimplified" || language == "Chinese";
}

// One role in a chain: the files that can fill it, best first.
struct Role {
  std::vector<std::string_view> files;
  bool cjk = false;
};

const Role kSans{{"DejaVuSans.ttf", "NotoSans-Regular.ttf"}};
// Ends with the regular file, so the role can still be filled where neither bold file is
// installed.
const Role kSansBold{{"DejaVuSans-Bold.ttf", "NotoSans-Bold.ttf", "DejaVuSans.ttf"}};
const Role kCjk{{"NotoSansCJK-Regular.ttc", "DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"}, true};
const Role kCjkBold{{"NotoSansCJK-Bold.ttc", "NotoSansCJK-Regular.ttc", "DroidSansFallbackFull.ttf"}, true};
const Role kArabic{{"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf"}};
const Role kArabicBold{{"NotoSansArabic-Bold.ttf", "NotoNaskhArabic-Bold.ttf", "NotoSansArabic-Regular.ttf"}};
const Role kHebrew{{"NotoSansHebrew-Regular.ttf"}};
const Role kHebrewBold{{"NotoSansHebrew-Bold.ttf", "NotoSansHebrew-Regular.ttf"}};
const Role kSansAlt{{"NotoSans-Regular.ttf"}};
const Role kSansAltBold{{"NotoSans-Bold.ttf"}};

}  // namespace

FontLibrary::FontLibrary(std::string_view language) {
  // SDL_ttf counts its initialisations, so several libraries (tests, tools) can coexist.
  if (TTF_Init() != 0) {
    log(std::string("Fonts unavailable: ") + TTF_GetError());
    // Leaves the chains empty: ok() reports false and font() returns nullptr.
    return;
  }
  ttfReady_ = true;

  const std::string family = cjkFamily(language);
  std::map<std::string, int> known;  // "file#index" -> face id, so chains share open fonts
  // Returns the id of the first file of a role that is found and opens, adding it to faces_ when
  // new, or -1 when none does.
  auto resolve = [&](const Role& role) -> int {
    for (auto name : role.files) {
      auto path = locate(name);
      if (!path) continue;
      long index = 0;
      std::string fam;
      if (role.cjk && path->extension() == ".ttc") {
        // Pick the regional face by its family name rather than trusting a fixed index.
        TTF_Font* probe = TTF_OpenFontIndex(path->string().c_str(), 16, 0);
        // Face 0 is opened just to learn how many faces the collection holds. If that fails the
        // count is 0 and the search below is skipped.
        const long count = probe ? TTF_FontFaces(probe) : 0;
        if (probe) TTF_CloseFont(probe);
        // If no face has the wanted family name, index stays 0 and the collection's first face is
        // used.
        for (long i = 0; i < count; ++i) {
          TTF_Font* f = TTF_OpenFontIndex(path->string().c_str(), 16, i);
          if (!f) continue;
          const char* fn = TTF_FontFaceFamilyName(f);
          const bool match = fn && family == fn;
          if (match) fam = fn;
          TTF_CloseFont(f);
          if (match) {
            index = i;
            break;
          }
        }
      }
      const std::string key = path->string() + "#" + std::to_string(index);
      // When kSansBold falls back to DejaVuSans.ttf, its key equals the one kSans made, and both
      // roles get the same id.
      if (auto it = known.find(key); it != known.end()) return it->second;
      // A trial opening, closed again below: a file that exists but cannot be read gives way to
      // the role's next file.
      TTF_Font* f = TTF_OpenFontIndex(path->string().c_str(), 16, index);
      if (!f) continue;
      if (fam.empty() && TTF_FontFaceFamilyName(f)) fam = TTF_FontFaceFamilyName(f);
      TTF_CloseFont(f);
      faces_.push_back({*path, index, fam});
      // Grows in step with faces_, as both are indexed by face id.
      faceBroken_.push_back(false);
      known[key] = static_cast<int>(faces_.size()) - 1;
      return known[key];
    }
    return -1;
  };

  const bool cjkFirst = isCjkLanguage(language);
  const bool arabicFirst = language == "Arabic" || language == "Persian" || language == "Urdu";
  const std::vector<const Role*> regular = {&kSans, &kSansAlt, &kCjk, &kArabic, &kHebrew};
  // The regular face comes last, so a character missing from the bold faces is drawn in regular
  // weight.
  const std::vector<const Role*> bold = {&kSansBold, &kSansAltBold, &kCjkBold, &kArabicBold, &kHebrewBold, &kSans};
  // Unless one of the branches below applies, fonts 2 and 3 have the same chains as 0 and 1.
  std::vector<const Role*> otherRegular = regular, otherBold = bold;
  if (cjkFirst) {
    otherRegular = {&kCjk, &kSans, &kSansAlt, &kArabic, &kHebrew};
    otherBold = {&kCjkBold, &kSansBold, &kSansAltBold, &kArabicBold, &kHebrewBold, &kCjk};
  } else if (arabicFirst) {
    // Arabic texts take the Arabic face; Latin letters it lacks come from the faces after it.
    otherRegular = {&kArabic, &kSans, &kSansAlt, &kCjk, &kHebrew};
    otherBold = {&kArabicBold, &kSansBold, &kSansAltBold, &kCjkBold, &kHebrewBold, &kSans};
  }
  // The order is the font numbering: regular, bold, then the other-language pair.
  const std::vector<const Role*>* plan[kFontCount] = {&regular, &bold, &otherRegular, &otherBold};
  for (int i = 0; i < kFontCount; ++i) {
    for (const Role* role : *plan[i]) {
      const int id = resolve(*role);
      // Skips roles nothing could fill and faces already in the chain, as when kSansBold and the
      // closing kSans both end up at DejaVuSans.ttf.
      if (id < 0 || std::find(slots_[i].faces.begin(), slots_[i].faces.end(), id) != slots_[i].faces.end()) continue;
      // Both lists grow together, so a face position means the same in slots_ and in chain().
      slots_[i].faces.push_back(id);
      chains_[i].push_back(faces_[id]);
    }
    if (slots_[i].faces.empty()) log("Font " + std::to_string(i) + " has no usable font file");
  }
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, f] : open_) TTF_CloseFont(f.font);
  open_.clear();
  // Balances this library's own TTF_Init; after a failed one there is nothing to give back.
  if (ttfReady_) TTF_Quit();
}

bool FontLibrary::ok() const {
  if (!ttfReady_) return false;
  for (const auto& s : slots_)
    if (s.faces.empty()) return false;
  return true;
}

int FontLibrary::clampIndex(int fontIndex) const { return fontIndex >= 0 && fontIndex < kFontCount ? fontIndex : 0; }

const std::vector<FontFace>& FontLibrary::chain(int fontIndex) const { return chains_[clampIndex(fontIndex)]; }

_TTF_Font* FontLibrary::openFace(int faceId, int pixelSize) {
  if (faceId < 0 || faceId >= static_cast<int>(faces_.size()) || faceBroken_[faceId]) return nullptr;
  const auto key = std::make_pair(faceId, pixelSize);
  if (auto it = open_.find(key); it != open_.end()) {
    // A higher stamp means a more recent use; trim() closes the lowest first.
    it->second.lastUse = ++useCounter_;
    return it->second.font;
  }
  TTF_Font* f = TTF_OpenFontIndex(faces_[faceId].file.string().c_str(), pixelSize, faces_[faceId].faceIndex);
  if (!f) {
    // One failure, at whatever size, rules the face out for all sizes not already open, so it is
    // logged once and not retried.
    faceBroken_[faceId] = true;
    log("Font file could not be opened: " + faces_[faceId].file.string());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // No limit is enforced here, so the cache can grow past kMaxOpenFonts until trim() is called;
  // closing one here could invalidate a font the caller still holds.
  open_[key] = {f, ++useCounter_};
  return f;
}

void FontLibrary::trim() {
  // With 50 fonts open, the two with the lowest stamps are closed and 48 remain.
  while (open_.size() > kMaxOpenFonts) {
    auto oldest = std::min_element(open_.begin(), open_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    open_.erase(oldest);
  }
}

_TTF_Font* FontLibrary::font(int fontIndex, int facePos, int pixelSize) {
  const Slot& slot = slots_[clampIndex(fontIndex)];
  if (facePos < 0 || facePos >= static_cast<int>(slot.faces.size())) return nullptr;
  // facePos counts within the chain and is turned into a face id here. A size of 0 becomes 1 and
  // 600 becomes 512.
  return openFace(slot.faces[facePos], std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize));
}

bool FontLibrary::provides(int fontIndex, int facePos, char32_t cp) {
  // Any one size will do, since which characters a face covers belongs to the file, not the size.
  TTF_Font* f = font(fontIndex, facePos, 16);
  return f && TTF_GlyphIsProvided32(f, cp);
}

int FontLibrary::faceFor(int fontIndex, char32_t cp) {
  // Clamped before the key is made, so out-of-range indices share font 0's cached answers.
  fontIndex = clampIndex(fontIndex);
  const auto key = std::make_pair(fontIndex, cp);
  if (auto it = coverage_.find(key); it != coverage_.end()) return it->second;
  int found = 0;
  const Slot& slot = slots_[fontIndex];
  for (int pos = 0; pos < static_cast<int>(slot.faces.size()); ++pos) {
    TTF_Font* f = openFace(slot.faces[pos], 16);
    if (f && TTF_GlyphIsProvided32(f, cp)) {
      found = pos;
      break;
    }
  }
  // The fallback to position 0 is cached too, so a character no face has costs one walk of the
  // chain.
  coverage_[key] = found;
  return found;
}

}  // namespace eng
