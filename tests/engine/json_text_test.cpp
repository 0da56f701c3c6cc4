/*
 * Checks that ParseJson refuses text nested beyond a fixed depth, tells this apart from malformed
 * text and does not take brackets inside strings for nesting. A table of cases runs through one
 * loop that compares the error, which is empty when the text was read.
 */
#include "engine/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace enginetest {
namespace {

// Nested(3) gives [[[1]]]; other opening and closing texts build nested objects the same way.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  text += "1";
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

TEST(JsonText, NestingBeyondTheLimitIsRefusedWhateverTheDepth) {
  struct Case {
    const char* name;
    std::string text;
    const char* error;  // empty: read
  };
  // Has to outlive the table, whose entries point into its characters.
  const std::string tooDeep = "nested deeper than 32 levels";
  // An enclosing object is a level too, so arrays at the limit inside it are one too many. The
  // broken case is cut after 49,999 of its closing brackets, and the depth is still what gets
  // reported.
  const Case cases[] = {
      {"arrays at the limit", Nested(engine::kMaxJsonDepth), ""},
      {"arrays one beyond", Nested(engine::kMaxJsonDepth + 1), tooDeep.c_str()},
      {"objects one beyond", Nested(engine::kMaxJsonDepth + 1, "{\"a\":", "}"), tooDeep.c_str()},
      {"deep inside an object", "{\"k\": " + Nested(engine::kMaxJsonDepth) + "}", tooDeep.c_str()},
      {"a hundred thousand deep", Nested(100000), tooDeep.c_str()},
      {"deep and then broken", Nested(100000).substr(0, 150000), tooDeep.c_str()},
      {"brackets inside a text", "[\"" + std::string(100, '[') + "\"]", ""},
      {"not JSON", "{\"a\": ", "not valid JSON"},
      {"empty", "", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = engine::ParseJson(c.text);
    EXPECT_EQ(parsed.error(), c.error);
  }
  EXPECT_EQ(engine::ParseJson(Nested(3)).value().dump(), "[[[1]]]");
}

}  // namespace
}  // namespace enginetest
