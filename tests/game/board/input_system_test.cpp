/*
 * Queues touches on the headless platform, steps the engine and runs the input system once per
 * frame, then compares the input entities it made with the expected ones. Play does the driving
 * and turns the entities into plain values; ExpectInputs converts the expected pixels to world
 * points with the main camera before comparing. Order counts, since one swipe can leave several
 * entities.
 */
#include "game/board/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_world.h"

namespace slidelab {
namespace {

using engine::TouchPhase;
using testing::RunSystem;

struct Touch {
  TouchPhase phase;
  Float2 at;
};

// Used for both sides of a comparison: an expected value holds screen pixels, while one from Play
// already holds the converted world point.
struct Made {
  CellPair value;
  InputAction action;
  Float2 screenPoint;  // the point of the entity, before conversion to the world
};

struct SwipeCase {
  const char* name;
  // When set, the travel is measured when the finger lifts; otherwise a long enough move gives a
  // swipe at once and its point becomes the new start.
  bool onlyAfterRelease;
  std::vector<Touch> frames;  // one touch per frame
  std::vector<Made> inputs;
};

constexpr Float2 p0{500, 900};
constexpr Float2 At(float dx, float dy) {
  return Float2{p0.x + dx, p0.y + dy};
}
// No direction: the press and the plain release both carry it.
constexpr CellPair kTap{0, 0};
constexpr auto DOWN = InputAction::DOWN, MOVE = InputAction::MOVE, UP = InputAction::UP;

class SwipeInput : public testing::GameWorld {
 protected:
  std::vector<Made> Play(bool onlyAfterRelease, const std::vector<std::vector<Touch>>& frames) {
    // A new system per call, so no touch start carries over between cases.
    InputSystem system(contexts, engine(), onlyAfterRelease);
    for (const auto& touches : frames) {
      for (std::size_t finger = 0; finger < touches.size(); ++finger) {
        platform.QueueTouch(touches[finger].phase, touches[finger].at, static_cast<int>(finger));
      }
      Step();
      RunSystem(system);
    }
    std::vector<Made> made;
    for (InputEntity* e : contexts.input.GetEntities()) {
      made.push_back({e->input().value, e->input().action, e->input().point});
    }
    // Without this the next case would find these entities among its own.
    for (InputEntity* e : contexts.input.GetEntities()) e->Destroy();
    return made;
  }

  Float2 World(Float2 screen) {
    const Float3 w =
        engine::Camera::Main(engine())->ScreenToWorldPoint(Float3{screen.x, screen.y, 0});
    return Float2{w.x, w.y};
  }

  void ExpectInputs(const std::vector<Made>& made, const std::vector<Made>& expected) {
    // Stops here on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(made.size(), expected.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE("input " + std::to_string(i));
      EXPECT_EQ(made[i].value, expected[i].value);
      EXPECT_EQ(made[i].action, expected[i].action);
      const Float2 w = World(expected[i].screenPoint);
      EXPECT_FLOAT_EQ(made[i].screenPoint.x, w.x);
      EXPECT_FLOAT_EQ(made[i].screenPoint.y, w.y);
    }
  }
};

TEST_F(SwipeInput, ClassifiesTheTravelOfOneFinger) {
  const Touch began{TouchPhase::Began, p0};
  // The longer axis decides and has to exceed 20 pixels; a tie gives no direction. A swipe on
  // release leaves two UP inputs: its direction at the start point, then no direction at the lift
  // point. So (30, 25) gives right at p0 and a release at (530, 925), while a short travel gives
  // one release at p0. In the long drag, the move to 45 is just 15 past the restart at 30, so the
  // next swipe comes at 60, measured from 30.
  const SwipeCase cases[] = {
      {"15 pixels is no swipe",
       true,
       {began, {TouchPhase::Ended, At(15, 0)}},
       {{kTap, DOWN, p0}, {kTap, UP, p0}}},
      {"exactly 20 pixels is no swipe",
       true,
       {began, {TouchPhase::Ended, At(0, 20)}},
       {{kTap, DOWN, p0}, {kTap, UP, p0}}},
      {"30 right and 25 up is right",
       true,
       {began, {TouchPhase::Ended, At(30, 25)}},
       {{kTap, DOWN, p0}, {{1, 0}, UP, p0}, {kTap, UP, At(30, 25)}}},
      {"25 right and 30 up is up",
       true,
       {began, {TouchPhase::Ended, At(25, 30)}},
       {{kTap, DOWN, p0}, {{0, 1}, UP, p0}, {kTap, UP, At(25, 30)}}},
      {"30 and 30 is no swipe",
       true,
       {began, {TouchPhase::Ended, At(30, 30)}},
       {{kTap, DOWN, p0}, {kTap, UP, p0}}},
      {"40 down and 10 sideways is down",
       true,
       {began, {TouchPhase::Ended, At(-10, -40)}},
       {{kTap, DOWN, p0}, {{0, -1}, UP, p0}, {kTap, UP, At(-10, -40)}}},
      {"21 left is left",
       true,
       {began, {TouchPhase::Ended, At(-21, 0)}},
       {{kTap, DOWN, p0}, {{-1, 0}, UP, p0}, {kTap, UP, At(-21, 0)}}},
      {"a cancelled touch has no release",
       true,
       {began, {TouchPhase::Cancelled, At(50, 0)}},
       {{kTap, DOWN, p0}}},
      {"moving changes nothing when only the release counts",
       true,
       {began, {TouchPhase::Moved, At(100, 0)}, {TouchPhase::Ended, At(10, 0)}},
       {{kTap, DOWN, p0}, {kTap, UP, p0}}},
      {"swipes while moving restart the measure",
       false,
       {began, {TouchPhase::Moved, At(100, 0)}, {TouchPhase::Ended, At(10, 0)}},
       {{kTap, DOWN, p0}, {{1, 0}, MOVE, p0}, {{-1, 0}, UP, At(100, 0)}, {kTap, UP, At(10, 0)}}},
      {"a long drag gives a swipe per stretch",
       false,
       {began,
        {TouchPhase::Moved, At(0, 30)},
        {TouchPhase::Moved, At(0, 45)},
        {TouchPhase::Moved, At(0, 60)},
        {TouchPhase::Ended, At(0, 60)}},
       {{kTap, DOWN, p0}, {{0, 1}, MOVE, p0}, {{0, 1}, MOVE, At(0, 30)}, {kTap, UP, At(0, 60)}}},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<Touch>> frames;
    for (const Touch& t : c.frames) frames.push_back({t});
    ExpectInputs(Play(c.onlyAfterRelease, frames), c.inputs);
  }
}

TEST_F(SwipeInput, NothingHappensWhileTwoFingersAreDown) {
  // The second finger comes and goes while the first stays; then the first is lifted alone.
  const auto made = Play(true, {{{TouchPhase::Began, p0}},
                                {{TouchPhase::Stationary, p0}, {TouchPhase::Began, At(200, 0)}},
                                {{TouchPhase::Moved, At(80, 0)}, {TouchPhase::Ended, At(200, 0)}},
                                {{TouchPhase::Ended, At(80, 0)}}});
  // The frames with two fingers add nothing, not even for the second finger's lift, but the first
  // touch keeps its start: the lift at 80 is measured from p0 and gives right.
  ExpectInputs(made, {{kTap, DOWN, p0}, {{1, 0}, UP, p0}, {kTap, UP, At(80, 0)}});
}

}  // namespace
}  // namespace slidelab
