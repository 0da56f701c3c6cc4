#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Lower-case hex of `bytes` random bytes from the system's generator.
std::string RandomHex(std::size_t bytes);

// Lower-case hex of the SHA-256 of the text.
std::string Sha256Hex(std::string_view text);

// Compares in a time that does not depend on where the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
