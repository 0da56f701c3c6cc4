#include "engine/json_text.h"

#include <string>

namespace engine {

Result<nlohmann::json> ParseJson(std::string_view text) {
  using nlohmann::json;
  bool tooDeep = false;
  // The depth given is that of the array or object being opened, 0 for the outermost.
  // Dropping it keeps the parser from building anything below it.
  const json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) tooDeep = true;
    return !tooDeep;
  };
  json parsed = json::parse(text, limit, /*allow_exceptions=*/false);
  if (tooDeep) return Error{"nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  if (parsed.is_discarded()) return Error{"not valid JSON"};
  return parsed;
}

}  // namespace engine
