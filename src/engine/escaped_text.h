#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text read from outside (a file, a database, a platform's message), made fit to show.

// What is not well-formed UTF-8 becomes U+FFFD (one for each longest run that could have
// begun a character); the rest is kept as it is.
std::string ValidUtf8(std::string_view text);

// ValidUtf8, and then the characters that could drive a terminal or fake a line written
// out: C0 controls, DEL and C1 controls are escaped ("\n", "\t", "\r", else "\u0085"), and
// so is the backslash ("\\"), so that an escape shown is always one we wrote.
std::string Escaped(std::string_view text);

}  // namespace engine
