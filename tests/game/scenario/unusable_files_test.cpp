// A designer's folder whose files cannot serve: the game names the file and builds nothing
// from it, never the shipped level in its place nor a board that any touch solves.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "board_scenario.h"
#include "not_a_file.h"
#include "play_script.h"

namespace slidelab::scenario {
namespace {

namespace fs = std::filesystem;

// The board scene of level 1-1 on a designer folder, with a data folder for the progress.
class UnusableFiles {
 public:
  LevelFolder& levels() { return levels_; }
  fs::path prefsFile() const { return data_.path() / "prefs.json"; }

  replay::Replay& Start() {
    replay::ReplayOptions options;
    options.assetsDir = levels_.path();
    options.dataDir = data_.path();
    options.scene = 4;
    options.level = 101;
    game_ = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game_->startError(), "");
    return *game_;
  }
  void Play(const std::string& script) { ::slidelab::scenario::PlayScript(*game_, script); }
  bool LoggedError(std::string_view text) {
    return game_->log().Contains(engine::LogLevel::Error, text);
  }
  int Pieces() {
    int pieces = 0;
    for (GameEntity* e : game_->contexts().game.GetEntities()) pieces += e->isPiece() ? 1 : 0;
    return pieces;
  }

 private:
  LevelFolder levels_;
  LevelFolder data_;
  std::unique_ptr<replay::Replay> game_;
};

TEST(UnusableFiles, ALevelWhoseBlockOrSetupFileIsBrokenCannotBeWonNorSaved) {
  struct Case {
    const char* resource;
    const char* message;
  };
  const Case cases[] = {
      {"Setup/101", "Level file Setup/101, line 1: field 2 is not a whole number"},
      {"Block/B1", "Level file Block/B1, line 1: field 2 is not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    UnusableFiles folder;
    folder.levels().Write(c.resource, "0 x 0\n");
    replay::Replay& game = folder.Start();
    // Touches anywhere on the board, where a board of floor alone would count as solved.
    folder.Play("frames 2\ntap 4 8\ntap 0 0\nswipe 5 6 left\nframes 30");
    EXPECT_TRUE(folder.LoggedError(c.message));
    EXPECT_TRUE(folder.LoggedError("the board of level 1-1 is not built"));
    EXPECT_EQ(folder.Pieces(), 0);
    EXPECT_TRUE(game.Dump()["popups"].empty());
    EXPECT_NE(game.contexts().game.boardEntity()->boardStatus().state,
              BoardStatus::State::COMPLETED);
    EXPECT_FALSE(game.engine().prefs().HasKey("pref_game_save"));
    EXPECT_FALSE(fs::exists(folder.prefsFile()));
  }
}

TEST(UnusableFiles, ADesignersLevelFileThatIsNoFileIsNamedAndTheShippedOneIsNotPlayed) {
  using Case = slidelabtest::NotAFile;
  const Case cases[] = {
      slidelabtest::kAFolder,
      slidelabtest::kANamedPipe,
      slidelabtest::kABrokenLink,
      slidelabtest::kALinkToDevZero,
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnusableFiles folder;
    const fs::path file = folder.levels().path() / "Map/M1.txt";
    fs::create_directories(file.parent_path());
    c.make(file);
    folder.Start();
    folder.Play("frames 2");
    EXPECT_TRUE(folder.LoggedError(
        "Level file Map/M1: cannot read resource Map/M1: " + file.string() + " " + c.reason));
    EXPECT_EQ(folder.Pieces(), 0);
  }
}

// The services' settings beside the progress: a pipe froze the first frame, a link to
// /dev/zero or a file of gigabytes was read whole. Now each is named, the defaults serve, and
// the fetch completes with its logs and event as any other.
TEST(UnusableFiles, ServiceSettingsThatAreNoFilesAreNamedAndTheDefaultsServe) {
  using Case = slidelabtest::NotAFile;
  const Case cases[] = {
      slidelabtest::kANamedPipe,
      slidelabtest::kALinkToDevZero,
      {"three gigabytes",
       [](const fs::path& p) {
         std::ofstream{p};
         fs::resize_file(p, std::uintmax_t{3} << 30);  // sparse: no disk taken
       },
       "is larger than 1 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnusableFiles folder;
    const fs::path data = folder.prefsFile().parent_path();
    c.make(data / "remote_config.json");
    c.make(data / "ads_settings.json");
    replay::Replay& game = folder.Start();
    folder.Play("frames 10");
    const auto& log = game.log();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string("remote configuration: remote_config.json cannot be "
                                         "read: it ") +
                                 c.reason + "; the defaults serve"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             std::string("ad platform: ads_settings.json cannot be read: it ") +
                                 c.reason + "; the defaults serve"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Firebase Remote Config Fetch Completed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Firebase Remote Config Fetch Completed Check Reset > 5"));
    const auto events = game.Dump()["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "firebase_remote_config_fetch_completed"),
              events.end());
  }
}

TEST(UnusableFiles, AnAssetsFolderThatDoesNotExistIsRefusedAtStart) {
  LevelFolder parent;
  replay::ReplayOptions options;
  options.assetsDir = parent.path() / "nonexistent";
  replay::Replay game(options);
  EXPECT_EQ(game.startError(),
            "the assets folder " + options.assetsDir->string() + " does not exist");
}

}  // namespace
}  // namespace slidelab::scenario
