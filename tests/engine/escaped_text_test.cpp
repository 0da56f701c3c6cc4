/*
 * Checks two text helpers against one table: ValidUtf8 must turn malformed bytes into replacement
 * characters and leave the rest alone, while Escaped must do that and also spell out control
 * characters and backslashes. The one parameterised test feeds a case's input to both functions,
 * so a new case needs both expected results.
 */
#include "engine/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  std::string in;
  std::string valid;    // ValidUtf8
  std::string escaped;  // Escaped
};

// U+FFFD takes three bytes in UTF-8, so replacing a single bad byte lengthens the text by two.
const std::string kFffd = "\xEF\xBF\xBD";

class EscapedTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(EscapedTextTest, BadBytesBecomeReplacementsAndControlsAreEscaped) {
  const Case& c = GetParam();
  EXPECT_EQ(engine::ValidUtf8(c.in), c.valid);
  EXPECT_EQ(engine::Escaped(c.in), c.escaped);
}

// Literals such as "a\xFF" "b" are split because a hex escape swallows the hex digits after it.
// The text with an embedded NUL passes its length, 7, or the string would end there. U+00A0 comes
// just after the last C1 control, U+009F, and so stays unescaped.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapedTextTest,
    ::testing::Values(Case{"plain text", "plain text", "plain text"},
                      Case{"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xAA",
                           "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xAA",
                           "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\xA7\xAA"},
                      // A lone byte, a cut character, overlong forms, a surrogate, past U+10FFFF.
                      Case{"a\xFF"
                           "b",
                           "a" + kFffd + "b", "a" + kFffd + "b"},
                      Case{"\xC3", kFffd, kFffd},
                      // A cut character is one replacement, as Unicode recommends.
                      Case{"\xE2\x82", kFffd, kFffd},
                      Case{"\xC0\xAF", kFffd + kFffd, kFffd + kFffd},
                      Case{"\xE0\x80\xAF", kFffd + kFffd + kFffd, kFffd + kFffd + kFffd},
                      Case{"\xED\xA0\x80", kFffd + kFffd + kFffd, kFffd + kFffd + kFffd},
                      Case{"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd,
                           kFffd + kFffd + kFffd + kFffd},
                      // C0 controls, DEL, C1 controls and the backslash.
                      Case{"a\nb\tc\rd", "a\nb\tc\rd", "a\\nb\\tc\\rd"},
                      Case{std::string("\x1b[31m\0\x7f", 7), std::string("\x1b[31m\0\x7f", 7),
                           "\\u001b[31m\\u0000\\u007f"},
                      Case{"x\xC2\x85y\xC2\x9B"
                           "z\xC2\xA0",
                           "x\xC2\x85y\xC2\x9B"
                           "z\xC2\xA0",
                           "x\\u0085y\\u009bz\xC2\xA0"},
                      Case{"C:\\new", "C:\\new", "C:\\\\new"}));

}  // namespace
