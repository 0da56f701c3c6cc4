// The day's experiment and the endless lab, played through the replay from the main menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board_scenario.h"
#include "engine/ui.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "levels/daily.h"
#include "levels/solver.h"
#include "made_level_play.h"
#include "play_script.h"
#include "replay/replay.h"

namespace slidelab::scenario {
namespace {

// Both prefixes end in a slash so that a button's name can follow directly. One side of each sum
// has to be a std::string, as two character pointers cannot be added.
constexpr const char* kMenu = "Canvas/SafeArea/UiView/";
constexpr const char* kResult = "PopupCanvas/PopupMain/PopupResult/Panel/";
constexpr std::int64_t kMonday = 20822;  // 2027-01-04

// Starts the main menu at noon UTC of a day counted from 1970-01-01: day 20822 gives 20822 * 86400
// + 43200 = 1799064000 seconds. Noon keeps the run well away from either change of date.
std::unique_ptr<replay::Replay> StartAt(const LevelFolder& data, std::int64_t day) {
  replay::ReplayOptions options;
  options.scene = 1;
  options.dataDir = data.path();
  options.utcSeconds = day * 86400 + 43200;
  auto game = std::make_unique<replay::Replay>(options);
  EXPECT_EQ(game->startError(), "");
  return game;
}

// A missing object and an object without a label give different texts, so a failed comparison
// tells which it was.
std::string Label(replay::Replay& game, const std::string& path) {
  engine::SceneObject* object = game.engine().FindByPath(path);
  if (!object) return "(none)";
  auto* label = object->GetComponent<engine::TextLabel>();
  return label ? label->text : "(no label)";
}

TEST(DailyExperiment, TheMenuButtonOpensTheDaysLevelAndSolvedDaysMakeAStreak) {
  // Shared by all three rounds, while the replay ends with each round. What one day leaves for the
  // next must therefore come through this folder.
  LevelFolder data;
  struct Case {
    std::int64_t day;
    int streak;
  };
  // Two days running, a restart between them; then a day missed.
  for (const Case c : {Case{kMonday, 1}, Case{kMonday + 1, 2}, Case{kMonday + 3, 1}}) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    auto game = StartAt(data, c.day);
    const std::string book = game->engine().prefs().GetString("pref_game_save");
    PlayScript(*game, std::string("frames 30\nclick ") + kMenu + "BtnDaily\nwait 1");
    // A fatal assertion inside the helper only leaves the helper. This wrapper makes it end the
    // test as well, before the checks below look at an unsolved board.
    ASSERT_NO_FATAL_FAILURE(SolveMadeLevel(*game));
    const auto dump = game->Dump();
    EXPECT_EQ(dump["boardStatus"], "COMPLETED");
    const levels::GeneratedLevel made = game->contexts().game.generated().level;
    // The request is worked out again from the day alone, so equal seeds mean that the date
    // decides the level.
    EXPECT_EQ(made.seed, levels::DailyRequest(c.day).seed);
    EXPECT_EQ(made.band, levels::DailyRequest(c.day).band);
    // The target shown is the generator's own count of moves, which SolveMadeLevel has just
    // compared with the solver's.
    EXPECT_EQ(Label(*game, std::string(kResult) + "TxtTarget"),
              "Proven\n" + std::to_string(made.moves));
    EXPECT_EQ(Label(*game, std::string(kResult) + "BtnContinue/Label"), "Main menu");
    EXPECT_EQ(Label(*game, std::string(kResult) + "TxtBest"),
              "Streak\n" + std::to_string(c.streak));
    // Compared as exact text, so the order of the fields and the lack of spaces count: the first
    // round stores {"lastDay":20822,"streak":1}.
    EXPECT_EQ(game->engine().prefs().GetString("daily_streak"),
              R"({"lastDay":)" + std::to_string(c.day) + R"(,"streak":)" +
                  std::to_string(c.streak) + "}");
    // The book's progress is left as it was.
    EXPECT_EQ(game->engine().prefs().GetString("pref_game_save"), book);
    const auto& events = dump["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "playing_board_daily"), events.end());
    // On from the result: back to the menu.
    PlayScript(*game, std::string("click ") + kResult + "BtnContinue\nwait 2");
    EXPECT_EQ(game->Dump()["scene"], "MENU");
  }
}

TEST(DailyExperiment, ABadStoredStreakIsSetAsideWithAWarning) {
  struct Case {
    const char* name;
    const char* stored;
  };
  // One value has a text where the day's number belongs. The other is well formed, but its day,
  // 20830, lies eight days after the one played.
  for (const Case c : {Case{"wrong type", R"({"lastDay":"yesterday","streak":3})"},
                       Case{"from the future", R"({"lastDay":20830,"streak":3})"}}) {
    SCOPED_TRACE(c.name);
    LevelFolder data;
    {
      // This first run is there only to store the bad value; it ends with the block, so the run
      // below meets the value at its start.
      auto first = StartAt(data, kMonday);
      first->engine().prefs().SetString("daily_streak", c.stored);
    }
    auto game = StartAt(data, kMonday);
    PlayScript(*game, std::string("frames 30\nclick ") + kMenu + "BtnDaily\nwait 1");
    ASSERT_NO_FATAL_FAILURE(SolveMadeLevel(*game));
    EXPECT_TRUE(
        game->log().Contains(engine::LogLevel::Warning, "the stored daily streak is set aside: "));
    // The stored 3 is not carried on: the day just solved begins a new streak of 1.
    EXPECT_EQ(game->engine().prefs().GetString("daily_streak"), R"({"lastDay":20822,"streak":1})");
  }
}

TEST(MadeLevelGuide, SaysTheTargetIsProvenOptimalTheFirstTimeOnly) {
  // One folder for both rounds, so the guide seen with the daily level is remembered when the
  // endless lab starts after the restart.
  LevelFolder data;
  struct Case {
    const char* button;
    bool guide;
  };
  // A restart between the two.
  for (const Case c : {Case{"BtnDaily", true}, Case{"BtnEndlessEasy", false}}) {
    SCOPED_TRACE(c.button);
    auto game = StartAt(data, kMonday);
    PlayScript(*game, std::string("frames 30\nclick ") + kMenu + c.button + "\nwait 1");
    auto* guide = game->engine().FindObjectOfType<TipsGuideStepView>();
    ASSERT_EQ(guide != nullptr, c.guide);
    // The second round expects no guide, so the pointer is null there and must not be used.
    if (guide) {
      ASSERT_EQ(guide->steps.size(), 1u);
      EXPECT_EQ(guide->steps[0]->GetComponentInChildren<engine::TextLabel>()->text,
                "This target is proven optimal: no solution is shorter.");
      EXPECT_FALSE(game->log().Contains(engine::LogLevel::Warning, "Missing text"));
    }
  }
}

TEST(MadeLevelHint, ComesFromTheMadeLevelsGrids) {
  LevelFolder data;
  auto game = StartAt(data, kMonday);
  PlayScript(*game, std::string("frames 30\nclick ") + kMenu + "BtnDaily\nframes 1");
  // The level is made while frames go by, so the loop runs them one at a time and gives up after
  // 600.
  for (int k = 0; k < 600 && !game->contexts().game.hasGenerated(); ++k) {
    PlayScript(*game, "frames 1");
  }
  ASSERT_TRUE(game->contexts().game.hasGenerated());
  // No move has been made yet, so the hint's count from here must equal the level's full optimal
  // count.
  const int moves = game->contexts().game.generated().level.moves;
  PlayScript(*game, "frames 2\nclick Canvas/SafeArea/GameUiView/BtnTips\nframes 20");
  const std::string shown = Label(*game, "PopupCanvas/PopupMain/PopupTipsBuy/Panel/TextHint");
  EXPECT_TRUE(shown.starts_with("Slide the marked ")) << shown;
  EXPECT_NE(shown.find(std::to_string(moves) + " moves solve it from here."), std::string::npos)
      << shown;
  EXPECT_FALSE(game->log().Contains(engine::LogLevel::Error, "no hint"));
}

TEST(MadeLevelPause, NamesTheMadeLevelNotABookOne) {
  struct Case {
    const char* button;
    const char* name;
  };
  for (const Case c : {Case{"BtnDaily", "Daily level"}, Case{"BtnEndlessHard", "Endless lab"}}) {
    LevelFolder data;
    auto game = StartAt(data, kMonday);
    PlayScript(*game, std::string("frames 30\nclick ") + kMenu + c.button + "\nwait 1");
    // The pause button is pressed only once the level is there or the 600 frames are used up.
    for (int k = 0; k < 600 && !game->contexts().game.hasGenerated(); ++k) {
      PlayScript(*game, "frames 1");
    }
    PlayScript(*game, "click Canvas/SafeArea/GameUiView/BtnPause\nframes 25");
    EXPECT_EQ(Label(*game, "PopupCanvas/PopupMain/PopupPause/Panel/TxtTaskName"), c.name);
  }
}

TEST(MadeLevel, ALevelThatCannotBeMadeLeadsBackToTheMenu) {
  LevelFolder data;
  auto game = StartAt(data, kMonday);
  PlayScript(*game, "frames 30");
  levels::GeneratorRequest impossible;
  // Exactly forty moves within at most six searches: the generator gives up quickly instead of
  // holding up the test.
  impossible.band = {40, 40};
  impossible.max_searches = 6;
  // No menu button asks for such a level, so the request is placed on the game context directly.
  // That comes before the change of scene, so the board scene finds it when it starts.
  GameContextsExtension::PlayMadeLevel(game->contexts().game, impossible, std::nullopt);
  game->contexts().scene.ReplaceScene(SceneType::GAME);
  PlayScript(*game, "wait 1");
  EXPECT_TRUE(game->log().Contains(engine::LogLevel::Error,
                                   "The level could not be made: no level of 40 to 40 moves "
                                   "within 6 searches"));
  EXPECT_EQ(game->Dump()["scene"], "MENU");
}

TEST(EndlessLab, LevelsFollowOneAnotherEachProvenWithinItsBand) {
  LevelFolder data;
  auto game = StartAt(data, kMonday);
  const std::string book = game->engine().prefs().GetString("pref_game_save");
  PlayScript(*game, std::string("frames 30\nclick ") + kMenu + "BtnEndlessMedium\nwait 1");
  // Each level's seed is kept here, because going on puts another level in the place of the one
  // just solved.
  std::vector<std::uint64_t> seeds;
  for (int level = 0; level < 2; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_NO_FATAL_FAILURE(SolveMadeLevel(*game));
    const levels::GeneratedLevel made = game->contexts().game.generated().level;
    EXPECT_EQ(made.band, levels::BandOf(levels::EndlessBand::kMedium));
    // A level of the lab carries no day, which fits with the empty streak checked at the end.
    EXPECT_FALSE(game->contexts().game.generated().day);
    EXPECT_EQ(game->Dump()["boardStatus"], "COMPLETED");
    seeds.push_back(made.seed);
    PlayScript(*game, std::string("click ") + kResult + "BtnContinue\nwait 0.5");
    // Continue stays on the board for another level, while the daily level's button goes to the
    // menu.
    EXPECT_EQ(game->Dump()["scene"], "GAME");
    // Between levels the lab may show an interstitial, as the book does.
    if (game->engine().FindByPath("HouseAd/BtnClose")) {
      PlayScript(*game, "click HouseAd/BtnClose\nwait 0.5");
    }
  }
  // Both entries exist at this point, since a fatal failure in the loop would have ended the test.
  EXPECT_NE(seeds[0], seeds[1]);
  // The lab leaves the book's progress as it was, and two solved levels start no daily streak.
  EXPECT_EQ(game->engine().prefs().GetString("pref_game_save"), book);
  EXPECT_EQ(game->engine().prefs().GetString("daily_streak"), "");
}

}  // namespace
}  // namespace slidelab::scenario
