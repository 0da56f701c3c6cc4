// Values no player types but a hand-edited or damaged data folder can hold: the game keeps
// running with the behaviour of an ordinary value, or refuses the value with a message, and
// never grows a file.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board_scenario.h"
#include "platform/services/backend_store.h"
#include "play_script.h"

namespace slidelab::scenario {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The board scene on a data folder whose preference file the test writes first, with the
// game's own levels unless the test writes its own.
class HostileData {
 public:
  // With empty prefs no preference file is made at all, which lets a test check that the game did
  // not create one.
  explicit HostileData(const std::string& prefs = "") {
    fs::create_directories(data());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // Start.
    if (!prefs.empty()) std::ofstream(prefsFile(), std::ios::binary) << prefs;
  }
  // Write level files before Start, which hands this folder to the game.
  LevelFolder& levels() { return levels_; }
  // Another file of the data folder, such as the remote configuration.
  void WriteData(const std::string& name, const std::string& text) {
    std::ofstream(data() / name, std::ios::binary) << text;
  }
  fs::path data() const { return root_.path() / "data"; }
  fs::path prefsFile() const { return data() / "prefs.json"; }
  // Parses what is on disk, not what the game holds in memory; throws if the file is missing or
  // incomplete.
  nlohmann::json Prefs() const { return nlohmann::json::parse(ReadFile(prefsFile())); }

  // Starts the game in the board scene (4) on both folders. To restart on the same data call Stop
  // first, because the new game is constructed before the assignment lets go of the old one.
  replay::Replay& Start(int level) {
    replay::ReplayOptions options;
    options.assetsDir = levels_.path();
    options.dataDir = data();
    options.scene = 4;
    options.level = level;
    game_ = std::make_unique<replay::Replay>(options);
    EXPECT_EQ(game_->startError(), "");
    return *game_;
  }
  // Needs a started game, as do Status and Logged.
  void Play(const std::string& script) { ::slidelab::scenario::PlayScript(*game_, script); }
  // Level 1-1 of the shipped levels in its two moves, the target.
  void Win11() { Play("frames 2\nswipe 5 6 left\nswipe 3 11 down\nframes 30"); }
  // Reads through the board entity, so it is for tests whose level gets built, not for those whose
  // level files are refused.
  BoardStatus::State Status() { return game_->contexts().game.boardEntity()->boardStatus().state; }
  bool Logged(engine::LogLevel level, std::string_view text) {
    return game_->log().Contains(level, text);
  }
  // Ends the game; its queued backend writes finish first.
  void Stop() { game_.reset(); }

