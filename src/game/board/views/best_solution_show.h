#pragma once

#include <cstddef>
#include <vector>

#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"
#include "levels/solver.h"

namespace slidelab {

// Plays a solved level's proven optimal solution on its board, from the level's start, one
// move every kMoveEverySeconds with the character to move marked as the hint marks it. A tap
// anywhere (or the back key) stops it. The player's win is left as it was: the board stays
// completed throughout, no move is counted, nothing is saved, and when the show ends the
// result window it came from opens again with the player's own figures.
class BestSolutionShow : public BaseView {
 public:
  static constexpr float kMoveEverySeconds = 0.6f;
  // The show's root object, a modal canvas over the board that takes every touch.
  static constexpr const char* kObjectName = "BestSolutionShow";

  // Lays the board out again and starts the show; `window` is the result window to open
  // again at its end. Without a board it logs why and opens that window at once.
  static void Begin(engine::Engine& engine, Contexts& contexts,
                    PopupWindowComponent::Window window);

  // Ends the show at once: the mark goes and the result window opens again.
  void Stop();

 protected:
  void Update() override;

 private:
  // Solves the level from its start; false (logged) when no solution can be shown.
  bool Prepare();
  void PlayMove(const levels::Move& move);
  void MarkNext();

  Contexts* _contexts = nullptr;
  PopupWindowComponent::Window _window = PopupWindowComponent::Window::LEVEL_COMPLETE;
  ScoreComponent _playerScore;
  std::vector<levels::Move> _moves;
  std::size_t _next = 0;
  float _elapsed = 0;
  bool _prepared = false;
  bool _stopped = false;
};

}  // namespace slidelab
