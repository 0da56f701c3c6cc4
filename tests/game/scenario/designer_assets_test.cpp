// The shipped designer assets keep what the level book and the lab rely on.

#include <gtest/gtest.h>

#include <set>

#include "engine/engine.h"
#include "game/game.h"
#include "game/lab/monster_dex_system.h"
#include "game/levelbook/chemical_names.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "game/levelbook/string_constants.h"
#include "platform/headless/headless_platform.h"
#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

// Uses two games: one plays the level book scene, so its log and level entities can be inspected,
// and the other gives direct access to the configurations loaded from the shipped assets.
TEST(DesignerAssets, EveryExperimentLevelIconPictureAndPhraseIsThere) {
  SceneScenario book(kLevelBookScene);
  book.Play("frames 2");
  // Loading the assets logged nothing wrong.
  for (const auto& entry : book.game().log().entries()) {
    EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
  }

  headless::HeadlessPlatform platform;
  engine::EngineOptions options;
  options.logToConsole = false;
  options.resourceRoots = {SLIDELAB_ASSETS_DIR};
  engine::Engine engine(platform, options);
  Game game(engine);

  const auto& experiments = game.levelConfig().GameLevels();
  const auto& order = GameLevelContextsExtension::experiements();
  // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
  ASSERT_EQ(experiments.size(), order.size());
  for (std::size_t i = 0; i < experiments.size(); ++i) {
    EXPECT_EQ(experiments[i].chemicalType, order[i]);
    EXPECT_GE(experiments[i].levels.size(), 1u);
    EXPECT_LE(experiments[i].levels.size(), 5u);
  }
  // Every level entity the book built: one to three kinds, each with an icon.
  int levels = 0;
  for (LevelEntity* e : book.contexts().level.GetEntities()) {
    // The context also holds entities without a level's elements, such as the one for the book
    // itself.
    if (!e->hasGameLevelElement()) continue;
    ++levels;
    const auto& kinds = e->gameLevelElement().elementTypes;
    EXPECT_GE(kinds.size(), 1u) << ToInt(e->gameLevelElement().value);
    EXPECT_LE(kinds.size(), 3u) << ToInt(e->gameLevelElement().value);
    for (ElementType kind : kinds) EXPECT_NE(game.elementAssetConfig().GetSprite(kind), nullptr);
  }
  // Chapters 1 to 8 with five levels each. The count also proves that the loop above did check
  // something.
  EXPECT_EQ(levels, 40);

  for (const auto& card : MonsterDexSystem::DexTable()) {
    // Cards not yet completed show a shared silhouette, so only completed ones need their own
    // picture.
    if (card.completed) {
      EXPECT_NE(game.monsterAssetConfig().GetSprite(card.chemicalType), nullptr)
          << static_cast<int>(card.chemicalType);
    }
  }

  const auto& phrases = engine.localization();
  EXPECT_TRUE(phrases.Has(StringConstants::EXPERIMENT));
  // Runs over the enum's values, not the book's order, so it includes chemicals that have no
  // experiment. Each needs a name and a description, such as chemical/oxygen and
  // chemical/oxygen/description.
  for (int v = 1; v <= 20; ++v) {
    const std::string key(ChemicalNames::ToChemicalNameStringKey(static_cast<ChemicalType>(v)));
    EXPECT_TRUE(phrases.Has(key)) << key;
    EXPECT_TRUE(phrases.Has(key + std::string(StringConstants::DESCRIPTION_SUFFIX))) << key;
  }
}

}  // namespace
}  // namespace slidelab::scenario
