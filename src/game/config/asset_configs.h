/*
 * Offers sprite lookup by element or by chemical through two small interfaces, so that callers
 * need not know how a table is stored. The name structs give the table template its parsing and
 * its error wording. The final classes join an interface to a table, which is filled first and
 * then moved in.
 */
#pragma once

// The designer's sprite tables: an icon per element for the level book's rows, a picture
// per monster for the lab's cards.

#include <string_view>

#include "game/config/scriptable_game_config.h"
#include "game/config/scriptable_sprite_asset_config.h"
#include "game/frame/contexts/enums.h"

namespace slidelab {

struct ElementTypeNames {
  // Opens the table's error texts, as in "element sprites: unknown element".
  static constexpr std::string_view kWhat = "element";
  static std::string_view Name(ElementType type);
  static bool Parse(std::string_view text, ElementType& out);
};

struct ChemicalTypeNames {
  static constexpr std::string_view kWhat = "chemical";
  static std::string_view Name(ChemicalType type) { return ChemicalTypeName(type); }
  static bool Parse(std::string_view text, ChemicalType& out);
};

class IElementAssetConfig {
 public:
  virtual ~IElementAssetConfig() = default;
  // The table class below throws std::out_of_range for a type it lacks and returns null for a
  // sprite that did not load, so callers must expect both.
  virtual const engine::Sprite* GetSprite(ElementType type) const = 0;
};

class IMonsterAssetConfig {
 public:
  virtual ~IMonsterAssetConfig() = default;
  virtual const engine::Sprite* GetSprite(ChemicalType type) const = 0;
};

class ScriptableElementAssetConfig final
    : public IElementAssetConfig,
      public ScriptableSpriteAssetConfig<ElementType, ElementTypeNames> {
 public:
  // Leaves the table empty, so a lookup throws until entries are added.
  ScriptableElementAssetConfig() = default;
  // The template's FromJson returns the base table, not this class; this constructor takes that
  // result over.
  explicit ScriptableElementAssetConfig(ScriptableSpriteAssetConfig table)
      : ScriptableSpriteAssetConfig(std::move(table)) {}
  const engine::Sprite* GetSprite(ElementType type) const override {
    // The base name is needed: a plain GetSprite(type) would call this override again without end.
    return ScriptableSpriteAssetConfig::GetSprite(type);
  }
};

class ScriptableMonsterAssetConfig final
    : public IMonsterAssetConfig,
      public ScriptableSpriteAssetConfig<ChemicalType, ChemicalTypeNames> {
 public:
  ScriptableMonsterAssetConfig() = default;
  explicit ScriptableMonsterAssetConfig(ScriptableSpriteAssetConfig table)
      : ScriptableSpriteAssetConfig(std::move(table)) {}
  const engine::Sprite* GetSprite(ChemicalType type) const override {
    return ScriptableSpriteAssetConfig::GetSprite(type);
  }
};

}  // namespace slidelab
