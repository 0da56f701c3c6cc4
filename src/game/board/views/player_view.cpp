#include "game/board/views/player_view.h"

#include <string>

#include "engine/engine.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void PlayerView::OnTile(GameEntity& entity, CellPair value) {
  // At the first link there is no Position yet: nothing moved, nothing to report.
  if (entity.hasPosition()) {
    const Float2 target = CellPosition(value);
    const Float2 current = entity.position().value;
    const bool moved = target.x != current.x || target.y != current.y;
    engine().log().Info(std::string("vessa moving") + (moved ? "True" : "False") + " " +
                        engine::ToString(target) + " " + engine::ToString(current));
    if (moved) engine().audio().PlaySound(ConfigConstants::SFX_PLAYER_SLIDING);
  }
  View::OnTile(entity, value);
}

void PlayerView::UpdateLocalPosition(GameEntity& entity, Float3 position) {
  // A new move starts from where the object stands, not where the last one would end.
  _move.Kill();
  const bool busy =
      entity.hasPlayerState() && entity.playerState().state == PlayerStateComponent::State::BUSY;
  if (busy) {
    _move = engine().tweens().LocalMove(gameObject(), position,
                                        entity.isUndoSlide() ? kUndoSeconds : kMoveSeconds);
  } else {
    gameObject().localPosition = position;
  }
}

}  // namespace slidelab
