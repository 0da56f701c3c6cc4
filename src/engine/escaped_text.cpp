/*
 * Decodes text one code point at a time and re-encodes it, so both public functions repair
 * malformed UTF-8 alike.
 */
#include "engine/escaped_text.h"

#include <cstdio>

#include "engine/utf8.h"

namespace engine {

namespace {

std::string UnicodeEscape(char32_t code) {
  char out[8];
  std::snprintf(out, sizeof out, "\\u%04x", static_cast<unsigned>(code));
  return out;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Next itself moves `at` forward, hence no loop increment.
  for (std::size_t at = 0; at < text.size();) utf8::Append(out, utf8::Next(text, at));
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = utf8::Next(text, at);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      // A literal backslash followed by n comes out with two backslashes, unlike a real newline's
      // one.
      out += "\\\\";
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {  // C0, DEL and the C1 controls
      out += UnicodeEscape(c);
    } else {
      utf8::Append(out, c);
    }
  }
  return out;
}

}  // namespace engine
