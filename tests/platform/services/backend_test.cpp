/*
 * Runs the embedded backend on a SQLite file in a temporary folder and checks its callbacks, its
 * stored rows and its log. A call queues work for the worker, Drain waits for that work, and the
 * next engine Step runs the completions; Settle does both. Stored data is then read over a
 * separate read-only connection. Tests of bad or preset files put them in place before the backend
 * starts or fetches, and a restart on the same folder first destroys the old backend.
 */
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>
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
  // Drain finishes the queued work, but the completions were only posted to the engine, so they
  // wait there until Step.
  backend.Drain();
  EXPECT_TRUE(seen.empty()) << "the worker is done, but its answers wait for the frame";
  engine_.Step(1.0f / 60);
  // The order matters too: completions arrive in the order the calls were made.
  EXPECT_EQ(seen, (std::vector<std::string>{"Available", "signed in"}));
}

TEST_F(BackendTest, EventsAreRowsInOrderAndTheDatabaseIsInWriteAheadLogging) {
  auto& backend = Start();
  for (const char* name : {"board_started", "playing_board_1-1", "score"}) {
    backend.analytics().LogEvent(name);
  }
  Settle();
  EXPECT_EQ(Reader()->EventNames(),
            (std::vector<std::string>{"board_started", "playing_board_1-1", "score"}));
  auto reader = Reader();
  // Write-ahead logging is recorded in the database file itself, so this second connection sees
  // the mode the backend set.
  services::Statement mode(reader->database(), "PRAGMA journal_mode");
  ASSERT_TRUE(mode.Step());
  EXPECT_EQ(mode.Text(0), "wal");
}

TEST_F(BackendTest, TheAnonymousUserIdIsMadeOnceAndKept) {
  std::string first, second;
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { first = r.userId; });
  Settle();
  // Start builds the new backend before its assignment would destroy the old one, so without this
  // reset two would be open on the same folder at once.
  backend_.reset();
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { second = r.userId; });
  Settle();
  EXPECT_EQ(first.size(), 28u);
  EXPECT_EQ(first, second);
  // The id becomes one segment of a database path, so it must pass the same check as any other
  // segment.
  EXPECT_TRUE(engine::RealtimeDatabase::CheckPathSegment(first).empty());
}

TEST_F(BackendTest, ALaterValueOverwritesTheStoredOne) {
  auto& db = Start().database();
  auto at = db.RootReference().Child("scores").Child("player").Child("LEVEL_1_1");
  at.SetValueAsync(9);
  Settle();
  EXPECT_EQ(Reader()->Values("scores/").at(0).value, 9);
  at.SetValueAsync(12);
  Settle();
  const auto values = Reader()->Values("scores/");
  // A single row shows that 12 replaced 9 rather than being stored beside it.
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].path, "scores/player/LEVEL_1_1");
  EXPECT_EQ(values[0].value, 12);
}

TEST_F(BackendTest, APathThatWouldNotNameOnePlaceIsRefusedAndNothingIsWritten) {
  auto& db = Start().database();
  // An empty id, dots, slashes and control characters, DEL (0x7f) among them.
  const std::vector<std::string> ids = {"", ".", "..", "a/b", "/", "ab\x01", "a\nb", "x\x7f"};
  for (const std::string& id : ids) {
    log_->Clear();
    db.RootReference().Child("scores").Child(id).Child("LEVEL_1_1").SetValueAsync(3);
    // Counted without a Drain, so the refusal has to be logged during the call itself, and once
    // per path.
    EXPECT_EQ(log_->Count(LogLevel::Error), 1) << "id '" << id << "'";
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "realtime database: refused a path with"));
  }
  db.RootReference().SetValueAsync(1);  // the root itself
  Settle();
  EXPECT_TRUE(Reader()->Values("").empty());
  // Names that merely look odd are plain names.
  db.RootReference().Child("scores").Child("a.b%_ü").Child("LEVEL_1_1").SetValueAsync(4);
  Settle();
  // The dot sits inside a longer name, % and _ are wildcards in an SQL LIKE, and ü takes more than
  // one byte in UTF-8; the id must still be stored as one segment.
  EXPECT_EQ(Reader()->Values("scores/").size(), 1u);
}

// --- Files that are not what they should be ---------------------------------------------

class BadFileTest : public BackendTest {
 protected:
  // Starts the backend on whatever the test left in the folder and expects the given status, plus
  // a sign-in that fails with a message. The event and the value have no callback to check; they
  // exercise writes while the database is unavailable.
  void ExpectUnavailable(DependencyStatus want);
};

