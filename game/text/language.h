// The text tables: one table per language, chosen once at start from the system language, English as
// the fallback; and which pair of interface fonts the language uses.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

namespace mw {

class Language {
 public:
  static constexpr std::string_view DEFAULT_LANGUAGE = "English";
  static constexpr std::string_view ARABIC = "Arabic";
  static constexpr std::string_view CHINESE_TRADITIONAL = "ChineseTraditional";
  static constexpr std::string_view CHINESE_SIMPLIFIED = "ChineseSimplified";
  static constexpr std::string_view TURKISH = "Turkish";
  static constexpr std::string_view JAPANESE = "Japanese";
  // A table value meaning "no text".
  static constexpr std::string_view NULL_TEXT = "null";

  // Indices into the application root's four fonts: 0 and 1 are the default pair, 2 and 3 the pair
  // for other languages.
  static constexpr int DEFAULT_FONT1 = 0;
  static constexpr int DEFAULT_FONT2 = 1;
  static constexpr int OTHER_FONT1 = 2;
  static constexpr int OTHER_FONT2 = 3;

  static inline std::string currentLanguage;
  static inline std::unordered_map<std::string, std::string> textItems;
  static inline int font1 = DEFAULT_FONT1;
  static inline int font2 = DEFAULT_FONT2;
  static inline bool isDefaultFont = true;

  // The device's system language by name ("English", "German", "ChineseSimplified", ...); set by the
  // application before Init. Unset, the default language is used.
  static void SetSystemLanguage(std::string name);

  static void Init();
  // Loads "Language/" + the system language, or the English table when there is none.
  static void LoadLanguage();

  // The text for `key`, or the empty string when the key is not in the table.
  static std::string GetText(std::string_view key);
  // Lowers the first character of strings of two characters or more.
  static std::string FirstLetterToLower(std::string_view str);

  // Builds a table from a text resource: key=text lines, the first "=" separates, lines without "="
  // are ignored, "<br>" becomes a line break, keys get their first letter lowered. `source` names the
  // table in log lines.
  static std::unordered_map<std::string, std::string> ParseTable(std::string_view text, std::string_view source);
};

}  // namespace mw
