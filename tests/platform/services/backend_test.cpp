/*
 * Runs the embedded backend's sign-in, analytics, realtime database and remote configuration
 * against real SQLite and JSON files. Calls hand work to the backend's worker, and their callbacks
 * wait for an engine frame, so a test drains the worker and steps the engine, or calls Settle,
 * before it looks at results. What was stored is then read through a separate Reader. Tests of bad
 * files prepare the folder before Start, often through a second SQLite connection that plays
 * another program. Tests of refused writes limit the size of the running backend's database
 * instead.
 */
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services_fixture.h"

namespace servicestest {
namespace {

using engine::DependencyStatus;
using engine::LogLevel;
using std::chrono::seconds;

TEST_F(BackendTest, CompletionsFromTheWorkerRunOnlyInALaterFrame) {
  auto& backend = Start();
  std::vector<std::string> seen;
  backend.dependencies().CheckAndFixDependenciesAsync(
      [&](DependencyStatus status) { seen.push_back(std::string(engine::ToString(status))); });
  backend.auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) {
    seen.push_back(r.outcome == engine::SignInResult::Outcome::Succeeded ? "signed in" : r.message);
  });
  // Waits for the worker without running a frame. If callbacks ran on the worker's thread, `seen`
  // would already be filled here.
  backend.Drain();
  EXPECT_TRUE(seen.empty()) << "the worker is done, but its answers wait for the frame";
  engine_.Step(1.0f / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"Available", "signed in"}));
}

TEST_F(BackendTest, EventsAreRowsInOrderAndTheDatabaseIsInWriteAheadLogging) {
  auto& backend = Start();
  for (const char* name : {"board_started", "playing_board_1-1", "score"}) {
    backend.analytics().LogEvent(name);
  }
  Settle();
  EXPECT_EQ(Reader()->EventNames().value(),
            (std::vector<std::string>{"board_started", "playing_board_1-1", "score"}));
  // The reader is kept in a variable declared before the statement, so that its connection
  // outlives the statement that uses it. Write-ahead logging is recorded in the database file,
  // which is why a second connection can see the mode.
  auto reader = Reader();
  services::Statement mode(reader->database(), "PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal");
}

TEST_F(BackendTest, TheAnonymousUserIdIsMadeOnceAndKept) {
  std::string first, second;
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { first = r.userId; });
  Settle();
  // The first backend is gone before the second starts, so an equal id can only have come from the
  // file and not from memory.
  backend_.reset();
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { second = r.userId; });
  Settle();
  EXPECT_EQ(first.size(), 28u);
  EXPECT_EQ(first, second);
  // An empty answer means no objection: the id can stand as one segment of a path such as
  // scores/<id>/LEVEL_1_1.
  EXPECT_TRUE(engine::RealtimeDatabase::CheckPathSegment(first).empty());
}

TEST_F(BackendTest, ALaterValueOverwritesTheStoredOne) {
  auto& db = Start().database();
  auto at = db.RootReference().Child("scores").Child("player").Child("LEVEL_1_1");
  at.SetValueAsync(9);
  Settle();
  EXPECT_EQ(Reader()->Values("scores/").value().at(0).value, 9);
  at.SetValueAsync(12);
  // Settled between the two values, so that 9 is seen in the file before 12 replaces it. A single
  // row afterwards shows that the path is the key, and that no second row was added.
  Settle();
  const auto values = Reader()->Values("scores/").value();
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].path, "scores/player/LEVEL_1_1");
  EXPECT_EQ(values[0].value, 12);
}

TEST_F(BackendTest, APathThatWouldNotNameOnePlaceIsRefusedAndNothingIsWritten) {
  auto& db = Start().database();
  const std::vector<std::string> ids = {"", ".", "..", "a/b", "/", "ab\x01", "a\nb", "x\x7f"};
  for (const std::string& id : ids) {
    // Cleared for each id, so the count of one error belongs to this id alone.
    log_->Clear();
    db.RootReference().Child("scores").Child(id).Child("LEVEL_1_1").SetValueAsync(3);
    EXPECT_EQ(log_->Count(LogLevel::Error), 1) << "id '" << id << "'";
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "realtime database: refused a path with"));
  }
  log_->Clear();
  db.RootReference().Child("scores").Child("a/\x1b[2J").Child("L").SetValueAsync(3);
  EXPECT_TRUE(log_->Contains(LogLevel::Error, "with a '/' in 'a/\\u001b[2J'")) << "shown escaped";
  db.RootReference().SetValueAsync(1);  // the root itself
  Settle();
  EXPECT_TRUE(Reader()->Values("").value().empty());
  // Names that merely look odd are plain names.
  db.RootReference().Child("scores").Child("a.b%_ü").Child("LEVEL_1_1").SetValueAsync(4);
  Settle();
  EXPECT_EQ(Reader()->Values("scores/").value().size(), 1u);
}

