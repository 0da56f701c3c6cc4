/*
 * Reads and writes UTF-8 one code point at a time. Next decodes at a position it moves forward
 * itself, so callers loop until it reaches the end; malformed input yields kReplacement instead of
 * stopping them. Append encodes by the length EncodedSize gives, and LastCharacterStart finds
 * where the final character begins.
 */
#include "engine/utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The position must be inside the text. It moves at least one byte whatever follows, so a
  // caller's loop ends.
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  std::size_t more = 0;
  char32_t c = 0;
  // The range of the second byte excludes overlong forms, surrogates and code points past
  // U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;
  }
  for (std::size_t k = 0; k < more; ++k) {
    // The offending byte is not consumed: E2 41 gives kReplacement, then 'A' at the next call.
    if (at >= text.size() || byte(at) < low || byte(at) > high) return kReplacement;
    // C3 A4 gives (0x03 << 6) | 0x24 = 0xE4.
    c = (c << 6) | (byte(at++) & 0x3F);
    // Only the second byte has a narrowed range.
    low = 0x80;
    high = 0xBF;
  }
  return c;
}

std::size_t EncodedSize(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void Append(std::string& out, char32_t c) {
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  switch (EncodedSize(c)) {
    case 1:
      put(c);
      break;
    case 2:
      put(0xC0 | (c >> 6));
      put(0x80 | (c & 0x3F));
      break;
    case 3:
      put(0xE0 | (c >> 12));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
      break;
    default:
      put(0xF0 | (c >> 18));
      put(0x80 | ((c >> 12) & 0x3F));
      put(0x80 | ((c >> 6) & 0x3F));
      put(0x80 | (c & 0x3F));
      break;
  }
}

std::size_t LastCharacterStart(std::string_view text) {
  std::size_t at = text.size();
  // Steps back over at most three continuation bytes, the most a character has. For 61 C3 A4 it
  // stops at 2 and returns 1, the lead byte; empty text gives 0.
  while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80 &&
         text.size() - at < 3) {
    --at;
  }
  return at > 0 ? at - 1 : 0;
}

}  // namespace engine::utf8
