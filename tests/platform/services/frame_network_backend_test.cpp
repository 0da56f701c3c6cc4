#include "platform/services/frame_network_backend.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "services_fixture.h"
#include "support/fake_game_server.h"

namespace servicestest {
namespace {

using engine::LogLevel;
using fakeserver::FakeGameServer;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// The page's storage: outlives the backend, as localStorage outlives a visit.
struct Storage {
  std::map<std::string, std::string> texts;
  // While set, Set stores nothing and returns false; Load and Remove still work on what is already
  // there.
  bool refuse = false;
};
class StorageTexts final : public services::KeptTexts {
 public:
  explicit StorageTexts(Storage& storage) : storage_(storage) {}
  // Pairs come in the map's text order, where a key ending in 10 stands before one ending in 9, so
  // a caller cannot take this for numeric order.
  std::vector<std::pair<std::string, std::string>> Load(std::string_view prefix) override {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, text] : storage_.texts)
      if (key.rfind(prefix, 0) == 0) out.emplace_back(key, text);
    return out;
  }
  bool Set(const std::string& key, const std::string& text) override {
    if (storage_.refuse) return false;
    storage_.texts[key] = text;
    return true;
  }
  void Remove(const std::string& key) override { storage_.texts.erase(key); }

 private:
  Storage& storage_;
};

// fetch as the frame sees it: the answer comes in at a later Poll, never in the call that
// starts the exchange.
class LaterHttp final : public services::AsyncHttpClient {
 public:
  explicit LaterHttp(const std::string& url) {
    services::ServerOptions options;
    options.url = url;
    options.connectTimeout = 2s;
    http_ = services::MakeHttpClient(services::ParseServerUrl(url).value(), options);
  }
  // Sends at once and blocks for the answer, but only parks it under its id; the caller learns of
  // it through Poll.
  void Start(int id, const services::HttpRequest& request) override {
    answers_.emplace_back(id, http_->Send(request));
  }
  std::vector<std::pair<int, services::HttpAnswer>> Poll() override {
    // The exchange leaves the list empty, so each answer is handed over once.
    return std::exchange(answers_, {});
  }

 private:
  std::unique_ptr<services::HttpClient> http_;
  std::vector<std::pair<int, services::HttpAnswer>> answers_;
};

engine::EngineOptions QuietEngine() {
  engine::EngineOptions options;
  options.logToConsole = false;
  return options;
}

class FrameNetworkTest : public ::testing::Test {
 protected:
  FrameNetworkTest() { engine_.log().AddSink(log_); }

  // A visit of the page: the backend on the storage kept so far.
  services::FrameNetworkBackend& Visit() {
    // The old network backend goes first, because it was given a reference to the local one that
    // is replaced below.
    network_.reset();
    auto post = [this](std::function<void()> task) { engine_.Post(std::move(task)); };
    local_ = std::make_unique<services::EmbeddedBackend>(std::nullopt, engine_.log(), post);
    services::ServerOptions options;
    options.url = server_.url();
    // With no backoff a retry depends on frames alone and not on the clock, so the tests can count
    // frames.
    options.firstBackoff = 0ms;
    options.maxBackoff = 0ms;
    network_ = std::make_unique<services::FrameNetworkBackend>(
        *local_, options, engine_.log(), post, std::make_unique<LaterHttp>(server_.url()),
        std::make_unique<StorageTexts>(storage_));
    return *network_;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The engine steps last, so that tasks posted by the drain and the tick can run within the
      // same frame.
      local_->Drain();
      network_->Tick();
      engine_.Step(1.0f / 60);
    }
  }
  void WriteScore(const std::string& level, int moves) {
    network_->database().RootReference().Child("scores").Child("me").Child(level).SetValueAsync(
        moves);
  }
  int Requests(const std::string& what) {
    int n = 0;
    // A match at position 0 is a prefix test, and each match adds 1. A longer prefix that includes
    // the status, such as "GET /v1/config 304", counts only those answers.
    for (const auto& r : server_.requests()) n += r.rfind(what, 0) == 0;
    return n;
  }
  std::size_t KeptItems() {
    return StorageTexts(storage_).Load(services::KeptOutbox::kKeyPrefix).size();
  }

  // Members are destroyed from the last to the first: network_ goes before local_, and both before
  // the storage, server, log and engine they use. The engine also needs platform_ built before it.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, QuietEngine()};
  std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
  FakeGameServer server_;
  Storage storage_;
  std::unique_ptr<services::EmbeddedBackend> local_;
  std::unique_ptr<services::FrameNetworkBackend> network_;
};

