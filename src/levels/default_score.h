#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace levels {

struct DefaultScore {
  std::int32_t target = 0;
  int line = 0;                      // 1-based line that matched; 0 when none did
  std::optional<std::string> error;  // set when the matching line holds no readable target
};

// The best-move target of a level in the "Default/Score" text. The first line that contains the
// level's number anywhere (even inside a longer number) is the level's line; its target is the
// text after the first '=' up to the next '='. No matching line gives 0 without an error.
DefaultScore FindDefaultScore(std::string_view text, int level);

}  // namespace levels