// --- Files that are not what they should be ---------------------------------------------

class BadFileTest : public BackendTest {
 protected:
  void ExpectUnavailable(DependencyStatus want);
};

// Starts a backend on the file the test prepared and checks that both answers tell of the failure:
// the status by its kind, the sign-in by its message. `got` begins as Available, which no caller
// wants, so a callback that never ran fails the check too.
void BadFileTest::ExpectUnavailable(DependencyStatus want) {
  auto& backend = Start();
  DependencyStatus got = DependencyStatus::Available;
  std::string signIn;
  backend.dependencies().CheckAndFixDependenciesAsync([&](DependencyStatus s) { got = s; });
  backend.auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { signIn = r.message; });
  // Writes are asked for as well, though there is no database to take them. The callers compare
  // the file afterwards to see that none of it got in.
  backend.analytics().LogEvent("score");
  backend.database().RootReference().Child("scores").Child("id").Child("L").SetValueAsync(1);
  backend.Drain();
  engine_.Step(1.0f / 60);
  EXPECT_EQ(got, want) << engine::ToString(got);
  EXPECT_NE(signIn.find("the backend database is unavailable"), std::string::npos) << signIn;
}

TEST_F(BadFileTest, AFileThatIsNoDatabaseIsReportedAndLeftAsItIs) {
  const std::string text = "my notes, not a database\n";
  WriteFile(folder_.db(), text);
  ExpectUnavailable(DependencyStatus::UnavailableInvalid);
  // The backend's connection is closed first, so that anything it would write on closing is part
  // of the comparison.
  backend_.reset();
  EXPECT_EQ(ReadFile(folder_.db()), text);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "slidelab.db-wal"));
}

TEST_F(BadFileTest, ADatabaseLockedByAnotherProgramIsReportedAndKept) {
  // Another program's connection holding the file exclusively.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
  // In exclusive locking mode SQLite keeps the file lock after the transaction ends, until the
  // connection closes. The mode alone takes no lock; the writes after it do.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE theirs(x);"
                         " INSERT INTO theirs VALUES(42);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ExpectUnavailable(DependencyStatus::UnavailableLocked);
  backend_.reset();
  // Gives up the lock, without which the reader below could not open the table.
  sqlite3_close(other);
  auto reader = Reader();
  services::Statement theirs(reader->database(), "SELECT x FROM theirs");
  ASSERT_TRUE(theirs.Step());
  EXPECT_EQ(theirs.Int(0), 42);
}

