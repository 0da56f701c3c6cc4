/*
 * Tests the lookups behind the level book and the lab: the cycle of experiments, the text keys of
 * chemicals, stepping through enumerations and the table that maps elements to sprites. The first
 * three work on plain values or a bare set of contexts. The sprite table also needs an engine,
 * because its names are resolved against registered resources and its warnings go to the log.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/config/asset_configs.h"
#include "game/lab/go_lab_contexts_extension.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "game/levelbook/super_extensions.h"
#include "platform/headless/headless_platform.h"

namespace slidelab {
namespace {

// Starting at O2, eight steps visit the other experiments and end at O2 again.
TEST(Catalogue, TheBookStepsThroughTheExperimentsInACycle) {
  Contexts contexts;
  LevelEntity& book = contexts.level.CreateEntity();
  book.AddExperiment(ChemicalType::O2);
  // A level entity is no book entity and does not move on.
  LevelEntity& level = contexts.level.CreateEntity();
  // Holding a level element as well is what sets this entity apart from the book. It starts on the
  // same experiment, so a step applied to it by mistake would show.
  level.AddExperiment(ChemicalType::O2)
      .AddGameLevelElement(GameLevel::LEVEL_1_1, std::vector<ElementType>{});
  const ChemicalType cycle[] = {ChemicalType::H2,  ChemicalType::CO,  ChemicalType::N2,
                                ChemicalType::H2O, ChemicalType::CO2, ChemicalType::N2O,
                                ChemicalType::NH3, ChemicalType::O2};
  for (ChemicalType expected : cycle) {
    GameLevelContextsExtension::setNextExperimentAsCurrent(contexts.level);
    EXPECT_EQ(book.experiment().value, expected);
  }
  EXPECT_EQ(level.experiment().value, ChemicalType::O2);
  // A chemical that is no experiment is followed by the first one.
  book.ReplaceExperiment(ChemicalType::H2S);
  // H2S is a chemical outside the cycle, so its successor falls back to O2 instead of raising.
  EXPECT_EQ(GameLevelContextsExtension::getNextExperimentEnumType(book), ChemicalType::O2);
}

// Values outside the enumeration, here 0 and 21, give "NA" instead of raising. The other strings
// are compared letter for letter.
TEST(Catalogue, ChemicalKeysAndMonsterNamesByValue) {
  using namespace GoLabContextsExtension;
  EXPECT_EQ(ToChemicalNameStringKey(ChemicalType::O2), "chemical/oxygen");
  EXPECT_EQ(ToChemicalNameStringKey(ChemicalType::NH3), "chemical/ammonia");
  EXPECT_EQ(ToChemicalNameStringKey(ChemicalType::C2H6O), "chemical/alchol");
  EXPECT_EQ(ToChemicalNameStringKey(static_cast<ChemicalType>(0)), "NA");
  EXPECT_EQ(ToChemicalNameStringKey(static_cast<ChemicalType>(21)), "NA");
  EXPECT_EQ(ToMonsterName(ChemicalType::O4), "04");
  EXPECT_EQ(ToMonsterName(ChemicalType::CO2), "CO3");
  EXPECT_EQ(ToMonsterName(ChemicalType::HNO3), "NH4");
  EXPECT_EQ(ToMonsterName(static_cast<ChemicalType>(21)), "NA");
}

// A position outside the list, such as 20 or -1, gives the first value. The successor is the next
// declared value, not the number plus one: level 1_5 is followed by 2_1, and the last value wraps
// round to the first.
TEST(Catalogue, EnumerationsByPositionAndSuccessor) {
  using namespace SuperExtensions;
  // Positions count from 0, although the number 0 itself names no chemical.
  EXPECT_EQ(GetEnumByIndex<ChemicalType>(0), ChemicalType::O2);
  EXPECT_EQ(GetEnumByIndex<ChemicalType>(9), ChemicalType::NH3);
  EXPECT_EQ(GetEnumByIndex<ChemicalType>(20), ChemicalType::O2);
  EXPECT_EQ(GetEnumByIndex<ElementType>(-1), ElementType::C);
  EXPECT_EQ(GetNextAvailableEnum(GameLevel::LEVEL_1_5), GameLevel::LEVEL_2_1);
  EXPECT_EQ(GetNextAvailableEnum(GameLevel::LEVEL_8_5), GameLevel::LEVEL_1_1);
  EXPECT_EQ(GetNextAvailableEnum(ElementType::S), ElementType::C);
}

TEST(Catalogue, SpriteTablesReportWhatIsWrong) {
  headless::HeadlessPlatform platform;
  engine::EngineOptions options;
  options.logToConsole = false;
  auto log = std::make_shared<engine::MemoryLogSink>();
  options.logSinks.push_back(log);
  engine::Engine engine(platform, options);
  // The only sprite registered, so any other name in a table counts as missing.
  engine.resources().RegisterSprite("element-c", engine::Sprite{"element-c", 96, 96, 100});
  struct Case {
    const char* text;
    const char* error;
  };
  // The rows cover a wrong outer shape, two types against one sprite, and an element name that
  // does not exist. All three refuse the table as a whole.
  const Case cases[] = {
      {"[]", "expected {\"types\""},
      {R"({"types": ["C", "H"], "sprites": ["element-c"]})", "differ in length"},
      {R"({"types": ["X"], "sprites": ["element-c"]})", "unknown element \"X\""},
  };
  for (const Case& c : cases) {
    auto table = ScriptableElementAssetConfig::FromJson(c.text, engine.resources(), engine.log());
    ASSERT_FALSE(table.ok()) << c.text;
    // Looks for the telling part only, so the rest of the message may change freely.
    EXPECT_NE(table.error().find(c.error), std::string::npos) << table.error();
  }
  // A sprite the resources lack leaves the entry empty; a type the table lacks is an error.
  auto table = ScriptableElementAssetConfig::FromJson(
      R"({"types": ["C", "H"], "sprites": ["element-c", "element-nope"]})", engine.resources(),
      engine.log());
  // A missing sprite does not refuse the table; it costs a warning and an empty entry.
  ASSERT_TRUE(table.ok()) << table.error();
  // The table is moved into the asset, so it must not be read after this line.
  ScriptableElementAssetConfig config(std::move(*table));
  EXPECT_EQ(config.GetSprite(ElementType::C)->name, "element-c");
  // Callers have to expect both outcomes: null for a listed element without a sprite, and an
  // exception for an element the table does not list.
  EXPECT_EQ(config.GetSprite(ElementType::H), nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "element-nope"));
  EXPECT_THROW(config.GetSprite(ElementType::S), std::out_of_range);
}

}  // namespace
}  // namespace slidelab
