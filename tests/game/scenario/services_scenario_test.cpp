// The services through the headless replay with a data folder: what the game sends and
// stores is read back from the database file with the sqlite3 command line, as a player's
// own tools would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "made_level_play.h"
#include "platform/services/services_fixture.h"
#include "play_script.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "run_command.h"
#include "support/fake_game_server.h"

namespace slidelab::scenario {
namespace {

using ::testing::ElementsAre;

// The lines sqlite3 prints for one query on the file.
std::vector<std::string> Query(const std::filesystem::path& db, const std::string& sql) {
  // The SQL stands in double quotes for the shell, so it may hold single-quoted literals and the
  // || operator, but no double quote or dollar sign. The exit status is dropped: a failing query
  // is noticed because its error text takes the place of the expected rows.
  return RunCommand("sqlite3 -readonly '" + db.string() + "' \"" + sql + "\"").lines;
}

class ServicesScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // FAIL in SetUp is fatal, so the test body does not run. Without this check each query would
    // fail with a shell message instead of the cause.
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) {
      FAIL() << "the sqlite3 command line is missing (scripts/setup installs it)";
    }
  }

  std::unique_ptr<replay::Replay> Start(int scene, int level = 101) {
    replay::ReplayOptions options;
    options.dataDir = folder_.path();
    options.scene = scene;
    options.level = level;
    auto game = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game->startError(), "");
    return game;
  }
  // The database file holds an `events` table of another shape, as another program's.
  void MakeTablesOfAnotherProgram() {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "CREATE TABLE events(id INTEGER PRIMARY KEY, what TEXT)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
  static void Play(replay::Replay& game, const std::string& script) {
    ::slidelab::scenario::PlayScript(game, script);
  }

  ::servicestest::DataFolder folder_;
};

TEST_F(ServicesScenario, TheDaysExperimentSendsItsScoreUnderTheDaysName) {
  ::servicestest::WriteFile(folder_.path() / "remote_config.json",
                            R"({"realtime_db_enabled": "true"})");
  auto game = Start(1);
  Play(*game, "frames 3\n");
  const std::string userId = game->contexts().config.gameConfig().value->userId();
  ASSERT_FALSE(userId.empty());
  Play(*game, "frames 30\nclick Canvas/SafeArea/UiView/BtnDaily\nwait 1\n");
  ASSERT_NO_FATAL_FAILURE(SolveMadeLevel(*game));
  const int moves = game->contexts().game.generated().level.moves;
  game.reset();  // the queued writes finish
  // The replay's calendar stands at 2027-01-04.
  EXPECT_THAT(Query(folder_.db(), "SELECT path || ' ' || value FROM realtime"),
              ElementsAre("scores/" + userId + "/daily-2027-01-04 " + std::to_string(moves)));
}

// Follows one win from the running game to the file: the menu signs in, two swipes solve the
// board, the replay is destroyed, and only then do sqlite3 and the stats program read the
// database.
TEST_F(ServicesScenario, PlayingLevel1_1LeavesItsEventsAndItsScoreInTheDatabase) {
  ::servicestest::WriteFile(folder_.path() / "remote_config.json",
                            R"({"realtime_db_enabled": "true"})");
  auto game = Start(1);
  Play(*game, "frames 3\n");  // the menu's check and sign-in
  const std::string userId = game->contexts().config.gameConfig().value->userId();
  ASSERT_EQ(userId.size(), 28u);
  // On to the board, as the level book does.
  game->contexts().scene.ReplaceScene(SceneType::GAME);
  Play(*game, "frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30\n");
  // Taken while the replay still exists; below, the stored events must match this list in content
  // and order.
  const auto sent = game->Dump()["events"].get<std::vector<std::string>>();
  game.reset();  // the queued writes finish

  const auto db = folder_.db();
  EXPECT_THAT(Query(db, "SELECT name FROM events ORDER BY id"),
              ElementsAre("fireb_dependencies_passed", "firebase_remote_config_fetch_completed",
                          "board_started", "playing_board_1-1",
                          "firebase_remote_config_fetch_completed", "score"));
  EXPECT_EQ(Query(db, "SELECT name FROM events ORDER BY id"), sent);
  EXPECT_THAT(Query(db, "SELECT value FROM identity WHERE key = 'anonymous_user_id'"),
              ElementsAre(userId));
  // Path and value are joined in SQL so that each row prints as one string without a column
  // separator. The value 2 is the number of swipes played above.
  EXPECT_THAT(Query(db, "SELECT path || ' ' || value FROM realtime"),
              ElementsAre("scores/" + userId + "/LEVEL_1_1 2"));
  EXPECT_THAT(Query(db, "PRAGMA journal_mode"), ElementsAre("wal"));

  // The player's window into it.
  const Output stats = RunCommand(std::string(SLIDELAB_PROGRAM) + " stats --json --data-dir '" +
                                  folder_.path().string() + "'");
  // Must hold before parsing: an error message would make the JSON parser throw and hide the
  // cause. The parsed text includes standard error, so stats may print nothing there either.
  ASSERT_EQ(stats.status, 0) << Joined(stats.lines);
  const auto json = nlohmann::json::parse(Joined(stats.lines));
  EXPECT_EQ(json["progress"],
            nlohmann::json::parse(R"([{"level":"1-1","moves":2,"metTarget":true}])"));
  EXPECT_EQ(json["events"][0],
            nlohmann::json::parse(R"({"name":"fireb_dependencies_passed","count":1})"));
  // stats groups the six stored events by name into five entries, and the configuration fetch is
  // the only one that occurs twice.
  EXPECT_EQ(json["events"][1]["count"], 2);  // both scenes fetched the configuration
  EXPECT_EQ(json["scores"], nlohmann::json::parse(R"([{"user":")" + userId +
                                                  R"(","level":"LEVEL_1_1","moves":2}])"));
  const Output table = RunCommand(std::string(SLIDELAB_PROGRAM) + " stats --data-dir '" +
                                  folder_.path().string() + "'");
  // Contains compares whole lines, so the padding between name and count is part of the check.
  EXPECT_THAT(table.lines, ::testing::Contains("  score                                  1"));
  // Without a data folder argument the command must end with status 2.
  EXPECT_EQ(RunCommand(std::string(SLIDELAB_PROGRAM) + " stats").status, 2);
}

