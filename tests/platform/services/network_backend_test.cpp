/*
 * Runs NetworkBackend on top of the embedded backend, with a real data folder and a fake server
 * that can be stopped, told to fail or made to hold requests. Start builds both backends on the
 * folder and Kill drops them, so a Start after a Kill shows what was kept on disk. Sending goes on
 * beside the test, so a test calls Settle or SendAll before it checks results; these also step the
 * engine, which runs the callbacks. The last two tests cover how a server address is parsed and
 * how it is chosen from the command line or the settings file.
 */
#include "platform/services/network_backend.h"

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services_fixture.h"
#include "support/fake_game_server.h"

namespace servicestest {
namespace {

using engine::LogLevel;
using fakeserver::FakeGameServer;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

engine::EngineOptions QuietEngine() {
  engine::EngineOptions options;
  options.logToConsole = false;
  return options;
}

// The embedded backend with the network one on it, as the game has them with a server,
// on a data folder that outlives a "kill" (both dropped, as a process that dies would).
class NetworkTest : public ::testing::Test {
 protected:
  NetworkTest() { engine_.log().AddSink(log_); }

  // Call Kill before a second Start: local_ is replaced first, while an earlier network_ would
  // still refer to it. The default bound is far above what the tests log, so only the test that
  // passes its own bound reaches it.
  services::NetworkBackend& Start(std::size_t maxEvents = 20000) {
    auto post = [this](std::function<void()> task) { engine_.Post(std::move(task)); };
    local_ = std::make_unique<services::EmbeddedBackend>(folder_.path(), engine_.log(), post);
    services::ServerOptions options;
    options.url = server_.url();
    // Retries wait in real time, so the backoff is kept to a few milliseconds for SendAll to see
    // them through quickly.
    options.firstBackoff = 5ms;
    options.maxBackoff = 40ms;
    options.connectTimeout = 2s;
    options.maxEvents = maxEvents;
    network_ = std::make_unique<services::NetworkBackend>(
        *local_, folder_.path(), options, services::ParseServerUrl(options.url).value(),
        engine_.log(), post);
    return *network_;
  }
  void Kill() {
    // The network backend goes first, since it was given a reference to the local one.
    network_.reset();
    local_.reset();
  }
  // What the backend was asked is done as far as it goes now, and its answers have run.
  void Settle() {
    // The order matters: once both backends have finished, the answers they posted are with the
    // engine, and the step then runs them. A callback's result can be read after this returns.
    network_->WaitUntilSettled();
    local_->Drain();
    engine_.Step(1.0f / 60);
  }
  // Until the outbox is empty: its retries are on a timer.
  void SendAll() {
    // The deadline turns an outbox that never drains into a failed test instead of a hang. The
    // assertion below leaves only this helper; the calling test goes on.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    Settle();
    while (network_->OutboxSize() > 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
      Settle();
    }
    ASSERT_EQ(network_->OutboxSize(), 0u) << "the outbox did not drain";
  }
  void LogEvents(const Names& names) {
    for (const auto& name : names) network_->analytics().LogEvent(name);
  }
  void WriteScore(const std::string& level, int moves) {
    network_->database().RootReference().Child("scores").Child("me").Child(level).SetValueAsync(
        moves);
  }
  bool Logged(LogLevel level, const std::string& text) { return log_->Contains(level, text); }
  std::vector<std::string> LocalEvents() {
    // Reads the events from the database file through a second, read-only store, so the check does
    // not rely on what the running backend reports.
    services::SqliteStore store;
    EXPECT_EQ(store.OpenReadOnly(folder_.db()), engine::DependencyStatus::Available);
    return store.EventNames().value();
  }
  int Requests(const std::string& what) {
    int n = 0;
    for (const auto& r : server_.requests()) n += r.rfind(what, 0) == 0;
    return n;
  }

