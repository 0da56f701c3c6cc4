#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/input.h"

namespace sdl {

// Turns pointer events (mouse button, fingers) into the engine's one touch per finger per
// frame. A press and release within one frame still reach the game as Began, then Ended a
// frame later; moves within a frame are joined into one; a finger held still is Stationary.
class TouchTracker {
 public:
  // Positions in pixels, origin bottom-left.
  void Down(std::int64_t pointer, engine::Vec2 at);
  void Move(std::int64_t pointer, engine::Vec2 at);
  void Up(std::int64_t pointer, engine::Vec2 at);
  // Every finger that is down ends as Cancelled (the window lost focus).
  void CancelAll();

  // This frame's touches, appended.
  void Emit(std::vector<engine::Touch>& touches);
  bool anyDown() const { return !fingers_.empty(); }

 private:
  struct Event {
    engine::TouchPhase phase;
    engine::Vec2 at;
  };
  struct Finger {
    int id;
    engine::Vec2 last;  // as last reported
    bool reported = false;
    std::deque<Event> events;
  };
  Finger* Find(std::int64_t pointer);

  std::map<std::int64_t, Finger> fingers_;
};

}  // namespace sdl
