#include "engine/platform/system_language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace eng {
namespace {

struct LanguageEntry {
  std::string_view code;  // ISO 639-1 (and the old codes some systems still report)
  std::string_view name;
};

// Names as the language tables are named. Chinese is resolved separately, by script or region.
constexpr LanguageEntry kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Regions whose Chinese is written in traditional characters.
bool isTraditionalRegion(std::string_view region) { return region == "tw" || region == "hk" || region == "mo"; }

bool isPlainCLocale(std::string_view locale) {
  std::string lang = lower(locale.substr(0, locale.find_first_of("._-@")));
  return lang == "c" || lang == "posix";
}

}  // namespace

std::optional<std::string> languageNameForLocale(std::string_view locale) {
  // Drop the encoding and modifier ("de_DE.UTF-8@euro"), then split language, script and region.
  size_t end = locale.find_first_of(".@");
  std::string_view tag = locale.substr(0, end);
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= tag.size()) {
    size_t sep = tag.find_first_of("_-", start);
    if (sep == std::string_view::npos) sep = tag.size();
    parts.push_back(lower(tag.substr(start, sep - start)));
    start = sep + 1;
  }
  if (parts.empty() || parts[0].empty() || parts[0] == "c" || parts[0] == "posix") return std::nullopt;
  const std::string& lang = parts[0];

  if (lang == "zh") {
    // Script subtags decide first ("zh-Hant-CN" is traditional); otherwise the region; plain "zh"
    // is the simplified majority form.
    for (size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "hant") return "ChineseTraditional";
      if (parts[i] == "hans") return "ChineseSimplified";
    }
    for (size_t i = 1; i < parts.size(); ++i)
      if (isTraditionalRegion(parts[i])) return "ChineseTraditional";
    return "ChineseSimplified";
  }
  auto it = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                         [&](const LanguageEntry& e) { return e.code == lang; });
  if (it == std::end(kLanguages)) return std::nullopt;
  return std::string(it->name);
}

std::string languageFromLocales(const std::vector<std::string>& candidates) {
  for (const auto& c : candidates)
    if (auto name = languageNameForLocale(c)) return *name;
  return std::string(kFallbackLanguage);
}

std::vector<std::string> systemLocaleCandidates() {
  std::vector<std::string> out;
  // Only the first one set is in force. When that is the plain C locale the user asked for untranslated
  // text, and (as gettext does) no preference list overrides it.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    out.emplace_back(v);
    if (isPlainCLocale(v)) return out;
    break;
  }
  // SDL knows the platform's own preference list where there is no POSIX environment (and reads
  // LANGUAGE on Linux). It works without SDL_Init.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (SDL_Locale* l = locales; l->language; ++l) {
      std::string tag = l->language;
      if (l->country) tag += std::string("_") + l->country;
      out.push_back(std::move(tag));
    }
    SDL_free(locales);
  }
  return out;
}

std::string systemLanguage() { return languageFromLocales(systemLocaleCandidates()); }

}  // namespace eng
