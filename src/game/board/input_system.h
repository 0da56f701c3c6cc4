#pragma once

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Turns the one finger on the screen into Input entities: a press, at most one swipe per
// stretch of travel, and a release. Decides nothing about the board.
class InputSystem : public ecs::IExecuteSystem {
 public:
  // The travel, in screen pixels, that a swipe must exceed.
  static constexpr float SWIPE_THRESHOLD = 20.0f;

  // With detectSwipeOnlyAfterRelease a swipe is recognised only when the finger is lifted
  // (the board); without, also while it moves (the level book).
  InputSystem(Contexts& contexts, engine::Engine& engine, bool detectSwipeOnlyAfterRelease);

  void Execute() override { CheckInput(); }

 private:
  void CheckInput();
  void CheckSwipe(InputAction action);
  float VerticalMove() const;
  float HorizontalValMove() const;
  // The world point of fingerUp through the main camera.
  Float3 GetMousePositionOnScreen() const;
  void OnSwipeUp(InputAction action) { MakeInput(CellPair{0, 1}, action); }
  void OnSwipeDown(InputAction action) { MakeInput(CellPair{0, -1}, action); }
  void OnSwipeRight(InputAction action) { MakeInput(CellPair{1, 0}, action); }
  void OnSwipeLeft(InputAction action) { MakeInput(CellPair{-1, 0}, action); }
  void MakeInput(CellPair value, InputAction action);

  Contexts& _contexts;
  engine::Engine& _engine;
  const bool detectSwipeOnlyAfterRelease;
  // Where the current swipe is measured from: the press, moved on to the finger at each
  // recognised swipe.
  Float2 fingerUp;
  // The finger's latest position.
  Float2 fingerDown;
};

}  // namespace slidelab