  // The folder is declared first and so destroyed last, after the backends that have files in it.
  DataFolder folder_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, QuietEngine()};
  std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
  FakeGameServer server_;
  std::unique_ptr<services::EmbeddedBackend> local_;
  std::unique_ptr<services::NetworkBackend> network_;
};

TEST_F(NetworkTest, TheOutboxHoldsWhileTheServerIsDownAndSendsInOrderOnceItIsBack) {
  server_.Stop();
  Start();
  LogEvents({"board_started", "playing_board_1-1", "score"});
  WriteScore("LEVEL_1_1", 9);
  network_->SaveFeedback("nice lab \xff", {"android"});  // typed text need not be UTF-8
  LogEvents({"reset"});
  Settle();
  // Four events, one score and one feedback. Settle returns although they still wait, because
  // without a server there is nothing more to do for now.
  EXPECT_EQ(network_->OutboxSize(), 6u);
  EXPECT_TRUE(Logged(LogLevel::Warning, "server: no answer ("));
  // Kept on this machine as without a server, whatever the server does.
  EXPECT_EQ(LocalEvents(), (Names{"board_started", "playing_board_1-1", "score", "reset"}));

  server_.Start();
  SendAll();
  EXPECT_EQ(server_.eventNames(), (Names{"board_started", "playing_board_1-1", "score", "reset"}));
  EXPECT_EQ(server_.lastScore("LEVEL_1_1"), 9);
  ASSERT_EQ(server_.feedback().size(), 1u);
  // The byte \xff is not valid UTF-8 and could not go into JSON as it is; it arrives as the
  // replacement character, and the rest of the text is unchanged.
  EXPECT_EQ(server_.feedback()[0]["message"], "nice lab \uFFFD");
  EXPECT_EQ(server_.feedback()[0]["labels"], nlohmann::json::array({"android"}));
  EXPECT_EQ(server_.duplicates(), 0);
  EXPECT_TRUE(Logged(LogLevel::Info, "server: answering again; the outbox is sent"));
}

TEST_F(NetworkTest, AKillLosesNothingAndDoublesNothing) {
  // Killed while the server is down: what was queued is sent by the next start.
  server_.Stop();
  Start();
  LogEvents({"board_started", "playing_board_1-1"});
  Settle();
  Kill();
  server_.Start();
  // Killed after the server stored a batch but before its answer came back.
  server_.AddFault({.path = "/v1/events", .status = 500, .storeFirst = true});
  Start();
  LogEvents({"score"});
  Settle();
  Kill();
  Start();
  SendAll();
  EXPECT_EQ(server_.eventNames(), (Names{"board_started", "playing_board_1-1", "score"}));
  EXPECT_GT(server_.duplicates(), 0) << "the batch was sent again, and stored once";
  // Three starts but one sign-in: the first had no server to ask, the second signed in, and the
  // third used what the second had kept.
  EXPECT_EQ(Requests("POST /v1/signin"), 1) << "the sign-in is kept across starts";
}

TEST_F(NetworkTest, TheOldestEventsGoBeyondTheBoundAndScoresAndFeedbackStay) {
  server_.Stop();
  // Of eight events, the five newest stay and e1 to e3 go. The score was queued before all of them
  // and still stays, so 5 events, 1 score and 1 feedback make 7.
  Start(/*maxEvents=*/5);
  WriteScore("LEVEL_1_2", 14);
  LogEvents({"e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8"});
  network_->SaveFeedback("hard one", {"android"});
  Settle();
  EXPECT_EQ(network_->OutboxSize(), 7u);
  EXPECT_TRUE(Logged(LogLevel::Warning, "server outbox: more than 5 events wait; the oldest"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "(3 in all)"));

  server_.Start();
  SendAll();
  EXPECT_EQ(server_.eventNames(), (Names{"e4", "e5", "e6", "e7", "e8"}));
  EXPECT_EQ(server_.lastScore("LEVEL_1_2"), 14);
  EXPECT_EQ(server_.feedback().size(), 1u);
}

TEST_F(NetworkTest, NoCallOfTheFrameWaitsForTheServer) {
  // Every request the server gets waits until the test lets it go: a call of the frame that
  // waited for an answer would never come back before that.
  server_.CloseGate("/v1/");
  Start();
  network_->dependencies().CheckAndFixDependenciesAsync([](engine::DependencyStatus) {});
  network_->auth().SignInAnonymouslyAsync([](const engine::SignInResult&) {});
  network_->remoteConfig().FetchAsync(0s, [](engine::Status) {});
  LogEvents({"board_started"});
  WriteScore("LEVEL_1_1", 9);
  network_->SaveFeedback("hello", {});
  network_->leaderboards()->StandingAsync("LEVEL_1_1", [](auto) {});
  engine_.Step(1.0f / 60);
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // Waits for the sender to reach the closed gate, since the calls above return before any request
  // needs to have arrived.
  while (server_.waitingAtGate() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  // Many calls have asked for something, yet only one request is out: the sender waits for its
  // answer before it starts the next.
  EXPECT_EQ(server_.waitingAtGate(), 1) << "the sender's first request is at the server";
  server_.OpenGate();
  SendAll();
  // Had the gate given way by itself, a call that waits for the server could have returned too,
  // and the test would prove nothing.
  EXPECT_FALSE(server_.gateTimedOut());
  EXPECT_EQ(server_.eventNames(), (Names{"board_started"}));
}

TEST_F(NetworkTest, BadAnswersAreToldAndWhatTheServerDidNotTakeIsSentAgain) {
  struct Case {
    const char* name;
    FakeGameServer::Fault fault;
    // The names expected at the end of the server's list, which grows from case to case because
    // the server is shared.
    Names stored;
    LogLevel level;
    const char* told;
  };
  // The times field says how often a fault is given before the server answers normally again. In
  // the last case the two refusals go to the batch of a, b, c and then to a alone, so a is dropped
  // while b and c are stored.
  const Case cases[] = {
      {"an answer that is no JSON",
       {.path = "/v1/events", .status = 200, .body = "<html>", .times = 2},
       {"a", "b", "c"},
       LogLevel::Warning,
       "server: HTTP 200 with an answer that is not the JSON expected for events; 3 items wait"},
      {"a server error",
       {.path = "/v1/events", .status = 500, .times = 3},
       {"a", "b", "c"},
       LogLevel::Warning,
       "server: HTTP 500 internal for events;"},
      {"rate limited",
       {.path = "/v1/events",
        .status = 429,
        .body = R"({"error":{"code":"rate_limited","message":"slow down"}})",
        .retryAfter = 1},
       {"a", "b", "c"},
       LogLevel::Info,
       "server: busy; the outbox tries again in 1 s"},
      {"a sign-in no longer valid",
       {.path = "/v1/events", .status = 401, .body = R"({"error":{"code":"unauthorized"}})"},
       {"a", "b", "c"},
       LogLevel::Info,
       "server: the sign-in is no longer valid; signing in again"},
      // Halved down to the one event refused, which alone is dropped.
      {"a batch refused",
       {.path = "/v1/events",
        .status = 400,
        .body = R"({"error":{"code":"bad_request"}})",
        .times = 2},
       {"b", "c"},
       LogLevel::Warning,
       "server: refused the event (HTTP 400 bad_request); it is dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.AddFault(c.fault);
    Start();
    LogEvents({"a", "b", "c"});
    SendAll();
    Names stored;
    const auto all = server_.eventNames();
    // Takes the last names only: after the second case the server holds six, and the last three
    // are compared. The min keeps the start inside the list when fewer arrived than expected, so
    // the comparison fails cleanly.
    stored.assign(all.end() - static_cast<std::ptrdiff_t>(std::min(all.size(), c.stored.size())),
                  all.end());
    EXPECT_EQ(stored, c.stored);
    EXPECT_TRUE(Logged(c.level, c.told));
    Kill();
  }
  // None of these faults sets storeFirst, so a batch that was answered badly was not stored, and
  // sending it again makes no duplicate.
  EXPECT_EQ(server_.duplicates(), 0);
}

TEST_F(NetworkTest, TheSignInIsKeptPrivateAndNeverLogged) {
  std::string userId;
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { userId = r.userId; });
  Settle();
  ASSERT_EQ(server_.tokens().size(), 1u);
  EXPECT_EQ(userId.size(), 32u);
  const auto file = folder_.path() / services::ServerIdentity::kFileName;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask removes the file type bits from the mode; what remains must be read and write for the
  // owner and nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  for (const auto& entry : log_->entries()) {
    EXPECT_EQ(entry.text.find(server_.tokens()[0]), std::string::npos) << entry.text;
  }
  // A server failing to sign the player in leaves the game without a user id, and says why.
  Kill();
  // With the file in place the kept sign-in would serve this start too, and the fault on the
  // sign-in path would never be met.
  std::filesystem::remove(file);
  server_.AddFault(
      {.path = "/v1/signin", .status = 503, .body = R"({"error":{"code":"unavailable"}})"});
  engine::SignInResult failed;
  Start().auth().SignInAnonymouslyAsync([&](const engine::SignInResult& r) { failed = r; });
  Settle();
  EXPECT_EQ(failed.outcome, engine::SignInResult::Outcome::Failed);
  EXPECT_EQ(failed.message, "the server did not sign the player in: HTTP 503 unavailable");
}

TEST_F(NetworkTest, TheConfigurationIsFetchedAgainOnlyWhenItsETagChanged) {
  auto& config = Start().remoteConfig();
  config.SetDefaults({{"ads_reset_interval", std::int64_t{5}}, {"realtime_db_enabled", "false"}});
  server_.SetConfig({{"ads_reset_interval", 30}, {"realtime_db_enabled", "true"}});
  // The callback writes to a local of this lambda, so Settle has to run it before the lambda
  // returns. Fetched values are read only after Activate.
  auto fetch = [&] {
    std::optional<engine::Status> result;
    config.FetchAsync(0s, [&](engine::Status s) { result = s; });
    Settle();
    EXPECT_TRUE(result && result->ok());
    config.Activate();
  };
  fetch();
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 30);
  fetch();
  EXPECT_EQ(config.GetString("realtime_db_enabled"), "true");
  // The new values change the ETag, so the next fetch is answered 200. The number 1 does not fit
  // the text default, so that key falls back to "false" and not to the earlier "true", while the
  // other key of the same answer is taken as 12.
  server_.SetConfig({{"ads_reset_interval", 12}, {"realtime_db_enabled", 1}});
  fetch();
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 12);
  EXPECT_EQ(config.GetString("realtime_db_enabled"), "false") << "a number where a text belongs";
  EXPECT_EQ(Requests("GET /v1/config 200"), 2);
  EXPECT_EQ(Requests("GET /v1/config 304"), 1);

  // Within the cache's expiry nothing is asked; a bad answer keeps what was fetched.
  config.FetchAsync(3600s, [](engine::Status) {});
  Settle();
  // The prefix without a status counts all answers: two 200 and one 304 so far, and the fetch with
  // an hour's expiry adds none.
  EXPECT_EQ(Requests("GET /v1/config"), 3);
  // Valid JSON, but "values" is a number where an object belongs: the fetch reports a failure and
  // 12 stays in force.
  server_.AddFault({.path = "/v1/config", .status = 200, .body = "{\"values\": 7}"});
  std::optional<engine::Status> bad;
  config.FetchAsync(0s, [&](engine::Status s) { bad = s; });
  Settle();
  ASSERT_TRUE(bad && !bad->ok());
  EXPECT_EQ(config.GetLong("ads_reset_interval"), 12);
}