 private:
  // Used just for its folder; the game's data lives in a subfolder of it.
  LevelFolder root_;
  LevelFolder levels_;
  // Declared last and so destroyed first: the game ends while both folders still exist.
  std::unique_ptr<replay::Replay> game_;
};

TEST(HostileValues, AnyConsentValueIsLeftAsItIsWhileTheGamePlaysAndSaves) {
  // Whole numbers just past 32 bits, at the lowest 64-bit value and at 2^64 - 1, then the other
  // JSON types. Each is pasted in unquoted, so "1" with its quotes is a string and 1.5 a fraction.
  for (const char* value : {"2", "-1", "2147483648", "-9223372036854775808", "18446744073709551615",
                            "1.5", "\"1\"", "true", "null", "[1]"}) {
    SCOPED_TRACE(value);
    HostileData folder(std::string(R"({"personalised_ads":)") + value + "}");
    folder.Start(101);
    folder.Win11();
    EXPECT_EQ(folder.Status(), BoardStatus::State::COMPLETED);
    const nlohmann::json prefs = folder.Prefs();
    // Compared as parsed values, because saving may lay the file out differently.
    EXPECT_EQ(prefs["personalised_ads"], nlohmann::json::parse(value));
    EXPECT_EQ(prefs["pref_game_save"], R"({"value":[{"move":2,"level":101,"isBestMoved":true}]})");
  }
}

TEST(HostileValues, AnAdsIntervalThatIsNoWholeNumberInRangeLeavesTheDefault) {
  struct Case {
    const char* value;
    const char* reads;  // the interval the game logs after the fetch
    bool refused;
  };
  // Any whole number that fits a signed 64-bit integer is taken, even a negative one.
  // 18446744073709551615 is 2^64 - 1 and too large, 1e400 exceeds a double, and "30" is a string;
  // these leave the default of 5.
  const Case cases[] = {
      {"-1", "-1", false},
      {"9223372036854775807", "9223372036854775807", false},
      {"-9223372036854775808", "-9223372036854775808", false},
      {"18446744073709551615", "5", true},
      {"1e400", "5", true},
      {"2.5", "5", true},
      {"\"NaN\"", "5", true},
      {"\"30\"", "5", true},
      {"true", "5", true},
      {"null", "5", true},
      {"[30]", "5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    HostileData folder;
    const std::string config = std::string(R"({"ads_reset_interval":)") + c.value + "}";
    folder.WriteData("remote_config.json", config);
    folder.Start(101);
    folder.Win11();
    EXPECT_EQ(folder.Status(), BoardStatus::State::COMPLETED);
    EXPECT_TRUE(folder.Logged(engine::LogLevel::Info,
                              std::string("Fetch Completed Check Reset > ") + c.reads));
    // The warning has to appear for the refused values and stay away for the accepted ones.
    EXPECT_EQ(folder.Logged(engine::LogLevel::Warning, "remote configuration"), c.refused);
    EXPECT_FALSE(folder.Logged(engine::LogLevel::Error, ""));
    // The game reads this file and must not rewrite it, even when it refuses the value.
    EXPECT_EQ(ReadFile(folder.data() / "remote_config.json"), config);
  }
}

TEST(HostileValues, AUserIdWithPathCharactersIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* userId;
    const char* refusal;  // empty: the score is written
  };
  // The id becomes one part of the path scores/<id>/LEVEL_1_1. An id of a/b would make that path
  // one level deeper, and the names . and .. have a meaning of their own in paths.
  const Case cases[] = {
      {"player-1", ""},
      {"../scores", "realtime database: refused a path with a '/' in '../scores'"},
      {"a/b", "realtime database: refused a path with a '/' in 'a/b'"},
      {"..", "realtime database: refused a path with the name '..'"},
      {".", "realtime database: refused a path with the name '.'"},
      {"line\nbreak", "realtime database: refused a path with a control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userId);
    HostileData folder;
    // Scores are sent to the database just when this switch is on; here it is the text "true", not
    // a JSON boolean.
    folder.WriteData("remote_config.json", R"({"realtime_db_enabled": "true"})");
    replay::Replay& game = folder.Start(101);
    // Set after the start, since the configuration exists only then, and before the win that
    // writes the score.
    game.contexts().config.gameConfig().value->userId(c.userId);
    folder.Win11();
    EXPECT_EQ(folder.Status(), BoardStatus::State::COMPLETED);
    const bool refused = *c.refusal != '\0';
    EXPECT_EQ(folder.Logged(engine::LogLevel::Error, c.refusal), refused);
    folder.Stop();

    // A second store reads the file independently of the game, which Stop has ended.
    auto store = services::MakeBackendStore();
    ASSERT_EQ(store->OpenReadOnly(folder.data() / services::BackendStore::kFileName),
              engine::DependencyStatus::Available);
    const auto values = store->Values("").value();
    if (refused) {
      EXPECT_TRUE(values.empty());
    } else {
      // One win gives exactly one entry, under the id as it was given.
      ASSERT_EQ(values.size(), 1u);
      EXPECT_EQ(values[0].path, std::string("scores/") + c.userId + "/LEVEL_1_1");
    }
  }
}

TEST(HostileValues, StoredRecordsOfUnknownLevelsOrNegativeMovesAreKeptAsTheyAre) {
  // A count below any win never goes up, and levels outside the catalogue are written back.
  const std::string stored = R"({"value":[{"move":-5,"level":101,"isBestMoved":false},)"
                             R"({"move":3,"level":999,"isBestMoved":true},)"
                             R"({"move":-2147483648,"level":-2147483648,"isBestMoved":true}]})";
  // The progress is JSON text held in a JSON string, so dump() escapes the inner quotes.
  HostileData folder(nlohmann::json{{"pref_game_save", stored}}.dump());
  folder.Start(101);
  folder.Win11();
  EXPECT_EQ(folder.Status(), BoardStatus::State::COMPLETED);
  // Winning in 2 moves does not beat the stored -5, so the record keeps its count and its false
  // flag. The comparison is of text, so order and spacing must survive as well.
  EXPECT_EQ(folder.Prefs()["pref_game_save"], stored);
  EXPECT_FALSE(folder.Logged(engine::LogLevel::Error, ""));
}

TEST(HostileValues, LevelFilesOfTenThousandLinesOrFieldsAreRefusedAtTheirLimit) {
  struct Case {
    const char* resource;
    std::string text;
    const char* message;
  };
  std::string lines;
  // Each line has the nine fields of a good row, so the number of lines is the one thing wrong.
  for (int i = 0; i < 10000; ++i) lines += "0 0 0 0 0 0 0 0 0\n";
  std::string fields = "1";
  for (int i = 1; i < 10000; ++i) fields += " 1";
  // The message names the first line past the limit, 17 of 10000, or the one line that has too
  // many fields.
  const Case cases[] = {
      {"Setup/101", lines, "Level file Setup/101, line 17: more than 16 lines"},
      {"Map/M1", lines, "Level file Map/M1, line 17: more than 16 lines"},
      {"Block/B1", fields, "Level file Block/B1, line 1: more than 9 fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    HostileData folder;
    folder.levels().Write(c.resource, c.text);
    replay::Replay& game = folder.Start(101);
    folder.Play("frames 3");
    EXPECT_TRUE(folder.Logged(engine::LogLevel::Error, c.message));
    // Two errors are expected: one for the file and one for the board that cannot be built from
    // it.
    EXPECT_TRUE(folder.Logged(engine::LogLevel::Error, "the board of level 1-1 is not built"));
    // The game goes on: the board scene and its buttons are there.
    EXPECT_NE(game.engine().FindByPath("Canvas/SafeArea/GameUiView/BtnReset"), nullptr);
    // Without a win there is nothing to save, so no preference file appears.
    EXPECT_FALSE(fs::exists(folder.prefsFile()));
  }
}

TEST(HostileValues, ANegativeTargetMakesEveryWinOneOverTheTarget) {
  HostileData folder;
  folder.levels().Write("Default/Score", "101=-3\n");
  replay::Replay& game = folder.Start(101);
  folder.Win11();
  // The target is taken as written. Two moves are more than -3, so the win is saved with
  // isBestMoved false and the BEST_MOVE window opens.
  EXPECT_EQ(game.contexts().gameScore.score().bestMove, -3);
  EXPECT_EQ(folder.Prefs()["pref_game_save"],
            R"({"value":[{"move":2,"level":101,"isBestMoved":false}]})");
  EXPECT_EQ(game.Dump()["popups"][0]["window"], "BEST_MOVE");
}

TEST(HostileValues, TenMegabyteValuesAreKeptOrReplacedWithoutGrowingTheFile) {
  const std::string big(10 * 1024 * 1024, 'x');
  {
    SCOPED_TRACE("beside the progress");
    HostileData folder(nlohmann::json{{"notes", big}}.dump(2));
    const auto before = fs::file_size(folder.prefsFile());
    folder.Start(101);
    folder.Win11();
    EXPECT_EQ(folder.Prefs()["notes"], big);
    // The new record has 53 characters, 61 with its eight quotes escaped, and fits with its key
    // into the 100 bytes allowed.
    EXPECT_LE(fs::file_size(folder.prefsFile()), before + 100);
  }
  {
    SCOPED_TRACE("as the progress");
    // Unreadable progress is kept aside once, under its own key, and a win starts afresh.
    HostileData folder(nlohmann::json{{"pref_game_save", big}}.dump());
    const auto before = fs::file_size(folder.prefsFile());
    folder.Start(101);
    // The first frame loads the progress and reports it, before any win could overwrite it.
    folder.Play("frames 1");
    EXPECT_TRUE(folder.Logged(engine::LogLevel::Error, "could not be read"));
    folder.Win11();
    const nlohmann::json prefs = folder.Prefs();
    EXPECT_EQ(prefs["pref_game_save"], R"({"value":[{"move":2,"level":101,"isBestMoved":true}]})");
    EXPECT_EQ(prefs["pref_game_save_unreadable"], big);
    // The limit leaves room for the fresh record and the longer key but not for a second copy of
    // the 10 MB, so the old text must have moved from one key to the other.
    EXPECT_LE(fs::file_size(folder.prefsFile()), before + 200);
  }
}

TEST(HostileValues, TheDumpQuotesBytesThatAreNotUtf8) {
  HostileData folder;
  // The byte 0xff does not occur in UTF-8, and the error message quotes the field it stands in.
  folder.levels().Write("Setup/101", "1 \xff 2\n");
  replay::Replay& game = folder.Start(101);
  folder.Play("frames 2");
  const std::string text = replay::Replay::FormatDump(game.Dump());
  // parse throws on text that is not valid JSON, so this line is itself a check that the bad byte
  // was replaced.
  const auto dump = nlohmann::json::parse(text);
  bool quoted = false;
  for (const auto& line : dump["log"]) {
    // The message also names the file and line, so the test searches for the part that quotes the
    // field, with U+FFFD in place of the byte.
    quoted |= line["text"].get<std::string>().find(
                  "field 2 is not a whole number: \"\xEF\xBF\xBD\"") != std::string::npos;
  }
  EXPECT_TRUE(quoted) << text;
}

}  // namespace
}  // namespace slidelab::scenario
