/*
 * Turns saved progress into JSON text and back, checking each field by hand on the way in.
 * Serialize keeps insertion order by using ordered objects; Parse accepts the keys in any order
 * and stops at the first bad record, naming it in the error. Both numeric fields pass through
 * ReadInt32, which refuses a number that does not fit instead of wrapping it.
 */
#include "game/progress/saved_progress_format.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json_text.h"

namespace slidelab {
namespace {

// Fractions and strings give nothing, and so does 7.0, which the parser holds as a float.
std::optional<std::int32_t> ReadInt32(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  // Parsed non-negative integers are held as unsigned. Read as int64 first, 18446744073709551615
  // would turn into -1 and pass the range check below.
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
      return std::nullopt;
    }
    return static_cast<std::int32_t>(u);
  }
  const auto i = value.get<std::int64_t>();
  if (i < std::numeric_limits<std::int32_t>::min() ||
      i > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(i);
}

}  // namespace

std::string SavedProgressFormat::Serialize(const LevelSavedComponent& component) {
  // Made an array up front so that an empty list is stored as [] and not as null, which Parse
  // would refuse.
  nlohmann::ordered_json records = nlohmann::ordered_json::array();
  for (const auto& record : component.value) {
    nlohmann::ordered_json r;
    r["move"] = record->move;
    r["level"] = ToInt(record->level);
    r["isBestMoved"] = record->isBestMoved;
    records.push_back(std::move(r));
  }
  nlohmann::ordered_json root;
  root["value"] = std::move(records);
  return root.dump();
}

engine::Result<std::vector<LevelSavedEntity>> SavedProgressFormat::Parse(std::string_view text) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return engine::Error{parsed.error()};
  const nlohmann::json& root = *parsed;
  // The const operator[] needs an existing key, so contains has to be tested first, here and for
  // each field below.
  if (!root.is_object() || !root.contains("value") || !root["value"].is_array()) {
    return engine::Error{"not an object with a \"value\" list"};
  }
  std::vector<LevelSavedEntity> records;
  for (const nlohmann::json& r : root["value"]) {
    const std::string where = "record " + std::to_string(records.size() + 1);
    if (!r.is_object()) return engine::Error{where + " is not an object"};
    const auto move = r.contains("move") ? ReadInt32(r["move"]) : std::nullopt;
    if (!move) return engine::Error{where + ": \"move\" is not a whole number"};
    const auto level = r.contains("level") ? ReadInt32(r["level"]) : std::nullopt;
    if (!level) return engine::Error{where + ": \"level\" is not a whole number"};
    if (!r.contains("isBestMoved") || !r["isBestMoved"].is_boolean()) {
      return engine::Error{where + ": \"isBestMoved\" is not true or false"};
    }
    // A level outside the catalogue is kept as it is; nothing matches it.
    records.push_back(
        LevelSavedEntity{*move, static_cast<GameLevel>(*level), r["isBestMoved"].get<bool>()});
  }
  return records;
}

}  // namespace slidelab