TEST_F(ServicesScenario, WithAServerTheWinIsSentAndTheResultWindowTellsTheStanding) {
  struct Case {
    bool serverUp;
    const char* standing;  // the line under the figures
  };
  for (const Case c : {Case{true, "2 moves: 50 % of players needed more"}, Case{false, ""}}) {
    SCOPED_TRACE(c.serverUp ? "the server answers" : "the server is down");
    ::servicestest::DataFolder folder;
    fakeserver::FakeGameServer server;
    for (int moves : {5, 7, 2}) server.AddOtherScore("LEVEL_1_1", moves);
    if (!c.serverUp) server.Stop();
    replay::ReplayOptions options;
    options.dataDir = folder.path();
    options.scene = 1;
    options.level = 101;
    options.server = server.url();
    auto game = std::make_unique<replay::Replay>(options);
    ASSERT_EQ(game->startError(), "");
    Play(*game, "frames 3\n");  // the menu's check and sign-in
    game->contexts().scene.ReplaceScene(SceneType::GAME);
    Play(*game, "frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30\n");
    std::optional<std::string> line;
    const auto dump = game->Dump();
    for (const auto& entry : dump["ui"]) {
      const std::string path = entry["path"];
      if (path.size() >= 12 && path.substr(path.size() - 12) == "/TxtStanding")
        line = entry["text"];
    }
    EXPECT_EQ(line, c.standing);
    const auto sent = dump["events"].get<std::vector<std::string>>();
    game.reset();
    if (c.serverUp) {
      EXPECT_EQ(server.eventNames(), sent) << "every event, in order";
      EXPECT_EQ(server.lastScore("LEVEL_1_1"), 2);
    }
  }
}

TEST_F(ServicesScenario, WithAServerTheDaysExperimentHasItsStandingAndTheEndlessLabNone) {
  struct Case {
    const char* button;
    bool standing;  // the day's is everyone's; the endless lab's levels are the player's own
  };
  for (const Case c : {Case{"BtnDaily", true}, Case{"BtnEndlessEasy", false}}) {
    SCOPED_TRACE(c.button);
    ::servicestest::DataFolder folder;
    fakeserver::FakeGameServer server;
    // The replay's calendar stands at 2027-01-04.
    for (int k = 0; k < 3; ++k) server.AddOtherScore("daily-2027-01-04", 99);
    replay::ReplayOptions options;
    options.dataDir = folder.path();
    options.scene = 1;
    options.server = server.url();
    auto game = std::make_unique<replay::Replay>(options);
    ASSERT_EQ(game->startError(), "");
    Play(*game, std::string("frames 30\nclick Canvas/SafeArea/UiView/") + c.button + "\nwait 1\n");
    ASSERT_NO_FATAL_FAILURE(SolveMadeLevel(*game));
    const int moves = game->contexts().game.generated().level.moves;
    Play(*game, "frames 30\n");
    std::optional<std::string> line;
    const auto dump = game->Dump();
    for (const auto& entry : dump["ui"]) {
      const std::string path = entry["path"];
      if (path.ends_with("/TxtStanding")) line = entry["text"];
    }
    game.reset();
    if (c.standing) {
      EXPECT_EQ(line, std::to_string(moves) + " moves: 75 % of players needed more");
      EXPECT_EQ(server.lastScore("daily-2027-01-04"), moves);
    } else {
      EXPECT_EQ(line.value_or(""), "");
    }
  }
}

