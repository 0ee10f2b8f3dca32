/*
 * Maps locale strings to the game's language names and checks which source decides the system
 * language. The first test covers the pure mapping and the choice from a list; the second drives
 * the whole lookup through environment variables, then SDL's preferred locales, with English as
 * the last resort.
 */
#include "engine/platform/system_language.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/engine/platform_test_support.h"

// Encoding and modifier suffixes are ignored, "-" works like "_", and case does not matter. The
// region decides only between the Chinese variants: plain zh is simplified, while TW and HK are
// traditional.
TEST(SystemLanguage, LocaleToLanguageName) {
  struct Case {
    const char* locale;
    const char* expected;  // nullptr: not a known language
  } cases[] = {
      {"en_US.UTF-8", "English"},
      {"de_DE.UTF-8", "German"},
      {"de_AT@euro", "German"},
      {"fr", "French"},
      {"pt-BR", "Portuguese"},
      {"ja_JP.eucJP", "Japanese"},
      {"TR_tr", "Turkish"},
      {"ar_EG", "Arabic"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh-Hans-HK", "ChineseSimplified"},  // the script outranks the region
      {"nb_NO", "Norwegian"},
      {"nn_NO", "Norwegian"},
      {"sr_RS@latin", "SerboCroatian"},
      {"hr_HR", "SerboCroatian"},
      {"iw_IL", "Hebrew"},
      {"id_ID", "Indonesian"},
      {"C", nullptr},
      {"C.UTF-8", nullptr},
      {"POSIX", nullptr},
      {"", nullptr},
      {"eo", nullptr},
      {"xx_YY", nullptr},
  };
  for (const auto& c : cases) {
    auto name = eng::languageNameForLocale(c.locale);
    if (c.expected)
      EXPECT_EQ(name, std::optional<std::string>(c.expected)) << c.locale;
    else
      EXPECT_FALSE(name) << c.locale << " gave " << name.value_or("");
  }
  EXPECT_EQ(eng::languageFromLocales({"eo", "", "it_IT"}), "Italian") << "the first known language wins";
  EXPECT_EQ(eng::languageFromLocales({"eo"}), "English");
  EXPECT_EQ(eng::languageFromLocales({}), "English");
}

TEST(SystemLanguage, EnvironmentPrecedence) {
  struct Case {
    // nullopt leaves a variable unset, while "" sets it to an empty value; the lookup must treat
    // both as absent.
    std::optional<std::string> lcAll, lcMessages, lang, sdlPreferred;
    std::string expected;
  } cases[] = {
      {"de_DE.UTF-8", "fr_FR", "es_ES", std::nullopt, "German"},
      {std::nullopt, "fr_FR", "es_ES", std::nullopt, "French"},
      {"", "", "es_ES", std::nullopt, "Spanish"},                   // empty values do not count
      {std::nullopt, std::nullopt, "C.UTF-8", "ja_JP", "English"},  // C means untranslated
      {std::nullopt, std::nullopt, "eo_XX", "ko_KR", "Korean"},     // unknown: the next preference
      {std::nullopt, std::nullopt, std::nullopt, "zh_TW", "ChineseTraditional"},
      {std::nullopt, std::nullopt, std::nullopt, "eo", "English"},
  };
  for (const auto& c : cases) {
    // LANGUAGE is unset in every case, so the value on the machine running the test cannot affect
    // the result.
    test::ScopedEnv a("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang),
        language("LANGUAGE", std::nullopt);
    // Set on each pass, even without a preference, to replace the hint of the previous case.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.sdlPreferred ? c.sdlPreferred->c_str() : "");
    EXPECT_EQ(eng::systemLanguage(), c.expected) << c.lang.value_or("") << " / " << c.sdlPreferred.value_or("");
  }
  // Hints last as long as the process, so this one is cleared for later tests.
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}