void BadFileTest::ExpectUnavailable(DependencyStatus want) {
  auto& backend = Start();
  // Starts as the one status no caller asks for, so a callback that never runs fails the test.
  DependencyStatus got = DependencyStatus::Available;
  std::string signIn;
  backend.dependencies().CheckAndFixDependenciesAsync([&](DependencyStatus s) { got = s; });
  backend.auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { signIn = r.message; });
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
  // Closing the backend first means the comparison also covers anything written on shutdown.
  backend_.reset();
  EXPECT_EQ(ReadFile(folder_.db()), text);
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "slidelab.db-wal"));
}

TEST_F(BadFileTest, ADatabaseLockedByAnotherProgramIsReportedAndKept) {
  // Another program's connection holding the file exclusively.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(folder_.db().c_str(), &other), SQLITE_OK);
  // In exclusive locking mode SQLite keeps its file lock after a transaction ends. The lock is
  // taken on first access, so the CREATE and INSERT are what make it real.
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA locking_mode=EXCLUSIVE; CREATE TABLE theirs(x);"
                         " INSERT INTO theirs VALUES(42);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  ExpectUnavailable(DependencyStatus::UnavailableLocked);
  backend_.reset();
  // Releases the lock, which would otherwise keep the reader out as well.
  sqlite3_close(other);
  auto reader = Reader();
  services::Statement theirs(reader->database(), "SELECT x FROM theirs");
  ASSERT_TRUE(theirs.Step());
  EXPECT_EQ(theirs.Int(0), 42);
}

TEST_F(BadFileTest, AReadOnlyFolderIsReported) {
  // This replaces the whole permission set, so the owner loses write access; the folder's
  // destructor adds it back before removing it.
  std::filesystem::permissions(
      folder_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Root passes this check whatever the permission bits say, and then the folder would not be
  // read-only for the backend.
  if (::access(folder_.path().c_str(), W_OK) == 0) {
    GTEST_SKIP() << "this user may write to read-only folders";
  }
  ExpectUnavailable(DependencyStatus::UnavailablePermission);
}

// --- Remote configuration ---------------------------------------------------------------

class RemoteConfigTest : public BackendTest {
 protected:
  // Reuses a running backend, so a test can start one in memory beforehand. The defaults also
  // differ in type, a whole number and a text, which the mismatch cases rely on.
  engine::RemoteConfig& Config() {
    auto& config = backend_ ? backend_->remoteConfig() : Start().remoteConfig();
    config.SetDefaults(
        {{"ads_reset_interval", std::int64_t{5}}, {"realtime_db_enabled", std::string("false")}});
    return config;
  }
  // Settle has to come before Activate, since the fetch completes there. Activate runs even after
  // a failed fetch, so callers can check that the defaults still hold. A callback that never ran
  // leaves the "not done" error.
  engine::Status FetchAndActivate(engine::RemoteConfig& config, seconds expiry = seconds(3600)) {
    engine::Status result = engine::Error{"not done"};
    config.FetchAsync(expiry, [&](engine::Status s) { result = s; });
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
  // Text that is no JSON object fails the whole fetch, while a wrong value under one key only
  // loses that key. 18446744073709551615 is 2^64 - 1, above the signed 64-bit maximum of
  // 9223372036854775807.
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
    // Makes Config start a new backend, so nothing fetched for the previous case carries over.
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

TEST_F(RemoteConfigTest, AFetchWithinTheCacheExpiryKeepsTheValuesFetchedBefore) {
  WriteConfig(R"({"ads_reset_interval": 30})");
  auto& config = Config();
  EXPECT_TRUE(FetchAndActivate(config).ok());
  WriteConfig(R"({"ads_reset_interval": 60})");
  EXPECT_TRUE(FetchAndActivate(config).ok());
  // The second fetch falls within the default 3600 seconds, so it succeeds yet keeps 30; an expiry
  // of zero then picks up 60.
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 30);
  EXPECT_TRUE(FetchAndActivate(config, seconds(0)).ok());
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 60);
}

TEST_F(RemoteConfigTest, WithoutADataFolderTheDatabaseIsInMemoryAndTheDefaultsServe) {
  // Must come before Config, which would otherwise start a backend on the folder.
  Start(/*inMemory=*/true);
  auto& config = Config();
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
