#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class OverlayView;

// Fits the board to the screen on every screen-change notice: shrinks the fitting target
// on screens narrower than 9:16, on a screen wider than tall scales it so that the grid
// fills the safe area's height in its middle, with room beside it for the buttons, puts the overlay
// objects against the bottom of the visible area and picks the tips guide's reference resolution.
// The pieces' world positions, which touches are matched against, follow the new fitting at once.
class BoardScreenAlignmentSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  // Narrower screens than this width over height shrink the board.
  static constexpr float kReferenceRatio = 0.5625f;
  // Taller guides than this height over width use the smaller reference resolution.
  static constexpr float kTallGuideRatio = 1.5f;
  // On a wide screen, above and below the grid, in board units.
  static constexpr float kWideMargin = 0.35f;

  // The tips guide's reference resolution on a screen of `size` pixels.
  static Float2 TipsGuideReferenceResolution(CellPair size);

  // Finds the scene's ScreenSizeChangeView and every OverlayView, once.
  BoardScreenAlignmentSystem(Contexts& contexts, engine::Engine& engine);

  // `pixels` is the screen, `size` the camera's visible world area.
  void FitWide(CellPair pixels, Float2 size);
  void AlignCameraBottom(Float2 size);
  // `size` is the screen in pixels.
  void UpdateCanvasTipsGuideScaleRatio(CellPair size);
  void RefreshPiecePositions();
  // The world positions of every viewed piece, from where its object now stands: after the
  // board was moved or scaled by anything.
  static void RefreshPiecePositions(GameContext& game);

 protected:
  bool Filter(GameEntity& entity) override { return entity.hasScreenSizeChange(); }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  static constexpr int kGridColumns = 9;
  static constexpr int kGridRows = 16;

  Contexts& _contexts;
  engine::Engine& _engine;
  engine::SceneObject* _transform;
  std::vector<OverlayView*> _overlayGradient;
};

}  // namespace slidelab
