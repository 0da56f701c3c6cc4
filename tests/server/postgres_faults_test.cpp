/*
 * Checks the server on PostgreSQL in two situations: two servers sharing one database, and a
 * database that stops and comes back while clients are sending. SetUp gives each test a database
 * of its own in the instance the test program shares. Both tests lean on event ids: a batch sent
 * again carries the same ids, so it must add no rows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>

#include "running_server.h"

namespace server_test {
namespace {

using nlohmann::json;

class PostgresFaultTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& postgres = PostgresInstance::Shared();
    // GTEST_SKIP returns from SetUp and the test body is then not run, so options_ is not used
    // without a database.
    if (!postgres.skipReason().empty()) GTEST_SKIP() << postgres.skipReason();
    options_ = TestOptions();
    options_.database = postgres.NewDatabase();
  }
  server::Options options_;
};

TEST_F(PostgresFaultTest, TwoInstancesOnOneDatabaseAnswerAsOne) {
  auto storeA = server::MakeStore(options_);
  auto storeB = server::MakeStore(options_);
  RunningServer a(options_, *storeA), b(options_, *storeB);
  auto clientA = a.Client(), clientB = b.Client();
  const Player player = SignIn(clientA);
  const auto first =
      clientA.Post("/v1/events", player.Headers(), EventsBody("e", 4).dump(), "application/json");
  // The same ids e0 to e3 through the other server: B has to find all four that A stored.
  const auto again =
      clientB.Post("/v1/events", player.Headers(), EventsBody("e", 4).dump(), "application/json");
  ASSERT_TRUE(first && again);
  EXPECT_EQ(json::parse(first->body), json({{"stored", 4}, {"duplicates", 0}}));
  EXPECT_EQ(json::parse(again->body), json({{"stored", 0}, {"duplicates", 4}}));
  clientA.Put("/v1/scores/LEVEL_1_1", player.Headers(), R"({"moves":6})", "application/json");
  const auto board = clientB.Get("/v1/leaderboards/LEVEL_1_1", player.Headers());
  ASSERT_TRUE(board);
  EXPECT_EQ(json::parse(board->body)["me"]["moves"], 6);
  clientA.Put("/console/api/config", {{"Authorization", std::string("Bearer ") + kOperatorToken}},
              R"({"values":{"ads_reset_interval":7}})", "application/json");
  const auto configA = clientA.Get("/v1/config", player.Headers());
  const auto configB = clientB.Get("/v1/config", player.Headers());
  ASSERT_TRUE(configA && configB);
  // An equal ETag and the value 7 show that B answers with the config written through A.
  EXPECT_EQ(configA->get_header_value("ETag"), configB->get_header_value("ETag"));
  EXPECT_EQ(json::parse(configB->body)["values"]["ads_reset_interval"], 7);
}

TEST_F(PostgresFaultTest, RestartedUnderLoadRequestsGet503ThenSucceedAndNothingIsDoubled) {
  auto store = server::MakeStore(options_);
  RunningServer running(options_, *store);
  auto setup = running.Client();
  const Player player = SignIn(setup);
  constexpr int kClients = 8, kBatches = 30, kSize = 20;
  std::atomic<int> sent{0}, unavailable{0}, other{0};
  std::mutex mutex;
  std::set<int> statuses;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      auto client = running.Client();
      for (int batch = 0; batch < kBatches; ++batch) {
        const std::string body =
            EventsBody("c" + std::to_string(c) + "b" + std::to_string(batch) + "-", kSize).dump();
        // Each batch is sent until it is answered 200, as the game's outbox does.
        for (int attempt = 0; attempt < 2000; ++attempt) {
          const auto res = client.Post("/v1/events", player.Headers(), body, "application/json");
          // No answer at all becomes status 0, which counts as other and fails the test.
          const int status = res ? res->status : 0;
          {
            std::lock_guard lock(mutex);
            statuses.insert(status);
          }
          if (status == 200) {
            ++sent;
            break;
          }
          (status == 503 ? unavailable : other)++;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      }
    });
  while (sent < kClients * kBatches / 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The stop waits for 60 of the 240 batches, so that the load is under way.
  PostgresInstance::Shared().Stop();
  while (unavailable == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto health = setup.Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 503);
  // Start comes before the joins: a client leaves a batch only on a 200 or after 2000 attempts 20
  // ms apart, at least 40 seconds.
  PostgresInstance::Shared().Start();
  for (auto& client : clients) client.join();
  EXPECT_EQ(sent, kClients * kBatches);
  EXPECT_EQ(other, 0) << "only 200 and 503 are answered";
  EXPECT_EQ(statuses, (std::set<int>{200, 503}));
  // 8 clients x 30 batches x 20 events = 4800 rows; fewer means an event answered 200 was lost,
  // more means a retry was stored twice.
  EXPECT_EQ(store->RowCounts().at("events"), kClients * kBatches * kSize);
  EXPECT_EQ(setup.Get("/v1/health")->status, 200);
}

}  // namespace
}  // namespace server_test