TEST_F(NetworkTest, TheStandingIsThePlayersBestAmongEveryPlayersAfterTheWinIsSent) {
  Start();
  std::optional<engine::LeaderboardStanding> standing;
  // A book's level and a day's experiment alike.
  for (const std::string level : {"LEVEL_1_1", "daily-2027-01-04"}) {
    SCOPED_TRACE(level);
    // With the player's 9 there are five scores: 12 and 12 are more, 9 and 9 the same, 7 fewer,
    // and 2 + 2 + 1 gives the 5 players.
    for (int moves : {7, 12, 12, 9}) server_.AddOtherScore(level, moves);
    WriteScore(level, 9);
    standing.reset();
    network_->leaderboards()->StandingAsync(level, [&](auto s) { standing = s; });
    Settle();
    ASSERT_TRUE(standing);
    EXPECT_EQ(standing->moves, 9);
    EXPECT_EQ(standing->players, 5);
    EXPECT_EQ(standing->playersMore, 2);
    EXPECT_EQ(standing->playersSame, 2) << "the player among them";
    EXPECT_EQ(standing->playersFewer, 1);
    EXPECT_EQ(server_.lastScore(level), 9);
  }

  // No answer, or no score of the player's: nothing.
  for (const char* level : {"LEVEL_1_2", "LEVEL/../x"}) {
    // Filled beforehand, so that an empty value afterwards proves the callback ran and brought
    // nothing; an unset one would look the same if it had never run.
    standing = engine::LeaderboardStanding{};
    network_->leaderboards()->StandingAsync(level, [&](auto s) { standing = s; });
    Settle();
    EXPECT_FALSE(standing) << level;
  }
  server_.Stop();
  standing = engine::LeaderboardStanding{};
  network_->leaderboards()->StandingAsync("LEVEL_1_1", [&](auto s) { standing = s; });
  Settle();
  EXPECT_FALSE(standing);
}