TEST_F(FrameNetworkTest, WhatWaitsOutlivesTheVisitAndIsSentInOrderOnceWhenTheServerIsBack) {
  server_.Stop();
  auto& first = Visit();
  for (const char* name : {"board_started", "playing_board_1-1", "score"})
    first.analytics().LogEvent(name);
  WriteScore("LEVEL_1_1", 2);
  Frames(5);
  // Three events and one score, still waiting after five frames without a server, both in the
  // backend and in storage.
  EXPECT_EQ(first.OutboxSize(), 4u);
  EXPECT_EQ(KeptItems(), 4u);
  EXPECT_TRUE(log_->Contains(LogLevel::Warning, "server: no answer"));

  server_.Start();
  auto& second = Visit();  // the page closed and opened again
  // Read before any frame has run, so the 4 can only come from storage.
  EXPECT_EQ(second.OutboxSize(), 4u);
  second.analytics().LogEvent("reset");
  Frames(10);
  EXPECT_EQ(second.OutboxSize(), 0u);
  EXPECT_EQ(KeptItems(), 0u);
  EXPECT_EQ(server_.eventNames(), (Names{"board_started", "playing_board_1-1", "score", "reset"}));
  EXPECT_EQ(server_.duplicates(), 0);
  EXPECT_EQ(server_.lastScore("LEVEL_1_1"), 2);
}

TEST_F(FrameNetworkTest, TheSignInIsKeptForTheNextVisitAndItsTokenNeverLogged) {
  Visit().analytics().LogEvent("board_started");
  Frames(5);
  ASSERT_EQ(server_.tokens().size(), 1u);
  const std::string token = server_.tokens().front();
  ASSERT_TRUE(storage_.texts.count(services::FrameNetworkBackend::kIdentityKey));
  EXPECT_NE(storage_.texts[services::FrameNetworkBackend::kIdentityKey].find(token),
            std::string::npos);

  Visit().analytics().LogEvent("reset");
  Frames(5);
  EXPECT_EQ(Requests("POST /v1/signin"), 1) << "the kept sign-in serves the next visit";
  EXPECT_EQ(server_.eventNames(), (Names{"board_started", "reset"}));
  for (const auto& line : log_->entries()) EXPECT_EQ(line.text.find(token), std::string::npos);

  // A token the server no longer knows: signed in anew, nothing lost.
  server_.AddFault({"/v1/events", 401, R"({"error":{"code":"unauthorized","message":"t"}})"});
  network_->analytics().LogEvent("score");
  Frames(5);
  EXPECT_EQ(Requests("POST /v1/signin"), 2);
  EXPECT_EQ(server_.eventNames(), (Names{"board_started", "reset", "score"}));
}

TEST_F(FrameNetworkTest, TheConfigurationIsAskedWithItsETagAndAnUnchangedOneKeepsItsValues) {
  server_.SetConfig({{"ads_reset_interval", 45}});
  auto& network = Visit();
  network.remoteConfig().SetDefaults({{"ads_reset_interval", std::int64_t{5}}});
  std::vector<bool> done;
  for (int i = 0; i < 2; ++i) {
    // An expiry of 0s makes each round ask the server. The first gets 200 and replaces the default
    // 5 with 45; the second gets 304, which also counts as success and leaves 45 in place.
    network.remoteConfig().FetchAsync(0s,
                                      [&](engine::Status status) { done.push_back(status.ok()); });
    Frames(3);
    network.remoteConfig().Activate();
    EXPECT_EQ(network.remoteConfig().GetLong("ads_reset_interval"), 45);
  }
  EXPECT_EQ(done, (std::vector<bool>{true, true}));
  EXPECT_EQ(Requests("GET /v1/config 200"), 1);
  EXPECT_EQ(Requests("GET /v1/config 304"), 1);

  server_.Stop();
  network.remoteConfig().FetchAsync(0s,
                                    [&](engine::Status status) { done.push_back(status.ok()); });
  Frames(3);
  EXPECT_EQ(done.back(), false);
  EXPECT_EQ(network.remoteConfig().GetLong("ads_reset_interval"), 45);
}

