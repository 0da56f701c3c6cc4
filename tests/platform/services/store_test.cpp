/*
 * Runs one set of expectations against the SQLite store and the memory store through gtest's typed
 * tests. Each test gets a newly opened store, writes through the common interface and compares
 * what it reads back, order included. A difference between the two stores therefore shows as a
 * failure for one type only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/memory_store.h"
#include "platform/services/sqlite_store.h"

namespace servicestest {
namespace {

using Store = services::BackendStore;

// Each store the builds choose from gives the same answers: the replays of the two builds
// must not tell them apart.
template <typename T>
class StoreTest : public ::testing::Test {
 protected:
  // EXPECT is used because gtest's fatal ASSERT macros cannot be used in a constructor.
  StoreTest() { EXPECT_EQ(store_.Open({}), engine::DependencyStatus::Available); }
  T store_;
};

using Stores = ::testing::Types<services::SqliteStore, services::MemoryStore>;
// Another store joins the comparison by being added to the Stores list.
TYPED_TEST_SUITE(StoreTest, Stores);

TYPED_TEST(StoreTest, EventsKeepTheirOrderAndCountByFirstAppearance) {
  // The base class depends on the type parameter, so its member is found only through this->.
  auto& store = this->store_;
  ASSERT_TRUE(store.Begin());
  for (const char* name : {"score", "board_started", "score", "playing_board_1-1", "score"}) {
    EXPECT_TRUE(store.AddEvent(name, 1.5, "session"));
  }
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(store.EventNames().value(), (std::vector<std::string>{"score", "board_started", "score",
                                                                  "playing_board_1-1", "score"}));
  // The groups follow the first event of each name: score comes first with its three events, then
  // the two names seen once.
  EXPECT_EQ(store.EventCounts().value(),
            (std::vector<Store::EventCount>{
                {"score", 3}, {"board_started", 1}, {"playing_board_1-1", 1}}));
}

TYPED_TEST(StoreTest, TheUserIdIsSetOnceOnly) {
  auto& store = this->store_;
  EXPECT_EQ(store.UserId(), std::nullopt);
  EXPECT_TRUE(store.SetUserId("first"));
  // The refused second call must also leave the first id in place, which the next line checks.
  EXPECT_FALSE(store.SetUserId("second"));
  EXPECT_EQ(store.UserId(), "first");
}

TYPED_TEST(StoreTest, ValuesOverwriteAndAreFoundByTheirPrefixAsText) {
  auto& store = this->store_;
  // Eight writes go to seven paths: scores/b/LEVEL_1_1 is written twice, and its 5 must replace
  // the 9.
  for (const auto& [path, value] :
       std::vector<std::pair<std::string, int>>{{"scores/b/LEVEL_1_1", 9},
                                                {"scores/a/LEVEL_1_2", 4},
                                                {"scores/a/LEVEL_1_1", 7},
                                                {"scores/b/LEVEL_1_1", 5},
                                                {"scores%/x", 1},
                                                {"scoresX/y", 2},
                                                {"score/z", 3},
                                                {"scores/\xc3\xa9/L", 6}}) {
    EXPECT_TRUE(store.SetValue(path, value));
  }
  // The order is by bytes and not by insertion, so the path with \xc3 comes after those with a and
  // b.
  EXPECT_EQ(store.Values("scores/").value(), (std::vector<Store::Value>{{"scores/a/LEVEL_1_1", 7},
                                                                        {"scores/a/LEVEL_1_2", 4},
                                                                        {"scores/b/LEVEL_1_1", 5},
                                                                        {"scores/\xc3\xa9/L", 6}}));
  // Read as an SQL LIKE pattern, the percent sign would also let in scoresX/y; as plain text it
  // matches scores%/x alone.
  EXPECT_EQ(store.Values("scores%").value().size(), 1u) << "no pattern characters";
  EXPECT_EQ(store.Values("scores_").value().size(), 0u);
  EXPECT_EQ(store.Values("").value().size(), 7u);
}

TYPED_TEST(StoreTest, FeedbackKeepsItsOrderAndLabels) {
  auto& store = this->store_;
  // Labels go in as JSON text and must come back character for character.
  EXPECT_TRUE(store.AddFeedback("too hard", "[\"android\"]", 10.0));
  EXPECT_TRUE(store.AddFeedback("", "[]", 11.25));
  EXPECT_EQ(store.FeedbackMessages().value(),
            (std::vector<Store::Feedback>{{"too hard", "[\"android\"]", 10.0}, {"", "[]", 11.25}}));
}

}  // namespace
}  // namespace servicestest
