/*
 * Recomputes the sprite's place and size every frame from the "Board" object beside it, so a moved
 * or rescaled board is followed without any notice. Until that object exists, the board's default
 * position at scale 1 is used.
 */
#include "game/presentation/board_band.h"

#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "game/board/views/add_view_system.h"
#include "game/config/scriptable_game_config.h"

namespace slidelab {

void BoardBand::Update() {
  const auto* renderer = GetComponent<engine::SpriteRenderer>();
  engine::SceneObject* views = gameObject().parent();
  if (!renderer || !renderer->sprite || !views || renderer->sprite->width <= 0 ||
      renderer->sprite->height <= 0) {
    return;
  }
  // The board's rows, from its first cell's bottom edge to its last cell's top edge.
  constexpr float w = ScriptableGameConfig::kTileWidth;
  constexpr float rows = 16;
  engine::Vec3 at = AddViewSystem::kBoardPosition;
  float scale = 1;
  if (const engine::SceneObject* board = views->FindChild("Board")) {
    at = board->localPosition;
    scale = board->localScale.y;
  }
  // Positions are cell centres, hence the half cell: at scale 1 the rows run from -w/2 to 15.5w
  // around the board's origin, 16w in all. The margin is added after scaling and so stays
  // constant.
  const float bottom = at.y + scale * (-w / 2) - margin;
  const float top = at.y + scale * (rows * w - w / 2) + margin;
  const engine::Sprite& sprite = *renderer->sprite;
  const float spriteWidth = static_cast<float>(sprite.width) / sprite.pixelsPerUnit;
  const float spriteHeight = static_cast<float>(sprite.height) / sprite.pixelsPerUnit;
  gameObject().localPosition = {0, (bottom + top) / 2, 0};
  gameObject().localScale = {width / spriteWidth, (top - bottom) / spriteHeight, 1};
}

}  // namespace slidelab
