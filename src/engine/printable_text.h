#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside made safe to echo in a message: control characters (C0, DEL and C1),
// backslashes and bytes that are not UTF-8 are written as \xNN, so that the echo cannot drive
// the terminal and reads back unambiguously. Other characters are kept as they are.
std::string PrintableText(std::string_view text);

}  // namespace engine
