/*
 * Answers each screen-change notice by refitting the scene. The shape of the screen picks between
 * a plain shrink and FitWide, both of which write the fitting target's scale and position; the
 * pieces' world positions are then refreshed from the result. Overlays and the tips guide are
 * adjusted from the same notice, even when there is no fitting target. The notice entity is
 * flagged destroyed once handled.
 */
#include "game/board/views/board_screen_alignment_system.h"

#include "engine/screen.h"
#include "engine/ui.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/views/add_view_system.h"
#include "game/board/views/overlay_view.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/views/view.h"

namespace slidelab {

namespace {

engine::SceneObject* FittingTarget(engine::Engine& engine) {
  auto* view = engine.FindObjectOfType<ScreenSizeChangeView>();
  if (!view) {
    engine.log().Warning("The scene has no ScreenSizeChangeView: the board is not scaled");
    return nullptr;
  }
  return &view->gameObject();
}

}  // namespace

// The target and overlays are looked up once and kept as plain pointers, so they must outlive this
// system.
BoardScreenAlignmentSystem::BoardScreenAlignmentSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.game,
                     {ecs::Trigger{GameMatcher::ScreenSizeChange(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _transform(FittingTarget(engine)),
      _overlayGradient(engine.FindObjectsOfType<OverlayView>()) {}

void BoardScreenAlignmentSystem::Execute(std::vector<GameEntity*>& entities) {
  for (GameEntity* entity : entities) {
    if (entity->hasScreenSizeChange()) {
      const ScreenSizeChangeComponent notice = entity->screenSizeChange();
      const CellPair pixels = notice.value;
      const bool wide = engine::IsWideScreen(pixels.x, pixels.y);
      // The shade under the button bar would dim the grid's bottom row on a wide screen,
      // where the buttons stand beside the grid.
      for (OverlayView* overlay : _overlayGradient) overlay->gameObject().SetActive(!wide);
      // The height is a divisor in both branches, so a notice without one leaves the fitting as it
      // was.
      if (_transform && pixels.y > 0) {
        if (wide) {
          FitWide(pixels, notice.size);
        } else {
          const float ratio = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
          // A 1080x2400 screen has a ratio of 0.45 and gets 0.45 / 0.5625 = 0.8; at 1080x1920 or
          // broader the scale stays 1.
          const float scale = ratio < kReferenceRatio ? ratio / kReferenceRatio : 1.0f;
          _transform->localScale = {scale, scale, 1};
          // Clears the offset that FitWide may have left from an earlier notice.
          _transform->localPosition = {};
        }
        // Must follow the change of scale and position, since it reads where the objects now
        // stand.
        RefreshPiecePositions();
      }
      AlignCameraBottom(notice.size);
      UpdateCanvasTipsGuideScaleRatio(pixels);
    }
    entity->isDestroyed(true);
  }
}

void BoardScreenAlignmentSystem::FitWide(CellPair pixels, Float2 size) {
  engine::Rect safe = _engine.screen().safeArea();
  // An empty safe area falls back to the whole screen, which also keeps the scale above zero.
  if (safe.width <= 0 || safe.height <= 0) {
    safe = {0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
  }
  // World units per pixel, and the safe area's middle from the camera's (the screen's).
  const float unit = size.y / static_cast<float>(pixels.y);
  // On a screen 2000 pixels wide with a safe area from 100 to 2000, the middle lies 100 + 950 -
  // 1000 = 50 pixels right of the screen's.
  const float midX = (safe.x + safe.width / 2 - pixels.x / 2.0f) * unit;
  const float midY = (safe.y + safe.height / 2 - pixels.y / 2.0f) * unit;
  constexpr float w = ScriptableGameConfig::kTileWidth;
  const engine::Vec3 at = AddViewSystem::kBoardPosition;
  // The grid's middle and its height with a margin above and below, unscaled.
  const float gridX = at.x + (kGridColumns - 1) * w / 2;
  // Counted from the first cell's position, hence one less than the count: the middle is 4 tile
  // widths across for 9 columns and 7.5 up for 16 rows.
  const float gridY = at.y + (kGridRows - 1) * w / 2;
  const float height = kGridRows * w + 2 * kWideMargin;
  const float scale = safe.height * unit / height;
  _transform->localScale = {scale, scale, 1};
  // Scaling also moves the grid's middle, so its scaled place is subtracted: with scale 1.2, gridX
  // 0.5 and midX 0, the offset is -0.6, and -0.6 + 1.2 * 0.5 lands on 0.
  _transform->localPosition = {midX - scale * gridX, midY - scale * gridY, 0};
}

void BoardScreenAlignmentSystem::RefreshPiecePositions() {
  RefreshPiecePositions(_contexts.game);
}

void BoardScreenAlignmentSystem::RefreshPiecePositions(GameContext& game) {
  std::vector<GameEntity*> viewed;
  game.GetGroup(GameMatcher::AllOf(
                    {GameMatcher::View(), GameMatcher::Position(), GameMatcher::GlobalPosition()}))
      .CopyTo(viewed);
  for (GameEntity* entity : viewed) {
    // The cast gives null for a view of another type and for a null view, which AddViewSystem
    // stores when a template fails; both are passed over.
    if (auto* view = dynamic_cast<View*>(entity->view().value))
      view->RefreshGlobalPosition(*entity);
  }
}

void BoardScreenAlignmentSystem::AlignCameraBottom(Float2 size) {
  for (OverlayView* overlay : _overlayGradient) {
    // A short-lived entity carries half the visible height to the overlay through Link and is
    // flagged destroyed right after.
    GameEntity& entity = _contexts.game.CreateEntity();
    entity.AddPosition(Float2{0, size.y * 0.5f});
    overlay->Link(entity);
    entity.isDestroyed(true);
  }
}

void BoardScreenAlignmentSystem::UpdateCanvasTipsGuideScaleRatio(CellPair size) {
  // Looked up on each notice, unlike the overlays, because the guide is made and removed as levels
  // change.
  auto* guide = _engine.FindObjectOfType<TipsGuideStepView>();
  if (!guide || size.x <= 0) return;
  auto* scaler = guide->GetComponent<engine::CanvasScaler>();
  if (!scaler) return;
  scaler->referenceResolution = TipsGuideReferenceResolution(size);
}

// 1080x1920 gives 1.78 and so 800x600; 1536x2048 gives 1.33 and so 1024x768. A ratio of exactly
// 1.5 takes the larger one.
Float2 BoardScreenAlignmentSystem::TipsGuideReferenceResolution(CellPair size) {
  if (size.x <= 0) return Float2{800, 600};
  const float ratio = static_cast<float>(size.y) / static_cast<float>(size.x);
  return ratio > kTallGuideRatio ? Float2{800, 600} : Float2{1024, 768};
}

}  // namespace slidelab
