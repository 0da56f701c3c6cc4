#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character that starts at `at`, which moves past it. Bytes that are not well-formed
// UTF-8 read as U+FFFD, one for each longest run that could have begun a character, as
// Unicode recommends; so every byte of the text is read exactly once.
char32_t Next(std::string_view text, std::size_t& at);
// The character's UTF-8 bytes.
void Append(std::string& out, char32_t c);
std::size_t EncodedSize(char32_t c);
// Where the last character begins (0 for an empty text).
std::size_t LastCharacterStart(std::string_view text);

}  // namespace engine::utf8
