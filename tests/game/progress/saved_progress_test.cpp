/*
 * Checks that solved levels survive in the preference store: loading at scene start, merging a
 * win, and setting aside text that cannot be read. A win sets the score and creates a hand-over
 * entity; the save system merges that into the progress entity's list and writes the whole list as
 * JSON. Progress in memory takes precedence over the store once loaded. Unreadable text is copied
 * to a backup key during the load, before a win can overwrite it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_world.h"
#include "game/progress/game_load_level_system.h"
#include "game/progress/game_save_contexts_extension.h"
#include "game/progress/game_save_level_system.h"

namespace slidelab {
namespace {

using ::testing::ElementsAre;
using testing::RunSystem;

constexpr const char* kSave = "pref_game_save";
// The first unreadable text goes under this key; further different ones get the suffixes _1, _2
// and so on.
constexpr const char* kBackup = "pref_game_save_unreadable";

class SavedProgress : public testing::GameWorld {
 protected:
  engine::PreferenceStore& prefs() { return engine().prefs(); }

  // One win as the board hands it over, merged and written in the same frame.
  void Win(int level, int moves, int target) {
    // The score has to be in place before the save system runs, because the target decides
    // isBestMoved: 10 moves against a target of 10 gives true, 12 against 10 gives false.
    contexts.gameScore.ReplaceScore(moves, target);
    contexts.gameSave.CreateEntity().AddLevelOverrideSave(
        OverrideSaveEntity{moves, static_cast<GameLevel>(level)});
    RunSystem(save);
  }
  // The start of a board or level book scene.
  void Load() { GameLoadLevelSystem(contexts, engine()).Initialize(); }
  const std::vector<std::shared_ptr<LevelSavedEntity>>& Progress() {
    GameSaveEntity* loaded = GameSaveContextsExtension::GetGameLoaded(contexts.gameSave);
    EXPECT_NE(loaded, nullptr);
    // Static, so that the returned reference stays valid when no progress is loaded; EXPECT_NE
    // records the failure but lets the call go on.
    static const std::vector<std::shared_ptr<LevelSavedEntity>> none;
    return loaded ? loaded->levelSaved().value : none;
  }

  // One system serves all the wins of a test, so later wins also cover its repeated use on the
  // same contexts.
  GameSaveLevelSystem save{contexts, engine()};
};

TEST_F(SavedProgress, EachWinIsMergedAndTheWholeListStored) {
  struct Step {
    int level, moves, target;
    const char* stored;
  };
  // A lower count replaces the stored one in place: level 103 goes from 15 to 12 to 10 and turns
  // best at its target of 10. With a target of 0, 20 moves are stored as not best.
  const Step steps[] = {
      {101, 9, 9, R"({"value":[{"move":9,"level":101,"isBestMoved":true}]})"},
      // Replays that are not lower change nothing, over the target included.
      {101, 9, 9, R"({"value":[{"move":9,"level":101,"isBestMoved":true}]})"},
      {101, 11, 9, R"({"value":[{"move":9,"level":101,"isBestMoved":true}]})"},
      {103, 15, 10,
       R"({"value":[{"move":9,"level":101,"isBestMoved":true},{"move":15,"level":103,"isBestMoved":false}]})"},
      {103, 12, 10,
       R"({"value":[{"move":9,"level":101,"isBestMoved":true},{"move":12,"level":103,"isBestMoved":false}]})"},
      {103, 10, 10,
       R"({"value":[{"move":9,"level":101,"isBestMoved":true},{"move":10,"level":103,"isBestMoved":true}]})"},
      // First solved order, not level order.
      {102, 20, 0,
       R"({"value":[{"move":9,"level":101,"isBestMoved":true},{"move":10,"level":103,"isBestMoved":true},{"move":20,"level":102,"isBestMoved":false}]})"},
  };
  Load();
  EXPECT_FALSE(prefs().HasKey(kSave));  // nothing is written before the first win
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.level) + " in " + std::to_string(s.moves));
    // Cleared for each step so that exactly one save line is expected. Replays that change nothing
    // are logged as saved too.
    log->Clear();
    Win(s.level, s.moves, s.target);
    EXPECT_EQ(prefs().GetString(kSave), s.stored);
    EXPECT_THAT(Lines(engine::LogLevel::Info),
                ElementsAre(std::string("Game Saved [Serialized] > ") + s.stored));
  }
  // The hand-over entities go at this frame's clean-up; the progress entity stays.
  int handOvers = 0;
  // No clean-up system runs in this test, so the seven hand-overs, one for each step, can still be
  // counted and their destroyed flags read.
  for (GameSaveEntity* e : contexts.gameSave.GetEntities()) {
    if (e->hasLevelOverrideSave()) {
      ++handOvers;
      EXPECT_TRUE(e->isDestroyed());
    }
  }
  EXPECT_EQ(handOvers, 7);
  EXPECT_FALSE(GameSaveContextsExtension::GetGameLoaded(contexts.gameSave)->isDestroyed());
}

TEST_F(SavedProgress, ALowerCountChangesTheRecordTheLevelBookHolds) {
  Load();
  Win(201, 14, 10);
  // Holds the record itself, not a copy of its values. If the merge put a new record in the list
  // instead of changing this one, it would still say 14 here.
  const std::shared_ptr<LevelSavedEntity> shown = Progress().at(0);
  Win(201, 8, 10);
  EXPECT_EQ(shown->move, 8);
  EXPECT_TRUE(shown->isBestMoved);
}

TEST_F(SavedProgress, TheStoredTextReadsBackOnceIncludingLevelsOutsideTheBook) {
  const std::string stored =
      R"({"value":[{"move":7,"level":101,"isBestMoved":true},{"move":3,"level":999,"isBestMoved":false}]})";
  prefs().SetString(kSave, stored);
  Load();
  EXPECT_THAT(Lines(engine::LogLevel::Info), ElementsAre("Game Loaded [Serialized] > " + stored));
  ASSERT_EQ(Progress().size(), 2u);
  EXPECT_EQ(Progress()[0]->move, 7);
  EXPECT_EQ(Progress()[0]->level, GameLevel::LEVEL_1_1);
  EXPECT_TRUE(Progress()[0]->isBestMoved);
  EXPECT_EQ(ToInt(Progress()[1]->level), 999);

  // A later scene finds the progress in memory and does not read the store.
  prefs().SetString(kSave, R"({"value":[]})");
  Load();
  EXPECT_EQ(Progress().size(), 2u);
  EXPECT_EQ(log->entries().size(), 1u);

  // The save is built from memory, so it replaces the empty list in the store and carries level
  // 999 along unchanged.
  Win(102, 5, 6);
  EXPECT_EQ(
      prefs().GetString(kSave),
      R"({"value":[{"move":7,"level":101,"isBestMoved":true},{"move":3,"level":999,"isBestMoved":false},{"move":5,"level":102,"isBestMoved":true}]})");
}

TEST_F(SavedProgress, NothingStoredStartsEmptyWithTheEmptyLoadLine) {
  Load();
  EXPECT_THAT(Lines(engine::LogLevel::Info), ElementsAre("Game Loaded [Serialized] > "));
  EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
  EXPECT_TRUE(Progress().empty());
  // Loading from an empty store must not create a key, neither the save nor a backup.
  EXPECT_TRUE(prefs().Entries().empty());
}

TEST_F(SavedProgress, AnUnreadableTextIsKeptAsideBeforeTheNextWinOverwritesIt) {
  // Besides broken JSON these are wrong shapes, wrong types and a missing field. One bad element
  // discards the whole list, even next to a good record. The last text is balanced JSON nested
  // 10,000 lists deep, which could exhaust the stack of a reader that recurses without a limit.
  const std::string unreadable[] = {
      "not json at all",
      R"({"value":{"move":7}})",
      R"([{"move":7,"level":101,"isBestMoved":true}])",
      R"({"value":[{"move":"7","level":101,"isBestMoved":true}]})",
      R"({"value":[{"move":7,"isBestMoved":true}]})",
      R"({"value":[{"move":7,"level":101,"isBestMoved":1}]})",
      R"({"value":[{"move":7,"level":101,"isBestMoved":true},)",
      R"({"value":[{"move":7,"level":101,"isBestMoved":true}, 5]})",
      R"({"value":[{"move":7,"level":101,"isBestMoved":true,"x":)" + std::string(10000, '[') +
          std::string(10000, ']') + "}]}",
  };
  for (const std::string& text : unreadable) {
    SCOPED_TRACE(text.substr(0, 80));
    // Fresh contexts make the load read the store again, and the emptied store keeps an earlier
    // backup from pushing this one to a suffixed key.
    Contexts fresh;
    prefs().DeleteAll();
    log->Clear();
    prefs().SetString(kSave, text);
    GameLoadLevelSystem(fresh, engine()).Initialize();

    GameSaveEntity* loaded = GameSaveContextsExtension::GetGameLoaded(fresh.gameSave);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->levelSaved().value.empty());
    EXPECT_EQ(prefs().GetString(kSave), text);  // untouched until a win
    EXPECT_EQ(prefs().GetString(kBackup), text);
    const auto errors = Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr(kBackup));

    GameSaveLevelSystem saving(fresh, engine());
    fresh.gameScore.ReplaceScore(4, 5);
    fresh.gameSave.CreateEntity().AddLevelOverrideSave(OverrideSaveEntity{4, GameLevel::LEVEL_1_1});
    RunSystem(saving);
    EXPECT_EQ(prefs().GetString(kSave), R"({"value":[{"move":4,"level":101,"isBestMoved":true}]})");
    EXPECT_EQ(prefs().GetString(kBackup), text);
  }
}

TEST_F(SavedProgress, EveryUnreadableTextIsKeptOnce) {
  // Stands for a new start of the game: the contexts are new while the preferences carry over.
  auto start = [&](const std::string& stored) {
    Contexts fresh;
    prefs().SetString(kSave, stored);
    GameLoadLevelSystem(fresh, engine()).Initialize();
  };
  start("first");
  start("first");  // the same text at the next start
  start("second");
  start(R"({"value":[]})");
  start("third");
  // Five starts leave three backups: the repeated text is not stored twice, and the readable list
  // is not backed up.
  EXPECT_EQ(prefs().GetString(kBackup), "first");
  EXPECT_EQ(prefs().GetString(std::string(kBackup) + "_1"), "second");
  EXPECT_EQ(prefs().GetString(std::string(kBackup) + "_2"), "third");
  EXPECT_FALSE(prefs().HasKey(std::string(kBackup) + "_3"));
}

TEST_F(SavedProgress, AStoredValueThatIsNoTextIsKeptToo) {
  prefs().SetInt(kSave, 42);
  Load();
  EXPECT_TRUE(Progress().empty());
  // The number is backed up as its text.
  EXPECT_EQ(prefs().GetString(kBackup), "42");
  EXPECT_EQ(Lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(SavedProgress, AValueTheStoreCouldNotReadIsKeptWithWhy) {
  const std::string text = R"({"value":[{"move":7,"level":101,"isBestMoved":true}]})";
  // The text would be valid progress on its own, but the store's complaint alone keeps it from
  // being loaded. The backup holds just the text; the reason appears in the error line.
  prefs().SetUnreadable(kSave, {text, "listed as an int"});
  Load();
  EXPECT_TRUE(Progress().empty());
  EXPECT_EQ(prefs().GetString(kBackup), text);
  const auto errors = Lines(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::AllOf(::testing::HasSubstr(std::string("\"") + kSave + "\""),
                                          ::testing::HasSubstr("listed as an int"),
                                          ::testing::HasSubstr(kBackup)));
  // The next win's save replaces it, and nothing is said of it again.
  Win(102, 3, 3);
  EXPECT_EQ(prefs().Unreadable(kSave), nullptr);
}

TEST_F(SavedProgress, AWinBeforeAnyLoadReadsTheStoreFirst) {
  prefs().SetString(kSave, R"({"value":[{"move":7,"level":101,"isBestMoved":true}]})");
  // With no load before it, the save system has to fetch the stored list itself, or writing this
  // win would lose level 101.
  Win(102, 3, 3);
  EXPECT_EQ(
      prefs().GetString(kSave),
      R"({"value":[{"move":7,"level":101,"isBestMoved":true},{"move":3,"level":102,"isBestMoved":true}]})");
}

TEST_F(SavedProgress, TheLoadedProgressIsTheFirstListThatIsNoHandOver) {
  EXPECT_EQ(GameSaveContextsExtension::GetGameLoaded(contexts.gameSave), nullptr);
  GameSaveEntity& handOver = contexts.gameSave.CreateEntity();
  // This entity carries a list as well, so having a list is not enough: the hand-over component
  // rules it out. The next entity has neither component and is passed over, and of the two that
  // qualify the earlier one is returned.
  handOver.AddLevelOverrideSave(OverrideSaveEntity{})
      .AddLevelSaved(std::vector<std::shared_ptr<LevelSavedEntity>>{});
  contexts.gameSave.CreateEntity();
  GameSaveEntity& first = contexts.gameSave.CreateEntity();
  first.AddLevelSaved(std::vector<std::shared_ptr<LevelSavedEntity>>{});
  contexts.gameSave.CreateEntity().AddLevelSaved(std::vector<std::shared_ptr<LevelSavedEntity>>{});
  EXPECT_EQ(GameSaveContextsExtension::GetGameLoaded(contexts.gameSave), &first);
}

}  // namespace
}  // namespace slidelab