TEST_F(BadFileTest, AReadOnlyFolderIsReported) {
  std::filesystem::permissions(
      folder_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // The superuser may write whatever the permission bits say, and then there is no failure to
  // test.
  if (::access(folder_.path().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "this user may write to read-only folders";
  }
  ExpectUnavailable(DependencyStatus::UnavailablePermission);
}

// Runs SQL on a connection of another program to the file; fails the test on an error.
void OtherProgram(sqlite3* db, const char* sql) {
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK)
      << (message ? message : "");
  // SQLite allocates the message, so it goes back to SQLite's own free, which accepts the null
  // left on success.
  sqlite3_free(message);
}

// The game's database as an earlier start left it.
void MakeGameDatabase(const std::filesystem::path& file) {
  // A local store, so its connection closes on return and leaves just the file with the game's
  // tables.
  services::SqliteStore made;
  ASSERT_EQ(made.Open(file), DependencyStatus::Available);
}

TEST_F(BadFileTest, ADatabaseFileThatCanOnlyBeReadIsReported) {
  MakeGameDatabase(folder_.db());
  // Named, so that it lasts until the test ends and the file stays read-only while the backend
  // tries to open it.
  ReadOnly readOnly(folder_.db());
  if (!readOnly.holds()) GTEST_SKIP() << "no way here to keep this user from writing a file";
  ExpectUnavailable(DependencyStatus::UnavailablePermission);
  EXPECT_TRUE(
      log_->Contains(LogLevel::Warning, "backend database: the file can be read but not written"));
}

TEST_F(BadFileTest, TablesOfAnotherProgramOrAnOlderGameAreReportedAndLeftAsTheyAre) {
  // Each schema reuses one of the game's table names with a shape that does not fit. The second
  // events table lacks the session column; feedback has a rating that may not be null and has no
  // default, so an insert that leaves it out fails; identity has its key and value columns but is
  // a view, which takes no plain insert.
  const char* schemas[] = {
      "CREATE TABLE events(id INTEGER PRIMARY KEY, what TEXT)",
      "CREATE TABLE events(id INTEGER PRIMARY KEY, name TEXT NOT NULL, time REAL NOT NULL)",
      "CREATE TABLE realtime(path TEXT, value INTEGER)",
      "CREATE TABLE feedback(id INTEGER PRIMARY KEY, message TEXT, labels TEXT, time REAL,"
      " rating INTEGER NOT NULL)",
      "CREATE VIEW identity AS SELECT 'k' AS key, 'v' AS value",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    backend_.reset();
    log_->Clear();
    std::filesystem::remove(folder_.db());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
    OtherProgram(other, schema);
    sqlite3_close(other);
    // Read once the other connection is closed and before the backend starts, so a difference
    // later is the backend's doing.
    const std::string before = ReadFile(folder_.db());

    ExpectUnavailable(DependencyStatus::UnavailableInvalid);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "the tables there are not this game's"));
    backend_.reset();
    EXPECT_EQ(ReadFile(folder_.db()), before) << "no table added, no journal mode changed";
  }
}

TEST_F(BadFileTest, AWriteLockThatAnotherProgramKeepsIsReported) {
  MakeGameDatabase(folder_.db());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once and holds it until the COMMIT below. Readers are
  // still let in, so the file looks sound and only writing fails.
  OtherProgram(other,
               "BEGIN IMMEDIATE; INSERT INTO events(name, time, session) VALUES('theirs', 0, 'x')");
  ExpectUnavailable(DependencyStatus::UnavailableLocked);
  // The backend ends while the lock is still held. Its "score" event therefore has no chance to
  // slip in after the COMMIT, and "theirs" stays the only row.
  backend_.reset();
  OtherProgram(other, "COMMIT");
  sqlite3_close(other);
  EXPECT_EQ(Reader()->EventNames().value(), std::vector<std::string>{"theirs"});
}

TEST_F(BackendTest, ALockThatAnotherGameHoldsBrieflyIsWaitedFor) {
  MakeGameDatabase(folder_.db());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
  OtherProgram(other,
               "BEGIN IMMEDIATE; INSERT INTO events(name, time, session)"
               " VALUES('the other game', 0, 'x')");
  // Lets go of the lock half a second later, while the backend is waiting for it. The main thread
  // leaves the connection alone until the join, as both would otherwise use it at once.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    OtherProgram(other, "COMMIT");
  });
  auto& backend = Start();
  DependencyStatus status = DependencyStatus::UnavailableOther;
  backend.dependencies().CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
  backend.analytics().LogEvent("score");
  Settle();
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(status, DependencyStatus::Available) << engine::ToString(status);
  // The other game's row was inserted under the lock, so it comes before the event that had to
  // wait.
  EXPECT_EQ(Reader()->EventNames().value(), (std::vector<std::string>{"the other game", "score"}));
}

TEST_F(BackendTest, TwoGamesStartingTogetherOnOneFolderBothGetServicesAsOnePlayer) {
  // A second backend on the same folder, posting its completions to the same engine, so one frame
  // can answer for both.
  services::EmbeddedBackend other(
      folder_.path(), engine_.log(),
      [this](std::function<void()> task) { engine_.Post(std::move(task)); });
  auto& backend = Start();
  std::vector<DependencyStatus> statuses;
  std::vector<std::string> ids;
  for (services::EmbeddedBackend* game : {&backend, &other}) {
    game->dependencies().CheckAndFixDependenciesAsync(
        [&](DependencyStatus s) { statuses.push_back(s); });
    game->auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) {
      // A failed sign-in puts its message in place of the id, so the checks below show the reason.
      ids.push_back(r.userId.empty() ? r.message : r.userId);
    });
    game->analytics().LogEvent("score");
  }
  // Settle knows nothing of this local backend, so its worker is drained by hand before the frame
  // that runs the callbacks.
  other.Drain();
  Settle();
  EXPECT_EQ(statuses, (std::vector<DependencyStatus>(2, DependencyStatus::Available)));
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], ids[1]);
  EXPECT_EQ(ids[0].size(), 28u) << ids[0];
  EXPECT_EQ(Reader()->EventNames().value(), (std::vector<std::string>{"score", "score"}));
}