TEST_F(ServicesScenario, WithADatabaseFileThatIsNoDatabaseTheGamePlaysOnWithoutServices) {
  // Begins like the real file header, "SQLite format 3", but differs at the digit, so a check of
  // the first words alone would take it for a database.
  const std::string notes = "SQLite format 2, or so I thought\n";
  ::servicestest::WriteFile(folder_.db(), notes);
  auto game = Start(1);
  Play(*game, "frames 3\n");
  EXPECT_TRUE(game->log().Contains(
      engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableInvalid"));
  EXPECT_EQ(game->contexts().config.gameConfig().value->userId(), "") << "no sign-in";
  game->contexts().scene.ReplaceScene(SceneType::GAME);
  Play(*game, "frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30\n");
  const auto dump = game->Dump();
  EXPECT_EQ(dump["boardStatus"], "COMPLETED");
  EXPECT_EQ(dump["events"].front(), "fireb_dependencies_failed");
  // The file is read only after the replay is gone, so a write made during shutdown would be
  // caught too.
  game.reset();
  EXPECT_EQ(::servicestest::ReadFile(folder_.db()), notes);
}

TEST_F(ServicesScenario, WithTablesOfAnotherProgramTheMenuReportsTheServicesUnavailable) {
  ASSERT_NO_FATAL_FAILURE(MakeTablesOfAnotherProgram());
  const std::string before = ::servicestest::ReadFile(folder_.db());
  auto game = Start(1);
  Play(*game, "frames 3\n");
  EXPECT_TRUE(game->log().Contains(
      engine::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableInvalid"));
  EXPECT_EQ(game->Dump()["events"].front(), "fireb_dependencies_failed");
  game.reset();
  EXPECT_EQ(::servicestest::ReadFile(folder_.db()), before);
}

TEST_F(ServicesScenario, ServicesInMemoryLeaveNoDatabaseButThePreferencesStillSave) {
  // Filled in here because Start has no parameter for servicesInMemory. The data folder is still
  // set, so the missing database can only come from that option, while prefs.json lands in the
  // same folder.
  replay::ReplayOptions options;
  options.dataDir = folder_.path();
  options.servicesInMemory = true;
  options.scene = 4;
  options.level = 101;
  auto game = std::make_unique<replay::Replay>(options);
  ASSERT_EQ(game->startError(), "");
  Play(*game, "frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30\n");
  const auto dump = game->Dump();
  EXPECT_EQ(dump["boardStatus"], "COMPLETED");
  EXPECT_THAT(dump["events"].get<std::vector<std::string>>(), ::testing::Contains("score"));
  game.reset();
  EXPECT_FALSE(std::filesystem::exists(folder_.db()));
  EXPECT_THAT(::servicestest::ReadFile(folder_.path() / "prefs.json"),
              ::testing::HasSubstr("pref_game_save"));
}

TEST_F(ServicesScenario, FeedbackTypedInThePauseWindowIsKeptWithItsLabel) {
  auto game = Start(4);
  Play(*game,
       "frames 2\n"
       "click Canvas/SafeArea/GameUiView/BtnPause\n"
       "frames 30\n"
       "click PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback\n"
       "wait 1\n"
       "type Lovely levels, more please\n"
       "type \b\b\b\b\b\b\b please!\n"
       "click FeedbackWidget/BtnSend\n"
       "frames 1\n"
       "click FeedbackWidget/BtnDone\n"
       "frames 1\n");
  EXPECT_EQ(game->engine().FindByPath("FeedbackWidget"), nullptr);
  game.reset();
  EXPECT_THAT(Query(folder_.db(), "SELECT message || ' ' || labels FROM feedback"),
              ElementsAre("Lovely levels, more please! [\"android\"]"));
}

TEST_F(ServicesScenario, TheLevelBookSettingsWindowRatesAndOpensTheFeedbackWidget) {
  auto game = Start(3);
  Play(*game,
       "frames 2\n"
       "click Canvas/SafeArea/GameLevelUiView/BtnSetting\n"
       "frames 30\n"
       "click PopupCanvas/PopupMain/PopupSetting/Panel/BtnRateGame\n"
       "frames 1\n"
       "click RatePrompt/BtnRate\n"
       "frames 1\n");
  EXPECT_THAT(game->Dump()["urls"].get<std::vector<std::string>>(),
              ElementsAre("https://play.google.com/store/apps/details?id=app.slidelab"));
  EXPECT_NE(game->engine().FindByPath("PopupCanvas/PopupMain/PopupSetting"), nullptr)
      << "the settings window stays open";
  // The two waits enclose the half-second delay: after 0.45 seconds the widget must be absent, and
  // after 0.1 more, 0.55 in all, it must be there.
  Play(*game, "click PopupCanvas/PopupMain/PopupSetting/Panel/BtnFeedback\nwait 0.45\n");
  EXPECT_EQ(game->engine().FindByPath("FeedbackWidget"), nullptr) << "half a second later";
  Play(*game, "wait 0.1\n");
  EXPECT_NE(game->engine().FindByPath("FeedbackWidget"), nullptr);
}

TEST_F(ServicesScenario, ThePrivacyAddressOpensThroughThePlatformAndIsInTheDump) {
  auto game = Start(0);
  Play(*game,
       "frames 2\nclick Canvas/SafeArea/PopupEuropeConsent/Root/Panel/BtnPrivacy\nframes 1\n");
  EXPECT_THAT(game->Dump()["urls"].get<std::vector<std::string>>(),
              ElementsAre("https://slidelab.app/terms"));
}

// --- slidelab stats on what a database can hold ------------------------------------------

class StatsScenario : public ServicesScenario {
 protected:
  Output Stats(const std::string& options = "") {
    return RunCommand(std::string(SLIDELAB_PROGRAM) + " stats " + options + " --data-dir '" +
                      folder_.path().string() + "'");
  }
};

TEST_F(StatsScenario, TextsThatAreNotUtf8OrHoldControlsAreShownReplacedAndEscaped) {
  {
    services::SqliteStore store;
    ASSERT_EQ(store.Open(folder_.db()), engine::DependencyStatus::Available);
    ASSERT_TRUE(store.AddEvent("bad\xff", 1, "s"));
    ASSERT_TRUE(
        store.SetValue("scores/us\xc2\x85"
                       "er/LEVEL\\1",
                       3));
    ASSERT_TRUE(store.AddFeedback("line\x1b[2J\xfe", "[\"andr\xffoid\"]", 1));
    ASSERT_TRUE(store.AddFeedback("odd labels", "not a list", 2));
  }
  const Output json = Stats("--json");
  ASSERT_EQ(json.status, 0) << Joined(json.lines);
  const auto all = nlohmann::json::parse(Joined(json.lines));
  EXPECT_EQ(all["events"], nlohmann::json::parse(R"([{"name":"bad\ufffd","count":1}])"));
  EXPECT_EQ(all["scores"],
            nlohmann::json::parse(R"([{"user":"us\u0085er","level":"LEVEL\\1","moves":3}])"));
  EXPECT_EQ(all["feedback"], nlohmann::json::parse(R"([
      {"message":"line\u001b[2J\ufffd","labels":["andr\ufffdoid"]},
      {"message":"odd labels","labels":"not a list"}])"));

  const Output table = Stats();
  ASSERT_EQ(table.status, 0) << Joined(table.lines);
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_THAT(table.lines, ::testing::Contains("  bad" + fffd + " 1"));
  EXPECT_THAT(table.lines, ::testing::Contains("  us\\u0085er LEVEL\\\\1 3"));
  EXPECT_THAT(table.lines,
              ::testing::Contains("  line\\u001b[2J" + fffd + " \"andr" + fffd + "oid\""));
  EXPECT_THAT(table.lines, ::testing::Contains("  odd labels       not a list"));
}

TEST_F(StatsScenario, TablesThatCannotBeReadAreAnErrorNotShownAsEmpty) {
  ASSERT_NO_FATAL_FAILURE(MakeTablesOfAnotherProgram());
  for (const char* options : {"", "--json"}) {
    SCOPED_TRACE(options);
    const Output out = Stats(options);
    EXPECT_EQ(out.status, 1);
    EXPECT_THAT(out.lines, ::testing::IsSupersetOf(
                               {"slidelab stats: slidelab.db: the events cannot be read: no such "
                                "column: name",
                                "slidelab stats: slidelab.db: the online scores cannot be read: no "
                                "such table: realtime",
                                "slidelab stats: slidelab.db: the feedback messages cannot be "
                                "read: no such table: feedback"}));
  }
}

TEST_F(StatsScenario, AWriteAheadLogDatabaseOnReadOnlyMediaIsRead) {
  {
    services::SqliteStore store;
    ASSERT_EQ(store.Open(folder_.db()), engine::DependencyStatus::Available);
    ASSERT_TRUE(store.AddEvent("score", 1, "s"));
  }
  ::servicestest::ReadOnly media(folder_.path());
  if (!media.holds()) GTEST_SKIP() << "no way here to keep this user from writing a folder";
  const Output out = Stats("--json");
  ASSERT_EQ(out.status, 0) << Joined(out.lines);
  EXPECT_EQ(nlohmann::json::parse(Joined(out.lines))["events"],
            nlohmann::json::parse(R"([{"name":"score","count":1}])"));
}

}  // namespace
}  // namespace slidelab::scenario
