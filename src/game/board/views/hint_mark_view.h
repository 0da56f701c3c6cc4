#pragma once

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "game/frame/contexts/types.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// A hint's move on the board: a ring around the character to move and an arrow along its
// slide to a stop mark on the cell where it will rest. It stands on the character's cell
// under the board object, so that it follows the board's fitting to the screen.
class HintMarkView : public BaseView {
 public:
  // The object template of the mark.
  static constexpr const char* kTemplate = "HintMark";
  static constexpr float kPulseSeconds = 0.6f;
  static constexpr float kPulseScale = 1.08f;

  // Set on the template; each may be missing.
  engine::SceneObject* ring = nullptr;
  engine::SceneObject* arrow = nullptr;
  engine::SceneObject* shaft = nullptr;
  engine::SceneObject* head = nullptr;
  engine::SceneObject* stop = nullptr;

  // Marks the slide from `from` to `to` on the scene's board, in place of any mark shown
  // before. Without a board, or when the template cannot be made, it logs why and shows none.
  static void Raise(engine::Engine& engine, CellPair from, CellPair to);
  // Takes every mark off the board.
  static void Clear(engine::Engine& engine);

  void Show(CellPair from, CellPair to);
};

}  // namespace slidelab