// Reads no user id the first time it is asked, as when another game on the same folder
// stores its own just after this one looked.
class OvertakenStore final : public services::SqliteStore {
 public:
  explicit OvertakenStore(std::filesystem::path file) : file_(std::move(file)) {}
  std::optional<std::string> UserId() override {
    // The exchange yields true on the first call only, and clears the flag. Later calls read the
    // real table and find the row inserted below.
    if (!std::exchange(first_, false)) return SqliteStore::UserId();
    sqlite3* other = nullptr;
    EXPECT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    OtherProgram(other,
                 "INSERT INTO identity(key, value) VALUES('anonymous_user_id', 'the other game')");
    sqlite3_close(other);
    // The answer as it was before the insert. The backend goes on to make an id of its own and
    // meets the one already stored.
    return std::nullopt;
  }

 private:
  std::filesystem::path file_;
  bool first_ = true;
};

TEST_F(BackendTest, ASignInOvertakenByAnotherGameTakesTheIdThatGameMade) {
  auto& backend = Start(std::make_unique<OvertakenStore>(folder_.db()));
  engine::SignInResult result;
  backend.auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { result = r; });
  Settle();
  EXPECT_EQ(result.outcome, engine::SignInResult::Outcome::Succeeded) << result.message;
  EXPECT_EQ(result.userId, "the other game");
}

// --- Writes the database refuses later ----------------------------------------------------

class RefusedWritesTest : public BackendTest {
 protected:
  RefusedWritesTest() {
    auto store = std::make_unique<services::SqliteStore>();
    // Taken before the store is moved into the backend. The pointer stays good while that backend
    // lives, and is not to be used after backend_.reset().
    database_ = &store->database();
    Start(std::move(store)).analytics().LogEvent("before");
    Settle();
  }
  // The disk is full: the file may not grow by one page, and fillers take the room left in
  // its last page until one is refused. Only while the worker is idle. `written_` is what
  // the database holds then, and the refused filler after it.
  void FillTheDisk() {
    // SQLite applies max_page_count per connection, so the limit is set on the backend's own
    // connection; set on another one it would not hold the worker back.
    services::Statement pages(*database_, "PRAGMA page_count");
    ASSERT_TRUE(pages.Step());
    const std::string limit = "PRAGMA max_page_count=" + std::to_string(pages.Int(0));
    ASSERT_TRUE(database_->Exec(limit.c_str()));
    // Settling after each filler shows whether it was refused before the next is sent, so exactly
    // one is refused. With pages of 4096 bytes about four fillers fill one, far fewer than the 100
    // allowed.
    for (int i = 0; i < 100 && log_->Count(LogLevel::Error) == 0; ++i) {
      backend_->analytics().LogEvent(Event(i, "filler"));
      Settle();
    }
    ASSERT_EQ(log_->Count(LogLevel::Error), 1);
    written_ = Reader()->EventNames().value();
    // The list starts with "before", so its size less one is the number of the next filler. With
    // "before", filler0 and filler1 stored, the size is 3 and the refused one is filler2.
    written_.push_back(Event(written_.size() - 1, "filler"));
  }
  void FreeTheDisk() { ASSERT_TRUE(database_->Exec("PRAGMA max_page_count=1073741823")); }
  // Long enough that a few fill a page.
  static std::string Event(std::size_t i, const std::string& kind = "e") {
    return kind + std::to_string(i) + std::string(900, '.');
  }

  services::SqliteDatabase* database_ = nullptr;
  std::vector<std::string> written_;
};

