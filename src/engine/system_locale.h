#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The locale a desktop's programs show their messages in: the first of LC_ALL, LC_MESSAGES
// and LANG that is set and not empty, as `variable` reads them (getenv); empty if none is.
std::string DesktopLocale(const std::function<const char*(const char*)>& variable);

// Of the languages offered (two-letter codes), the one a locale asks for: "de_DE.UTF-8",
// "de-AT" and "DE" ask for "de". A locale that asks for none of them, as "C", "POSIX",
// "fr_FR" or nothing, gets the first.
std::string_view LanguageOfLocale(std::string_view locale,
                                  std::span<const std::string_view> offered);

}  // namespace engine
