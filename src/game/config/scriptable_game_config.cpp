/*
 * Turns two designer assets, the board settings and the level catalogue, into checked config
 * objects. Both FromJson functions parse the text, check the values they use and return at the
 * first error, so a caller never receives a half-filled config. Level numbers in both pass through
 * GameLevelOf, so the two assets accept the same levels. The chemical name list serves both the
 * catalogue's parsing and ChemicalTypeName.
 */
#include "game/config/scriptable_game_config.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/json_text.h"

namespace slidelab {
namespace {

// Stands in ChemicalType order, with value 1 at index 0: "H2O" is at index 4 and has value 5. A
// name moved here changes what existing catalogues mean.
constexpr std::array<std::string_view, 20> kChemicalNames = {
    "O2",   "H2",  "CO",  "N2",  "H2O",  "CO2",   "N2O",  "H2S",  "O4",    "NH3",
    "HNCO", "SO3", "H4O", "CH4", "HNO3", "H2SO4", "C2H6", "S4N4", "H3NO4", "C2H6O"};

engine::Error Fail(std::string what) {
  return engine::Error{std::move(what)};
}

// A whole number from lo to hi. The JSON value may hold any 64-bit number, which get<int>()
// would silently wrap (2^32 + 9 into 9), so the range is checked on the full value.
std::optional<int> WholeNumberIn(const nlohmann::json& value, int lo, int hi) {
  // A number written as 9.0 is a floating-point value to the JSON library and is refused here.
  if (!value.is_number_integer()) return std::nullopt;
  // Unsigned values beyond the signed range would turn negative on the way.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) {
    return std::nullopt;
  }
  // An unsigned value that gets this far is at most hi, so it fits the signed type. hi itself must
  // not be negative, as the cast above would make it huge.
  const auto i = value.get<std::int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<GameLevel> GameLevelOf(const nlohmann::json& value) {
  // The range is only a first check: 106 and 200 lie inside it and are refused by IsGameLevel.
  const auto level = WholeNumberIn(value, 101, 805);
  if (!level || !IsGameLevel(*level)) return std::nullopt;
  return static_cast<GameLevel>(*level);
}

}  // namespace

std::string_view ChemicalTypeName(ChemicalType type) {
  const int v = static_cast<int>(type);
  return v >= 1 && v <= 20 ? kChemicalNames[static_cast<std::size_t>(v - 1)] : std::string_view{};
}

bool IsGameLevel(int value) {
  // 805 splits into chapter 8 and index 5 and is accepted; 106 gives index 6 and 200 gives index
  // 0, so both fail.
  const int chapter = value / 100;
  const int index = value % 100;
  return chapter >= 1 && chapter <= 8 && index >= 1 && index <= 5;
}

engine::Result<ScriptableGameConfig> ScriptableGameConfig::FromJson(std::string_view text) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return Fail(parsed.error());
  const nlohmann::json& json = *parsed;
  if (!json.is_object()) return Fail("not a JSON object");
  ScriptableGameConfig config;
  // An absent key keeps its default, here 9 by 16. A key that is present must hold a good value,
  // and null does not count as absent.
  if (json.contains("boardSize")) {
    const auto& size = json["boardSize"];
    // The items are read only when this holds, because indexing a constant JSON array past its end
    // is undefined and indexing a number or text throws.
    const bool pair = size.is_array() && size.size() == 2;
    const auto columns = pair ? WholeNumberIn(size[0], 1, 9) : std::nullopt;
    const auto rows = pair ? WholeNumberIn(size[1], 1, 16) : std::nullopt;
    if (!columns || !rows) {
      return Fail(
          "boardSize must be [columns, rows] with columns from 1 to 9 and rows from 1 "
          "to 16, not " +
          size.dump());
    }
    config._boardSize = CellPair{*columns, *rows};
  }
  if (json.contains("gameLevel")) {
    const auto level = GameLevelOf(json["gameLevel"]);
    if (!level) {
      return Fail("gameLevel must be a level from 101 to 805, not " + json["gameLevel"].dump());
    }
    config._gameLevel = *level;
  }
  if (json.contains("userId")) {
    if (!json["userId"].is_string()) return Fail("userId must be a text");
    config._userId = json["userId"].get<std::string>();
  }
  return config;
}

engine::Result<ScriptableGameLevelConfig> ScriptableGameLevelConfig::FromJson(
    std::string_view text) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return Fail(parsed.error());
  const nlohmann::json& json = *parsed;
  // Unlike the keys of the board settings, gameLevels is required. An empty list is accepted and
  // gives an empty catalogue.
  if (!json.is_object() || !json.contains("gameLevels") || !json["gameLevels"].is_array()) {
    return Fail("expected {\"gameLevels\": [...]}");
  }
  ScriptableGameLevelConfig config;
  const auto& experiments = json["gameLevels"];
  for (std::size_t e = 0; e < experiments.size(); ++e) {
    const auto& entry = experiments[e];
    if (!entry.is_object() || !entry.contains("chemicalType") ||
        !entry["chemicalType"].is_string() || !entry.contains("levels") ||
        !entry["levels"].is_array()) {
      return Fail("each experiment needs chemicalType and levels");
    }
    GameSetting setting;
    const auto name = entry["chemicalType"].get<std::string>();
    // Names must match exactly, case included: "h2o" stays unknown and ends the reading with an
    // error.
    bool known = false;
    for (std::size_t i = 0; i < kChemicalNames.size(); ++i) {
      if (kChemicalNames[i] == name) {
        setting.chemicalType = static_cast<ChemicalType>(i + 1);
        known = true;
      }
    }
    if (!known) return Fail("unknown chemical " + name);
    const auto& levels = entry["levels"];
    for (std::size_t l = 0; l < levels.size(); ++l) {
      // Places in the error text count from 0, so the second level of the first experiment is
      // gameLevels[0].levels[1].
      const auto level = GameLevelOf(levels[l]);
      if (!level) {
        return Fail("gameLevels[" + std::to_string(e) + "].levels[" + std::to_string(l) +
                    "] must be a level from 101 to 805, not " + levels[l].dump());
      }
      setting.levels.push_back(LevelSetting{*level});
    }
    // Experiments keep the asset's order, and a chemical listed twice gives two entries.
    config._gameLevels.push_back(std::move(setting));
  }
  return config;
}

}  // namespace slidelab