TEST_F(RefusedWritesTest, AreLoggedOnceKeptInOrderAndWrittenWhenTheDatabaseTakesThemAgain) {
  FillTheDisk();
  EXPECT_TRUE(log_->Contains(LogLevel::Error,
                             "backend database: slidelab.db refused a write (database or disk is "
                             "full); what it refuses is kept to be written again"));
  // Leaves out the refused filler at the end of `written_`, which is not in the file yet.
  const std::size_t stored = written_.size() - 1;
  std::vector<std::string> want = written_;
  for (std::size_t i = 0; i < 20; ++i) {
    want.push_back(Event(i));
    backend_->analytics().LogEvent(want.back());
    Settle();
  }
  backend_->database().RootReference().Child("scores").Child("id").Child("L").SetValueAsync(7);
  backend_->SaveFeedback("kept", {"android"});
  Settle();
  EXPECT_EQ(log_->Count(LogLevel::Error), 1);
  // Nothing has passed the refused filler, not even the short score, which might have fitted into
  // the room left.
  EXPECT_EQ(Reader()->EventNames().value().size(), stored);
  EXPECT_TRUE(Reader()->Values("scores/").value().empty());

  FreeTheDisk();
  want.push_back("after");
  backend_->analytics().LogEvent("after");
  Settle();
  EXPECT_EQ(Reader()->EventNames().value(), want);
  EXPECT_EQ(Reader()->Values("scores/").value(),
            (std::vector<services::BackendStore::Value>{{"scores/id/L", 7}}));
  EXPECT_EQ(Reader()->FeedbackMessages().value().size(), 1u);
  // The count takes in the refused filler, the 20 events and "after", which is want.size() -
  // stored = 22, and then the score and the feedback: 24.
  EXPECT_TRUE(log_->Contains(LogLevel::Info, "backend database: the writes kept are written (" +
                                                 std::to_string(want.size() - stored + 2) + ")"));
  EXPECT_EQ(log_->Count(LogLevel::Error), 1);
}

TEST_F(RefusedWritesTest, AtMostSoManyWaitAndTheOldestGoFirst) {
  FillTheDisk();
  const std::size_t stored = written_.size() - 1;
  // With the refused filler, two more than the most that may wait.
  const std::size_t max = services::EmbeddedBackend::kMaxUnwritten;
  // Runs up to and including max, which makes max + 1 events behind the filler that already waits.
  for (std::size_t i = 0; i <= max; ++i) backend_->analytics().LogEvent(Event(i));
  Settle();
  // Two writes were dropped, but the warning comes once.
  EXPECT_EQ(log_->Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log_->Contains(
      LogLevel::Warning, "backend database: more than 4096 writes wait; the oldest are dropped"));
  FreeTheDisk();
  backend_->analytics().LogEvent("after");
  Settle();
  const auto names = Reader()->EventNames().value();
  // Event(1) to Event(max) are left, which is max rows, and "after" adds one more to those stored
  // before.
  ASSERT_EQ(names.size(), stored + max + 1);
  EXPECT_EQ(names[stored], Event(1)) << "the filler and the first went";
  EXPECT_EQ(names[names.size() - 2], Event(max));
  EXPECT_EQ(names.back(), "after");
}

TEST_F(RefusedWritesTest, AreTriedOnceMoreWhenTheGameEnds) {
  FillTheDisk();
  FreeTheDisk();
  // No new write follows the freeing of the disk, so the filler has to be in the file by the time
  // the backend is destroyed.
  backend_.reset();
  EXPECT_EQ(Reader()->EventNames().value(), written_);
}

// --- Remote configuration ---------------------------------------------------------------

class RemoteConfigTest : public BackendTest {
 protected:
  engine::RemoteConfig& Config() {
    // Uses a backend that already runs, so a test can start its own kind first, and starts the
    // usual one otherwise.
    auto& config = backend_ ? backend_->remoteConfig() : Start().remoteConfig();
    config.SetDefaults(
        {{"ads_reset_interval", std::int64_t{5}}, {"realtime_db_enabled", std::string("false")}});
    return config;
  }
  engine::Status FetchAndActivate(engine::RemoteConfig& config, seconds expiry = seconds(3600)) {
    // Starts as an error, so a fetch that never called back does not pass for a success.
    engine::Status result = engine::Error{"not done"};
    config.FetchAsync(expiry, [&](engine::Status s) { result = s; });
    // Runs the callback while `result` still exists, and has the fetched values ready before
    // Activate puts them in use. The status returned is that of the fetch.
    Settle();
    config.Activate();
    return result;
  }
  void WriteConfig(const std::string& text) {
    WriteFile(folder_.path() / services::EmbeddedBackend::kRemoteConfigFile, text);
  }
};

