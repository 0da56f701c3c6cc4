#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "engine/result.h"
#include "engine/sprite.h"

namespace slidelab {

// A designer's table of one sprite per value of an enumeration: two parallel lists,
// read from a JSON asset {"types": ["C", ...], "sprites": ["element-c", ...]}.
// TNames gives Parse(text) -> bool and Name(value) for the enumeration.
template <class TType, class TNames>
class ScriptableSpriteAssetConfig {
 public:
  std::vector<const engine::Sprite*> sprites;
  std::vector<TType> types;
  // The sprite names as written, in the same order.
  std::vector<std::string> spriteNames;

  // The sprite at the position of type in types; a type the table lacks is an error.
  // Null when the table names a sprite the resources do not have.
  const engine::Sprite* GetSprite(TType type) const {
    for (std::size_t i = 0; i < types.size(); ++i) {
      if (types[i] == type) return sprites[i];
    }
    throw std::out_of_range(std::string(TNames::kWhat) + " " + std::string(TNames::Name(type)) +
                            " has no sprite");
  }

  // A malformed asset is an error naming what is wrong. A sprite name that the resources
  // do not know is logged once, with its name, and left empty.
  static engine::Result<ScriptableSpriteAssetConfig> FromJson(std::string_view text,
                                                              const engine::Resources& resources,
                                                              engine::Log& log) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const std::string what(TNames::kWhat);
    if (json.is_discarded() || !json.is_object() || !json.contains("types") ||
        !json.contains("sprites") || !json["types"].is_array() || !json["sprites"].is_array()) {
      return engine::Error{what + " sprites: expected {\"types\": [...], \"sprites\": [...]}"};
    }
    if (json["types"].size() != json["sprites"].size()) {
      return engine::Error{what + " sprites: types and sprites differ in length"};
    }
    ScriptableSpriteAssetConfig config;
    for (std::size_t i = 0; i < json["types"].size(); ++i) {
      const auto& type = json["types"][i];
      const auto& sprite = json["sprites"][i];
      TType value{};
      if (!type.is_string() || !TNames::Parse(type.get<std::string>(), value)) {
        return engine::Error{what + " sprites: unknown " + what + " " + type.dump()};
      }
      if (!sprite.is_string()) return engine::Error{what + " sprites: sprite names are texts"};
      const std::string name = sprite.get<std::string>();
      auto loaded = resources.LoadSprite(name);
      if (!loaded)
        log.Warning(what + " " + std::string(TNames::Name(value)) + ": " + loaded.error());
      config.types.push_back(value);
      config.sprites.push_back(loaded ? *loaded : nullptr);
      config.spriteNames.push_back(name);
    }
    return config;
  }
};

}  // namespace slidelab
