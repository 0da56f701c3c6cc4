/*
 * Checks what the game hands to the backend: analytics events, the sign-in at the menu, and the
 * scores of won levels. Each test schedules only the system it needs, changes entities or
 * configuration, and steps frames so that the system reacts and the worker answers. Analytics
 * results come from the backend's record of sent events. Scores are read back from the database
 * file itself, so those tests run over a folder on disk.
 */
#include <gmock/gmock.h>

#include "game/services/check_firebase_compatible_system.h"
#include "game/services/firebase_score_system.h"
#include "platform/services/services_fixture.h"
#include "platform/services/sqlite_store.h"
#include "services_world.h"

namespace slidelab::servicestest {
namespace {

using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// No folder is passed, so these services stay in memory.
class AnalyticsTest : public ServicesWorld {};

TEST_F(AnalyticsTest, EachEventIsSentOnceInOrderAndAnEmptyNameIsDroppedButCleared) {
  AddAnalytics();
  for (const char* name : {"board_started", "", "score"}) {
    RaiseAnalyticsEvent(contexts().eventTracker, name);
  }
  // The second frame would reveal an event sent twice. Raised being empty shows that the nameless
  // event was consumed as well, although nothing was sent for it.
  Frames(2);
  EXPECT_THAT(Sent(), ElementsAre("board_started", "score"));
  EXPECT_THAT(Raised(), IsEmpty());
  RaiseAnalyticsEvent(contexts().eventTracker, "reset");
  Frame();
  EXPECT_THAT(Sent(), ElementsAre("board_started", "score", "reset"));
}

TEST_F(AnalyticsTest, AnEventRaisedWhereNoSenderIsScheduledIsNeverSent) {
  // Raised in a scene without the sender (the level book), then the menu's schedule starts.
  RaiseAnalyticsEvent(contexts().eventTracker, "raised_in_the_level_book");
  Frames(2);
  // The sender does not pick up events that were there before it was scheduled, so this one stays
  // raised.
  AddAnalytics();
  Frames(3);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(Raised(), ElementsAre("raised_in_the_level_book"));
}

TEST_F(AnalyticsTest, TheMenuCheckSignsInAndKeepsTheUserIdOnlyInALaterFrame) {
  AddAnalytics();
  AddSchedule([](ecs::Feature& s, Contexts& c, engine::Engine& e) {
    s.Add<CheckFirebaseCompatibleSystem>(c, e);
  });
  // Steps the engine directly because Frame drains first, which would hide the gap between the
  // worker's answer and the frame that delivers it. Check and sign-in each need a drain and then a
  // step.
  engine().Step(1.0f / 60);  // the check starts
  services_->Drain();
  EXPECT_THAT(Sent(), IsEmpty()) << "answered on the worker, not yet in the game";
  engine().Step(1.0f / 60);  // the check's answer; the sign-in starts
  EXPECT_THAT(Sent(), ElementsAre("fireb_dependencies_passed"));
  services_->Drain();
  EXPECT_EQ(config_.userId(), "");
  engine().Step(1.0f / 60);
  EXPECT_EQ(config_.userId().size(), 28u);
  EXPECT_TRUE(log_->Contains(LogLevel::Info, "firebase authenticateFirebase completed"));
}

// --- Online scores ----------------------------------------------------------------------

// The folder is made before the services that keep their database in it.
struct FolderFirst {
  ::servicestest::DataFolder folder_;
};

// Bases are destroyed in reverse order, so the folder also outlives the services that have the
// database open. Swapping the two bases would pass a path from a folder not yet constructed.
class ScoresTest : protected FolderFirst, public ServicesWorld {
 protected:
  ScoresTest() : ServicesWorld(folder_.path()) {
    AddSchedule(
        [](ecs::Feature& s, Contexts& c, engine::Engine& e) { s.Add<FirebaseScoreSystem>(c, e); });
    config_.userId("player1");
  }

  // Takes text rather than a bool because the switch is matched as a string.
  void Enable(const std::string& value) {
    remoteConfig().SetDefaults({{"realtime_db_enabled", value}});
  }
  // Each win is a new save entity, and the frame lets the score system react to it.
  void Win(GameLevel level, int moves) {
    contexts().gameSave.CreateEntity().AddLevelOverrideSave(OverrideSaveEntity{moves, level});
    Frame();
  }
  std::vector<services::BackendStore::Value> Stored() {
    // Draining first completes pending writes before the file is read. A database that cannot be
    // opened counts as holding no scores.
    services_->Drain();
    services::SqliteStore store;
    if (store.OpenReadOnly(folder_.db()) != engine::DependencyStatus::Available) return {};
    return store.Values("").value();
  }
};

TEST_F(ScoresTest, AWinIsWrittenUnderScoresIdLevelAndALaterWinOverwritesIt) {
  Enable("true");
  Win(GameLevel::LEVEL_1_1, 9);
  ASSERT_EQ(Stored().size(), 1u);
  EXPECT_EQ(Stored()[0].path, "scores/player1/LEVEL_1_1");
  EXPECT_EQ(Stored()[0].value, 9);
  // The worse result of 12 moves replaces 9: the latest win is kept, not the best.
  Win(GameLevel::LEVEL_1_1, 12);
  Win(GameLevel::LEVEL_8_5, 30);
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].value, 12);
  EXPECT_EQ(stored[1].path, "scores/player1/LEVEL_8_5");
}

TEST_F(ScoresTest, TheSwitchIsACaseSensitiveSubstringTest) {
  const std::pair<const char*, bool> cases[] = {
      {"true", true},  {"untrue!", true}, {"True", false},
      {"TRUE", false}, {"false", false},  {"", false},
  };
  // Earlier writes stay in the database, so each case plays its own level, 101 for "true", 102 for
  // "untrue!" and so on, and looks for that exact path.
  int level = 101;
  for (auto [value, writes] : cases) {
    Enable(value);
    const auto played = static_cast<GameLevel>(level++);
    Win(played, 5);
    const auto stored = Stored();
    const bool written = std::any_of(stored.begin(), stored.end(), [&](const auto& v) {
      return v.path == "scores/player1/" + GameLevelEnumName(played);
    });
    EXPECT_EQ(written, writes) << "'" << value << "'";
  }
}

TEST_F(ScoresTest, NothingIsWrittenWithoutAUserIdOrWithOneThatWouldChangeThePath) {
  Enable("true");
  config_.userId("");
  Win(GameLevel::LEVEL_1_1, 9);
  config_.userId("player1");
  Frame();  // nothing is written later for that win
  EXPECT_THAT(Stored(), IsEmpty());
  // An id becomes one segment of the path: "a/b" would give scores/a/b/LEVEL_1_2, one level
  // deeper. Such ids are refused with an error and nothing is stored.
  for (const char* id : {"..", "a/b", "bad\tid"}) {
    config_.userId(id);
    Win(GameLevel::LEVEL_1_2, 4);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "realtime database: refused a path")) << id;
  }
  EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
}  // namespace slidelab::servicestest
