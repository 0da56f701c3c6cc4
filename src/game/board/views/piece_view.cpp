/*
 * Draws a decorative sprite at random whenever a floor cube with an Asset gets its tile, loads it
 * by name and shows it.
 */
#include "game/board/views/piece_view.h"

#include "engine/engine.h"

namespace slidelab {

void PieceView::OnTile(GameEntity& entity, CellPair value) {
  View::OnTile(entity, value);
  if (entity.hasAsset()) RandomSprite(entity.asset().value);
}

std::string_view PieceView::SpriteFor(std::string_view assetName, int drawn) {
  // With draws from 0 to 9, Cube9 gets its second sprite only on 9, while other names get theirs
  // on 6 to 9.
  if (assetName == "Cube9") return drawn <= 8 ? "decocube-1" : "decocube-2";
  return drawn <= 5 ? "decocube-curve" : "decocube-curve-2";
}

void PieceView::RandomSprite(const std::string& assetName) {
  const std::string_view name = SpriteFor(assetName, engine().random().Range(0, 10));
  auto sprite = engine().resources().LoadSprite(name);
  if (!sprite) {
    engine().log().Warning(sprite.error());
    // A sprite that fails to load leaves the present one showing.
    return;
  }
  if (spriteRenderer) spriteRenderer->sprite = *sprite;
}

}  // namespace slidelab
