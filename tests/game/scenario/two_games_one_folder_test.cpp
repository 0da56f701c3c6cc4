// Two games on one data folder, as with two windows opened by mistake: the game that came
// first keeps the folder, and a second one, a real process of the built program, says so,
// plays on and writes nothing there, so that no level saved by the first is lost.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "game/progress/saved_progress_format.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"
#include "play_script.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "run_command.h"

namespace slidelab::scenario {
namespace {

namespace fs = std::filesystem;

constexpr const char* kResultContinue = "PopupCanvas/PopupMain/PopupResult/Panel/BtnContinue";

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The solver's swipes for a shipped level, one script line each.
std::string Solution(int level) {
  const auto board = levels::LoadBoard(level, levels::DirectoryReader(SLIDELAB_ASSETS_DIR));
  EXPECT_TRUE(board.has_value()) << level;
  if (!board) return {};
  std::string lines;
  for (const levels::Move& move : levels::Solve(*board).moves) {
    lines += "swipe " + std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " " +
             std::string(levels::DirectionName(move.direction)) + "\n";
  }
  return lines;
}

std::set<int> LevelsIn(const std::string& savedProgress) {
  std::set<int> levels;
  const auto records = SavedProgressFormat::Parse(savedProgress);
  EXPECT_TRUE(records.ok()) << savedProgress;
  if (records) {
    for (const auto& r : *records) levels.insert(ToInt(r.level));
  }
  return levels;
}

// The levels solved in the folder's preference file.
std::set<int> SavedLevels(const fs::path& folder) {
  const auto prefs = nlohmann::json::parse(ReadFile(folder / "prefs.json"));
  return LevelsIn(prefs.value("pref_game_save", ""));
}

class TwoGamesOneFolder : public ::testing::Test {
 protected:
  // The first game, in this process, on level 101 of the folder.
  std::unique_ptr<replay::Replay> StartFirst() {
    replay::ReplayOptions options;
    options.dataDir = folder_.path();
    options.scene = 4;
    options.level = 101;
    auto game = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game->startError(), "");
    return game;
  }
  static void Play(replay::Replay& game, const std::string& script) {
    ::slidelab::scenario::PlayScript(game, script);
  }
  std::string Program(const std::string& args) const {
    return std::string(SLIDELAB_PROGRAM) + " " + args + " --data-dir '" + folder_.path().string() +
           "'";
  }
  std::string Declined() const {
    return "cannot keep preferences in the data folder " + folder_.path().string() +
           " (another game is using it); they are kept in memory and lost when the game ends";
  }

  LevelFolder folder_;
};

TEST_F(TwoGamesOneFolder, TheSecondSaysSoPlaysOnAndLeavesTheFirstsProgressAlone) {
  auto first = StartFirst();
  Play(*first, "frames 2\n" + Solution(101) + "frames 30\n");
  ASSERT_EQ(SavedLevels(folder_.path()), (std::set<int>{101}));
  const std::string before = ReadFile(folder_.path() / "prefs.json");

  // Each program that plays on a data folder, winning level 103 while the first holds it.
  const fs::path script = folder_.path() / "solve.txt";
  std::ofstream(script) << "frames 2\n" << Solution(103) << "frames 30\n";
  const fs::path dump = folder_.path() / "dump.json";
  std::string terminalInput = Solution(103) + "quit\n";
  struct Case {
    std::string name;
    std::string command;
    std::string message;  // the line that says so
  };
  std::vector<Case> cases = {
      {"headless",
       Program("--headless --scene 4 --level 103 --script '" + script.string() + "' --dump '" +
               dump.string() + "'"),
       "slidelab: " + Declined()},
      {"terminal", "printf '" + terminalInput + "' | " + Program("--terminal --level 103"),
       Declined()},
  };
#ifdef SLIDELAB_PROGRAM_HAS_SCREENSHOTS
  cases.push_back({"screenshot",
                   Program("--screenshot '" + (folder_.path() / "shot.png").string() +
                           "' --scene 4 --level 103 --script '" + script.string() + "'"),
                   "slidelab: " + Declined()});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Output second = RunCommand(c.command);
    EXPECT_EQ(second.status, 0) << Joined(second.lines);
    EXPECT_THAT(second.lines, ::testing::Contains(c.message).Times(1)) << Joined(second.lines);
    EXPECT_EQ(ReadFile(folder_.path() / "prefs.json"), before);
  }
  // The second game read the progress and kept its own win in memory.
  const auto played = nlohmann::json::parse(ReadFile(dump));
  EXPECT_EQ(played["boardStatus"], "COMPLETED");
  EXPECT_EQ(LevelsIn(played["prefs"]["pref_game_save"].get<std::string>()),
            (std::set<int>{101, 103}));
  EXPECT_THAT(played["log"],
              ::testing::Contains(nlohmann::json{{"level", "warning"}, {"text", Declined()}}));

  // The first plays on and saves as before.
  Play(*first, std::string("click ") + kResultContinue + "\nwait 0.5\nframes 2\n" + Solution(102) +
                   "frames 30\n");
  EXPECT_EQ(SavedLevels(folder_.path()), (std::set<int>{101, 102}));

  // Once the first has gone, the next game keeps the folder and saves in it.
  first.reset();
  const Output next = RunCommand(Program("--headless --scene 4 --level 103 --script '" +
                                         script.string() + "' --dump '" + dump.string() + "'"));
  EXPECT_EQ(next.status, 0) << Joined(next.lines);
  EXPECT_THAT(next.lines, ::testing::IsEmpty());
  EXPECT_EQ(SavedLevels(folder_.path()), (std::set<int>{101, 102, 103}));
}

}  // namespace
}  // namespace slidelab::scenario
