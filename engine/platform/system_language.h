// The device's system language as a language-table name ("English", "German", "ChineseSimplified").
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr std::string_view kFallbackLanguage = "English";

// Maps one locale in POSIX or BCP 47 form ("de_DE.UTF-8", "pt-BR", "zh_TW", "zh-Hant", "sr@latin") to a
// language name; nullopt for "C", "POSIX", empty or unknown languages.
std::optional<std::string> languageNameForLocale(std::string_view locale);

// The first candidate that maps to a known language, else "English".
std::string languageFromLocales(const std::vector<std::string>& candidates);

// Candidates in the order the system ranks them: the first of LC_ALL, LC_MESSAGES, LANG that is set
// (the POSIX precedence for messages), then SDL's preferred locales (the platform's list, or the
// SDL_PREFERRED_LOCALES hint). A C or POSIX locale in force ends the list: the user chose untranslated text.
std::vector<std::string> systemLocaleCandidates();

// The language the game should show: languageFromLocales(systemLocaleCandidates()).
std::string systemLanguage();

}  // namespace eng