TEST(ServerAddress, OnlyAPlainHttpAddressIsTaken) {
  struct Case {
    const char* url;
    const char* origin;  // nullptr: refused
    const char* prefix;
  };
  // Both http and https are taken. The origin keeps the port, and the path becomes the prefix
  // without its closing slash, so "/api/" gives "/api". Another scheme or none, a missing host, a
  // query or a user name is refused.
  const Case cases[] = {
      {"http://localhost:8080", "http://localhost:8080", ""},
      {"https://lab.example/api/", "https://lab.example", "/api"},
      {"http://127.0.0.1:9", "http://127.0.0.1:9", ""},
      {"ftp://lab.example", nullptr, nullptr},
      {"localhost:8080", nullptr, nullptr},
      {"http://", nullptr, nullptr},
      {"http://:80", nullptr, nullptr},
      {"http://lab.example/x?y=1", nullptr, nullptr},
      {"http://user@lab.example", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    auto parsed = services::ParseServerUrl(c.url);
    ASSERT_EQ(parsed.ok(), c.origin != nullptr);
    // A refused address has no value to read, so the origin and prefix are compared only for the
    // accepted ones.
    if (!parsed) continue;
    EXPECT_EQ(parsed.value().origin, c.origin);
    EXPECT_EQ(parsed.value().prefix, c.prefix);
  }
}

TEST_F(BackendTest, TheDataFoldersSettingsMayNameTheServerAndTheCommandLineWins) {
  struct Case {
    const char* settings;  // nullptr: no file
    std::optional<std::string> given;
    std::optional<std::string> chosen;
    const char* told;  // a warning, or nullptr
  };
  // An address given on the command line wins over the file's. A missing file, or one without
  // "server", is normal and brings no warning; a file that is no object, or whose "server" is no
  // usable address, brings a warning and leaves the game without a server.
  const Case cases[] = {
      {nullptr, std::nullopt, std::nullopt, nullptr},
      {R"({"server": "http://lab.example:8080"})", std::nullopt, "http://lab.example:8080",
       nullptr},
      {R"({"server": "http://lab.example:8080"})", "http://other:1", "http://other:1", nullptr},
      {R"({"volume": 3})", std::nullopt, std::nullopt, nullptr},
      {"[1, 2]", std::nullopt, std::nullopt,
       "settings: settings.json is not a JSON object; no server is used"},
      {R"({"server": 8080})", std::nullopt, std::nullopt,
       "settings: settings.json: \"server\" is not a text; no server is used"},
      {R"({"server": "lab.example"})", std::nullopt, std::nullopt,
       "settings: settings.json: server address \"lab.example\" does not start with http:// or "
       "https://; no server is used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings ? c.settings : "no file");
    // Log and settings file are shared by the cases; left over from the one before, they would
    // spoil the check for no warnings and the case without a file.
    log_->Clear();
    std::filesystem::remove(folder_.path() / "settings.json");
    if (c.settings) WriteFile(folder_.path() / "settings.json", c.settings);
    const auto server = services::ConfiguredServer(c.given, folder_.path(), engine_.log());
    EXPECT_EQ(server ? std::optional(server->url) : std::nullopt, c.chosen);
    if (c.told) {
      EXPECT_TRUE(log_->Contains(LogLevel::Warning, c.told));
    } else {
      EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
    }
  }
}

}  // namespace
}  // namespace servicestest
