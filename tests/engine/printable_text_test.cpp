/*
 * Checks which bytes are printed as they are and which become \x and two lowercase hex digits, one
 * escape for each byte.
 */
#include "engine/printable_text.h"

#include <gtest/gtest.h>

namespace enginetest {
namespace {

TEST(PrintableText, EscapesControlsBackslashesAndBytesThatAreNotUtf8) {
  struct Case {
    std::string_view text;
    const char* printed;
  };
  // The control character c2 9b is valid UTF-8 and still escaped, while c2 a0 just above that
  // range passes. Its literal is split because the hex escape would otherwise take in the digits
  // 31.
  const Case cases[] = {
      {"plain words", "plain words"},
      {"H\xc3\xa9llo \xe2\x82\xac \xf0\x9f\xa7\xaa", "H\xc3\xa9llo \xe2\x82\xac \xf0\x9f\xa7\xaa"},
      {"red\x1b[31m\x01", "red\\x1b[31m\\x01"},
      {std::string_view("nul\0!", 5), "nul\\x00!"},
      {"tab\tnew\nline\rdel\x7f", "tab\\x09new\\x0aline\\x0ddel\\x7f"},
      {"back\\slash", "back\\x5cslash"},
      {"c1 \xc2\x9b"
       "31m \xc2\xa0",
       "c1 \\xc2\\x9b31m \xc2\xa0"},
      {"stray \xff \x80 cut \xe2\x82", "stray \\xff \\x80 cut \\xe2\\x82"},
      {"overlong \xc0\xaf \xe0\x80\xaf surrogate \xed\xa0\x80",
       "overlong \\xc0\\xaf \\xe0\\x80\\xaf surrogate \\xed\\xa0\\x80"},
      {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PrintableText(c.text), c.printed) << c.printed;
}

}  // namespace
}  // namespace enginetest
