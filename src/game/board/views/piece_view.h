#pragma once

#include <string>
#include <string_view>

#include "engine/sprite_renderer.h"
#include "game/frame/views/view.h"

namespace slidelab {

// A floor cube: a view that draws a decorative sprite of its kind at random.
class PieceView : public View {
 public:
  // Set on the template.
  engine::SpriteRenderer* spriteRenderer = nullptr;

  void OnTile(GameEntity& entity, CellPair value) override;

  // Puts a sprite for the floor template on the sprite drawer, drawn with 0..9.
  void RandomSprite(const std::string& assetName);
  // The sprite shown for a floor template and a drawn number 0..9.
  static std::string_view SpriteFor(std::string_view assetName, int drawn);
};

}  // namespace slidelab
