/*
 * Keeps a queue of events for each pointer and hands them out one per finger per call of Emit,
 * which is meant to run once a frame. Down, Move, Up and CancelAll only fill the queues, so events
 * that arrive together are spread over the following frames. A finger stays known until its end
 * has been emitted.
 */
#include "platform/sdl/touch_tracker.h"

namespace sdl {

using engine::TouchPhase;

TouchTracker::Finger* TouchTracker::Find(std::int64_t pointer) {
  const auto it = fingers_.find(pointer);
  return it == fingers_.end() ? nullptr : &it->second;
}

void TouchTracker::Down(std::int64_t pointer, engine::Vec2 at) {
  if (Find(pointer)) return;
  // The smallest id not in use, as a touch screen numbers its fingers.
  const auto used = [&](int candidate) {
    for (const auto& [p, f] : fingers_) {
      if (f.id == candidate) return true;
    }
    return false;
  };
  // With ids 0 and 2 in use, the new finger gets 1.
  int id = 0;
  while (used(id)) ++id;
  Finger finger{id, at, false, {}};
  finger.events.push_back({TouchPhase::Began, at});
  fingers_.emplace(pointer, std::move(finger));
}

void TouchTracker::Move(std::int64_t pointer, engine::Vec2 at) {
  Finger* f = Find(pointer);
  if (!f) return;
  // Only a move at the end of the queue is overwritten, so a waiting Began keeps its own position.
  // After an end, moves are ignored.
  if (!f->events.empty() && f->events.back().phase == TouchPhase::Moved) {
    f->events.back().at = at;
  } else if (f->events.empty() || (f->events.back().phase != TouchPhase::Ended &&
                                   f->events.back().phase != TouchPhase::Cancelled)) {
    f->events.push_back({TouchPhase::Moved, at});
  }
}

void TouchTracker::Up(std::int64_t pointer, engine::Vec2 at) {
  Finger* f = Find(pointer);
  if (!f) return;
  // A release elsewhere than the last move is a move first.
  const engine::Vec2 before = f->events.empty() ? f->last : f->events.back().at;
  // Pressed at (10, 10) and released at (40, 10) before any Emit, the finger gives Began, Moved
  // with a delta of (30, 0), then Ended with none.
  if (before != at) Move(pointer, at);
  f->events.push_back({TouchPhase::Ended, at});
}

void TouchTracker::CancelAll() {
  for (auto& [pointer, f] : fingers_) {
    const engine::Vec2 at = f.events.empty() ? f.last : f.events.back().at;
    f.events.push_back({TouchPhase::Cancelled, at});
  }
}

void TouchTracker::Emit(std::vector<engine::Touch>& touches) {
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    Finger& f = it->second;
    engine::Touch touch{f.id, TouchPhase::Stationary, f.last, {}};
    if (!f.events.empty()) {
      const Event e = f.events.front();
      f.events.pop_front();
      touch.phase = e.phase;
      touch.position = e.at;
      // The first report has no earlier one to measure from, so its delta is zero.
      touch.deltaPosition = f.reported ? e.at - f.last : engine::Vec2{};
    }
    f.last = touch.position;
    f.reported = true;
    touches.push_back(touch);
    const bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    it = over ? fingers_.erase(it) : std::next(it);
  }
}

}  // namespace sdl