TEST_F(FrameNetworkTest, TheStandingIsAskedOnceTheWinIsSentAndIsNothingWithoutAServer) {
  auto& network = Visit();
  std::vector<std::optional<engine::LeaderboardStanding>> got;
  // A book's level and a day's experiment alike.
  for (const std::string level : {"LEVEL_1_1", "daily-2027-01-04"}) {
    SCOPED_TRACE(level);
    // With the player's own 3 there are four scores: 5 and 7 took more moves, 2 took fewer, so the
    // standing is 4 players, 2 more, 1 fewer.
    for (int moves : {5, 7, 2}) server_.AddOtherScore(level, moves);
    WriteScore(level, 3);
    got.clear();
    network.leaderboards()->StandingAsync(level, [&](auto standing) { got.push_back(standing); });
    EXPECT_TRUE(got.empty()) << "never inside the call";
    Frames(6);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->moves, 3);
    EXPECT_EQ(got[0]->players, 4);
    EXPECT_EQ(got[0]->playersMore, 2);
    EXPECT_EQ(got[0]->playersFewer, 1);
    EXPECT_EQ(server_.lastScore(level), 3);
  }

  server_.Stop();
  network.leaderboards()->StandingAsync("LEVEL_1_1",
                                        [&](auto standing) { got.push_back(standing); });
  Frames(3);
  // The list was not cleared after the loop: got[0] is still the second level's standing, and
  // got[1] shows that the callback does run without a server, with an empty value.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_FALSE(got[1]);
}

TEST(KeptOutbox, BoundedByDroppingTheOldestEventsAndKeepingScoresAndFeedback) {
  using services::OutboxKind;
  Storage storage;
  StorageTexts texts(storage);
  services::KeptOutbox outbox(texts, 2);
  // With a bound of 2 events, e3 pushes out e1 and e4 pushes out e2, which makes 2 dropped. s1 and
  // f1 do not count towards the bound, so s1, f1, e3, e4 remain.
  const std::vector<std::pair<OutboxKind, const char*>> added = {
      {OutboxKind::Event, "e1"},    {OutboxKind::Score, "s1"}, {OutboxKind::Event, "e2"},
      {OutboxKind::Feedback, "f1"}, {OutboxKind::Event, "e3"}, {OutboxKind::Event, "e4"}};
  std::size_t dropped = 0;
  for (const auto& [kind, body] : added) dropped += outbox.Add(kind, body).droppedEvents;
  EXPECT_EQ(dropped, 2u);
  auto bodies = [](const std::vector<services::OutboxItem>& items) {
    Names out;
    for (const auto& item : items) out.push_back(item.body);
    return out;
  };
  // What a new visit finds, in order; and the head as one request at a time.
  services::KeptOutbox reopened(texts, 2);
  struct Step {
    std::size_t maxEvents;
    Names request;
  };
  // A request never mixes kinds here: a limit of 10 still yields s1 alone, then f1 alone. The
  // limit of 1 yields e3 and leaves e4 for the last step. Remove clears the items from storage
  // too, so each round starts at the item behind them.
  for (const Step& step : {Step{10, {"s1"}}, Step{10, {"f1"}}, Step{1, {"e3"}}, Step{10, {"e4"}}}) {
    const auto items = reopened.Next(step.maxEvents);
    EXPECT_EQ(bodies(items), step.request);
    reopened.Remove(items);
  }
  EXPECT_TRUE(storage.texts.empty());

  // Storage that refuses: held for the visit, and said so.
  storage.refuse = true;
  EXPECT_FALSE(reopened.Add(OutboxKind::Score, "s2").kept);
  EXPECT_EQ(bodies(reopened.Next(10)), Names{"s2"});
  // Keys that are not ours as we keep them are left alone.
  storage.refuse = false;
  // The first key does not end in a number; the second does, but its text has no kind before a
  // colon. Neither is counted as an item nor deleted, and s2 never reached the map, so exactly
  // these two texts remain.
  storage.texts["slidelab_server_outbox_x"] = "event:{}";
  storage.texts["slidelab_server_outbox_7"] = "nonsense";
  EXPECT_EQ(services::KeptOutbox(texts, 2).Size(), 0u);
  EXPECT_EQ(storage.texts.size(), 2u);
}

}  // namespace
}  // namespace servicestest
