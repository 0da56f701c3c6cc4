/*
 * Finds the user's language from the environment. DesktopLocale takes the first locale variable
 * that is set and not empty, and LanguageOfLocale reduces such a text to one of the codes offered,
 * with the first code as the fallback.
 */
#include "engine/system_locale.h"

#include <cctype>

namespace engine {

std::string DesktopLocale(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value && *value) return value;
  }
  return {};
}

std::string_view LanguageOfLocale(std::string_view locale,
                                  std::span<const std::string_view> offered) {
  if (offered.empty()) return {};
  // The language is what comes before the territory, the codeset and the modifier.
  const std::size_t end = locale.find_first_of("_-.@");
  const std::string_view language = locale.substr(0, end);
  for (const std::string_view code : offered) {
    if (code.size() != language.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < code.size(); ++i) {
      // Only the locale's side is lowered, so offered codes must be lower case: "DE_AT" matches
      // "de".
      same = same && std::tolower(static_cast<unsigned char>(language[i])) == code[i];
    }
    if (same) return code;
  }
  return offered.front();
}

}  // namespace engine
