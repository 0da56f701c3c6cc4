#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/result.h"

namespace engine {

// The deepest nesting of arrays and objects accepted in JSON that the game reads; its own
// files nest three deep. Writing out or taking apart a value recurses once per level, so
// a deeper text is refused when read rather than crash the game later.
inline constexpr int kMaxJsonDepth = 32;

// Reads a JSON text. Refused, with the reason ("not valid JSON", "nested deeper than 32
// levels"), when it is not valid JSON or nests arrays and objects deeper than kMaxJsonDepth.
Result<nlohmann::json> ParseJson(std::string_view text);

}  // namespace engine