TEST_F(RemoteConfigTest, TheFileOverlaysTheDefaultsAndAMissingKeyKeepsItsDefault) {
  WriteConfig(R"({"realtime_db_enabled": "true", "extra": 7})");
  auto& config = Config();
  EXPECT_EQ(config.GetString("realtime_db_enabled"), "false");  // before the fetch
  EXPECT_TRUE(FetchAndActivate(config).ok());
  EXPECT_EQ(config.GetString("realtime_db_enabled"), "true");
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 5);
  EXPECT_EQ(config.GetLong("extra"), 7);
  EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

TEST_F(RemoteConfigTest, BadFilesAreLoggedAndTheDefaultsServe) {
  struct Case {
    const char* text;
    const char* logged;
    bool fetchOk;
  };
  // A file that is no JSON object fails the whole fetch. A single value of the wrong kind is left
  // out with a warning and the fetch still succeeds. 18446744073709551615 is 2^64 - 1, beyond the
  // 9223372036854775807 that a signed 64-bit value can hold.
  const Case cases[] = {
      {"ads_reset_interval = 30", "remote_config.json is not a JSON object", false},
      {"[1, 2]", "remote_config.json is not a JSON object", false},
      {R"({"ads_reset_interval": "30"})",
       "\"ads_reset_interval\" holds a text, expected a whole number", true},
      {R"({"ads_reset_interval": 2.5})", "\"ads_reset_interval\" holds number", true},
      {R"({"ads_reset_interval": 18446744073709551615})",
       "\"ads_reset_interval\" holds a whole number out of range", true},
      {R"({"realtime_db_enabled": true})", "\"realtime_db_enabled\" holds boolean, expected a text",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A backend that had already fetched would keep its values for the 3600 seconds of the default
    // expiry and not read the next case's file.
    backend_.reset();
    log_->Clear();
    WriteConfig(c.text);
    auto& config = Config();
    EXPECT_EQ(FetchAndActivate(config).ok(), c.fetchOk);
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, c.logged));
    EXPECT_EQ(config.GetLong("ads_reset_interval"), 5);
    EXPECT_EQ(config.GetString("realtime_db_enabled"), "false");
  }
}

TEST_F(RemoteConfigTest, UnknownKeysItCannotTakeAreOneWarningWithTheirCount) {
  std::string text = R"({"\u001b[2J\\key": null, "realtime_db_enabled": true, "kept": 3)";
  for (int i = 0; i < 1000; ++i)
    text += ",\"k" + std::to_string(i) + "\": [" + std::to_string(i) + "]";
  WriteConfig(text + "}");
  auto& config = Config();
  EXPECT_TRUE(FetchAndActivate(config).ok());
  EXPECT_EQ(config.GetLong("kept"), 3);
  EXPECT_EQ(log_->Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log_->Contains(LogLevel::Warning, "\"realtime_db_enabled\" holds boolean"));
  EXPECT_TRUE(log_->Contains(LogLevel::Warning,
                             "remote configuration: 1001 keys the game does not use, holding "
                             "neither a whole number nor a text, left out (the first: "
                             "\"\\u001b[2J\\\\key\")"));
}

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryKeepsTheValuesFetchedBefore) {
  WriteConfig(R"({"ads_reset_interval": 30})");
  auto& config = Config();
  EXPECT_TRUE(FetchAndActivate(config).ok());
  WriteConfig(R"({"ads_reset_interval": 60})");
  EXPECT_TRUE(FetchAndActivate(config).ok());
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 30);
  // With an expiry of zero the earlier fetch is already too old, so the file is read again and 60
  // arrives.
  EXPECT_TRUE(FetchAndActivate(config, seconds(0)).ok());
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 60);
}

TEST_F(RemoteConfigTest, WithoutADataFolderTheDatabaseIsInMemoryAndTheDefaultsServe) {
  // Started before Config(), which would otherwise start a backend on the folder.
  Start(/*inMemory=*/true);
  auto& config = Config();
  // With no folder there is no configuration file to read, and that counts as a fetch that went
  // well.
  EXPECT_TRUE(FetchAndActivate(config).ok());
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 5);
  DependencyStatus status = DependencyStatus::UnavailableOther;
  backend_->dependencies().CheckAndFixDependenciesAsync([&](DependencyStatus s) { status = s; });
  Settle();
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));
}

}  // namespace
}  // namespace servicestest
