/*
 * Chooses a language table, parses it into textItems and answers text lookups from there.
 * SetSystemLanguage only stores a name; LoadLanguage, run by Init, reads it, so the name must be
 * set beforehand. A name that is not plain is treated like a missing table, and both lead to the
 * default language. The font pair follows the language actually chosen.
 */
#include "game/text/language.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace mw {
namespace {

// A function-local static is built on first use, so the name is ready even for a call made during
// static initialisation.
std::string& systemLanguageRef() {
  static std::string name{Language::DEFAULT_LANGUAGE};
  return name;
}

// Language names come from the device; only plain names may become part of a resource path.
bool isPlainName(std::string_view name) {
  // A name like "pt-BR" fails on the hyphen, and the default table is used instead.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::optional<std::string> readTable(std::string_view name) {
  if (!isPlainName(name)) return std::nullopt;
  return eng::Resources::readText("Language/" + std::string(name));
}

std::string replaceBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // The comparison is exact and stops at the end of the text: "a<br>b" becomes two lines, while
    // "<BR>" and "<br/>" stay as written.
    if (text.compare(i, 4, "<br>") == 0) {
      out += '\n';
      i += 4;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

void Language::SetSystemLanguage(std::string name) { systemLanguageRef() = std::move(name); }

void Language::Init() { LoadLanguage(); }

void Language::LoadLanguage() {
  currentLanguage = systemLanguageRef();
  std::optional<std::string> table = readTable(currentLanguage);
  if (!table) {
    currentLanguage = std::string(DEFAULT_LANGUAGE);
    table = readTable(currentLanguage);
    if (!table) eng::log("Language: no table Language/" + currentLanguage);
  }
  // Computed after the fallback: if "German" has no table, currentLanguage is now "English" and
  // fonts 0 and 1 apply; with a table, German gets 2 and 3.
  isDefaultFont = currentLanguage == DEFAULT_LANGUAGE;
  textItems =
      table ? ParseTable(*table, "Language/" + currentLanguage) : std::unordered_map<std::string, std::string>{};
  font1 = isDefaultFont ? DEFAULT_FONT1 : OTHER_FONT1;
  font2 = isDefaultFont ? DEFAULT_FONT2 : OTHER_FONT2;
}

// The key is looked up as given, whereas ParseTable lowered the first letter of stored keys: a
// table line "Door=..." is found as "door".
std::string Language::GetText(std::string_view key) {
  auto it = textItems.find(std::string(key));
  return it == textItems.end() ? std::string() : it->second;
}

std::string Language::FirstLetterToLower(std::string_view str) {
  std::string out(str);
  // Only ASCII capitals change, and a single character is kept, so "A" stays "A".
  if (out.size() >= 2 && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

std::unordered_map<std::string, std::string> Language::ParseTable(std::string_view text, std::string_view source) {
  std::unordered_map<std::string, std::string> items;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte-order mark some editors add
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    // Lines without "=" count as well, so logged numbers match the table as seen in an editor.
    ++lineNumber;
    std::size_t end = text.find('\n');
    // On a last line without a newline, end is npos and substr takes all that is left.
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);  // tables edited on Windows end lines with CR LF
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string key = FirstLetterToLower(line.substr(0, eq));
    // Only the first "=" splits, so "Ok=a=b" stores "a=b" under "ok". emplace never overwrites,
    // and "Door" and "door" collide after lowering.
    auto [it, inserted] = items.emplace(std::move(key), replaceBreaks(line.substr(eq + 1)));
    if (!inserted)
      eng::log("Language: " + std::string(source) + " line " + std::to_string(lineNumber) + ": key " + it->first +
               " given again; the first text is kept");
  }
  return items;
}

}  // namespace mw
