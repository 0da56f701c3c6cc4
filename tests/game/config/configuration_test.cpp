/*
 * Checks that configuration text with a value out of range is refused with an exact message, and
 * that the game still starts when its files are refused. Two table tests hand JSON to the board
 * settings reader and the level list reader and compare the error text. The last test writes two
 * bad files into a level folder and builds a whole board scenario on it, where the same messages
 * must reach the log behind the file's name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/config/scriptable_game_config.h"
#include "game/scenario/board_scenario.h"

namespace slidelab {
namespace {

// Deep(2) gives "[[]]". The brackets balance, so a refusal comes from the nesting and not from
// broken JSON.
std::string Deep(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

// Both tables compare the error even for text that is accepted, so a successful read has to report
// an empty one.
struct Case {
  const char* name;
  std::string text;
  std::string error;  // empty: read
};

// The huge numbers are chosen to look valid once cut to 32 bits: 4294967397 is 2^32 + 101 and
// would become level 101, and 4294967305 would become 9 columns. The range must be checked on the
// full value, before any narrowing.
TEST(Configuration, BoardSettingsOutOfRangeAreRefusedWithTheKeyAndTheRange) {
  constexpr const char* kBoardSize =
      "boardSize must be [columns, rows] with columns from 1 to 9 and rows from 1 to 16, not ";
  const std::string size = kBoardSize;
  // Being inside the range is not enough: 106 lies between 101 and 805 but is no level, and gets
  // the same message. The refused value is quoted as compact JSON, so [0, 16] comes back as
  // [0,16].
  const Case cases[] = {
      {"the shipped settings", R"({"boardSize": [9, 16], "gameLevel": 805, "userId": ""})", ""},
      {"the smallest board", R"({"boardSize": [1, 1]})", ""},
      {"level 2^32 + 101", R"({"gameLevel": 4294967397})",
       "gameLevel must be a level from 101 to 805, not 4294967397"},
      {"level -2^32 + 101", R"({"gameLevel": -4294967195})",
       "gameLevel must be a level from 101 to 805, not -4294967195"},
      {"level 2^64 - 1", R"({"gameLevel": 18446744073709551615})",
       "gameLevel must be a level from 101 to 805, not 18446744073709551615"},
      {"level within the range, not in the book", R"({"gameLevel": 106})",
       "gameLevel must be a level from 101 to 805, not 106"},
      {"level as a fraction", R"({"gameLevel": 101.5})",
       "gameLevel must be a level from 101 to 805, not 101.5"},
      {"columns 2^32 + 9", R"({"boardSize": [4294967305, 16]})", (size + "[4294967305,16]")},
      {"rows 2^32 + 9", R"({"boardSize": [9, 4294967305]})", (size + "[9,4294967305]")},
      {"no columns", R"({"boardSize": [0, 16]})", (size + "[0,16]")},
      {"rows beyond 16", R"({"boardSize": [9, 17]})", (size + "[9,17]")},
      {"not a pair", R"({"boardSize": [9]})", (size + "[9]")},
      {"too deep", R"({"userId": "", "extra": )" + Deep(10000) + "}",
       "nested deeper than 32 levels"},
      {"not JSON", "{", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScriptableGameConfig::FromJson(c.text).error(), c.error);
  }
  // Accepts the limits themselves: the fewest columns, the most rows and the last level.
  const auto read = ScriptableGameConfig::FromJson(R"({"boardSize": [1, 16], "gameLevel": 805})");
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->BoardSize(), (CellPair{1, 16}));
  EXPECT_EQ(read->GameLevel(), GameLevel::LEVEL_8_5);
}

// The message names the place by indices counted from 0. The entry under test is the second level
// of the second group, hence gameLevels[1].levels[1].
TEST(Configuration, LevelListEntriesOutOfRangeAreRefusedWithTheirPlace) {
  // The argument is pasted in unquoted, so a caller who wants a JSON string has to bring the
  // quotes along.
  auto catalogue = [](const std::string& second) {
    return R"({"gameLevels": [{"chemicalType": "O2", "levels": [101]},
                              {"chemicalType": "H2", "levels": [201, )" +
           second + "]}]}";
  };
  // 4294967498 is 2^32 + 202 and -4294967094 is -2^32 + 202; both would turn into the valid level
  // 202 if narrowed first.
  const Case cases[] = {
      {"a level", catalogue("202"), ""},
      {"2^32 + 9", catalogue("4294967305"),
       "gameLevels[1].levels[1] must be a level from 101 to 805, not 4294967305"},
      {"2^32 + 202", catalogue("4294967498"),
       "gameLevels[1].levels[1] must be a level from 101 to 805, not 4294967498"},
      {"negative", catalogue("-4294967094"),
       "gameLevels[1].levels[1] must be a level from 101 to 805, not -4294967094"},
      {"a text", catalogue("\"202\""),
       "gameLevels[1].levels[1] must be a level from 101 to 805, not \"202\""},
      {"too deep", R"({"gameLevels": [], "extra": )" + Deep(100000) + "}",
       "nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScriptableGameLevelConfig::FromJson(c.text).error(), c.error);
  }
}

// The game names the file; its own defaults serve and it plays on.
TEST(Configuration, ABadFileIsLoggedWithItsNameAndTheDefaultsServe) {
  // The files have to be written before the scenario is built, since the errors are expected in
  // the log before a single frame is played.
  scenario::LevelFolder folder;
  folder.Write("config/GameConfig", R"({"boardSize": [9, 16], "gameLevel": 4294967397})")
      .Write("config/GameLevelConfig",
             R"({"gameLevels": [{"chemicalType": "O2", "levels": [4294967305]}]})");
  scenario::BoardScenario board(folder, 101);
  EXPECT_TRUE(board.Logged(engine::LogLevel::Error,
                           "config/GameConfig: gameLevel must be a level from 101 to 805, not "
                           "4294967397"));
  EXPECT_TRUE(board.Logged(engine::LogLevel::Error,
                           "config/GameLevelConfig: gameLevels[0].levels[0] must be a level from "
                           "101 to 805, not 4294967305"));
  // Reaching the started state after two frames shows that the refused files did not stop the
  // board from being set up.
  board.Play("frames 2");
  EXPECT_EQ(board.Status(), BoardStatus::State::STARTED);
}

}  // namespace
}  // namespace slidelab
