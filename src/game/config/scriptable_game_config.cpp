#include "game/config/scriptable_game_config.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/json_text.h"

namespace slidelab {
namespace {

constexpr std::array<std::string_view, 20> kChemicalNames = {
    "O2",   "H2",  "CO",  "N2",  "H2O",  "CO2",   "N2O",  "H2S",  "O4",    "NH3",
    "HNCO", "SO3", "H4O", "CH4", "HNO3", "H2SO4", "C2H6", "S4N4", "H3NO4", "C2H6O"};

engine::Error Fail(std::string what) {
  return engine::Error{std::move(what)};
}

}  // namespace

std::string_view ChemicalTypeName(ChemicalType type) {
  const int v = static_cast<int>(type);
  return v >= 1 && v <= 20 ? kChemicalNames[static_cast<std::size_t>(v - 1)] : std::string_view{};
}

bool IsGameLevel(int value) {
  const int chapter = value / 100;
  const int index = value % 100;
  return chapter >= 1 && chapter <= 8 && index >= 1 && index <= 5;
}

engine::Result<ScriptableGameConfig> ScriptableGameConfig::FromJson(std::string_view text) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return Fail("game config: " + parsed.error());
  const nlohmann::json& json = *parsed;
  if (!json.is_object()) return Fail("game config: not a JSON object");
  ScriptableGameConfig config;
  if (json.contains("boardSize")) {
    const auto& size = json["boardSize"];
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer()) {
      return Fail("game config: boardSize must be [columns, rows]");
    }
    config._boardSize = CellPair{size[0].get<int>(), size[1].get<int>()};
    if (config._boardSize.x < 1 || config._boardSize.x > 9 || config._boardSize.y < 1 ||
        config._boardSize.y > 16) {
      return Fail("game config: boardSize must be within 9 x 16");
    }
  }
  if (json.contains("gameLevel")) {
    if (!json["gameLevel"].is_number_integer() || !IsGameLevel(json["gameLevel"].get<int>())) {
      return Fail("game config: gameLevel must be a level from 101 to 805");
    }
    config._gameLevel = static_cast<slidelab::GameLevel>(json["gameLevel"].get<int>());
  }
  if (json.contains("userId")) {
    if (!json["userId"].is_string()) return Fail("game config: userId must be a text");
    config._userId = json["userId"].get<std::string>();
  }
  return config;
}

engine::Result<ScriptableGameLevelConfig> ScriptableGameLevelConfig::FromJson(
    std::string_view text) {
  const auto parsed = engine::ParseJson(text);
  if (!parsed) return Fail("level config: " + parsed.error());
  const nlohmann::json& json = *parsed;
  if (!json.is_object() || !json.contains("gameLevels") || !json["gameLevels"].is_array()) {
    return Fail("level config: expected {\"gameLevels\": [...]}");
  }
  ScriptableGameLevelConfig config;
  for (const auto& entry : json["gameLevels"]) {
    if (!entry.is_object() || !entry.contains("chemicalType") ||
        !entry["chemicalType"].is_string() || !entry.contains("levels") ||
        !entry["levels"].is_array()) {
      return Fail("level config: each experiment needs chemicalType and levels");
    }
    GameSetting setting;
    const auto name = entry["chemicalType"].get<std::string>();
    bool known = false;
    for (std::size_t i = 0; i < kChemicalNames.size(); ++i) {
      if (kChemicalNames[i] == name) {
        setting.chemicalType = static_cast<ChemicalType>(i + 1);
        known = true;
      }
    }
    if (!known) return Fail("level config: unknown chemical " + name);
    for (const auto& level : entry["levels"]) {
      if (!level.is_number_integer() || !IsGameLevel(level.get<int>())) {
        return Fail("level config: " + level.dump() + " is not a level from 101 to 805");
      }
      setting.levels.push_back(LevelSetting{static_cast<GameLevel>(level.get<int>())});
    }
    config._gameLevels.push_back(std::move(setting));
  }
  return config;
}

}  // namespace slidelab
