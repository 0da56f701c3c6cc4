#pragma once

#include "engine/sprite_renderer.h"
#include "engine/tweens.h"
#include "game/frame/views/view.h"

namespace slidelab {

// A character: plays the sliding sound when its cell changes and animates its moves.
class PlayerView : public View {
 public:
  static constexpr float kMoveSeconds = 0.2f;
  // A move taken back is played quicker than a move.
  static constexpr float kUndoSeconds = 0.12f;

  // Set on the template; nothing reads it.
  engine::SpriteRenderer* sprite = nullptr;

  void OnTile(GameEntity& entity, CellPair value) override;

 protected:
  // Animated once the character has been moved (BUSY), at once before that, so that a
  // fresh board appears in place.
  void UpdateLocalPosition(GameEntity& entity, Float3 position) override;

 private:
  engine::Tween _move;
};

}  // namespace slidelab
