/*
 * Checks that tasks handed to Post from other threads are queued and run inside the next frame, on
 * the thread that calls RunFrames.
 */
#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class PostTest : public EngineTest {};

TEST_F(PostTest, TasksPostedFromOtherThreadsRunOnTheFrameThreadAtTheNextFrame) {
  std::vector<int> ran;  // frame thread only
  const auto frameThread = std::this_thread::get_id();
  bool allOnFrameThread = true;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < 100; ++i) {
        // The vector and the flag need no lock, because only tasks touch them while frames run.
        // Four posters with 100 tasks each give the 400 expected below.
        engine().Post([&, t] {
          allOnFrameThread = allOnFrameThread && std::this_thread::get_id() == frameThread;
          ran.push_back(t);
        });
      }
    });
  }
  for (auto& p : posters) p.join();
  EXPECT_TRUE(ran.empty());
  RunFrames(1);
  EXPECT_EQ(ran.size(), 400u);
  EXPECT_TRUE(allOnFrameThread);
  // One posted while the tasks run waits for the frame after.
  engine().Post([&] { engine().Post([&] { ran.push_back(-1); }); });
  RunFrames(1);
  EXPECT_EQ(ran.size(), 400u);
  RunFrames(1);
  EXPECT_EQ(ran.back(), -1);
}

}  // namespace
}  // namespace enginetest
