#pragma once

#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class OverlayView;

// Fits the board to the screen on every screen-change notice: shrinks the fitting target
// on screens narrower than 9:16, puts the overlay objects against the bottom of the
// visible area and picks the tips guide's reference resolution. The pieces' world
// positions, which touches are matched against, follow the new fitting at once.
class BoardScreenAlignmentSystem : public ecs::ReactiveSystem<GameEntity> {
 public:
  // Narrower screens than this width over height shrink the board.
  static constexpr float kReferenceRatio = 0.5625f;
  // Taller guides than this height over width use the smaller reference resolution.
  static constexpr float kTallGuideRatio = 1.5f;

  // The tips guide's reference resolution on a screen of `size` pixels.
  static Float2 TipsGuideReferenceResolution(CellPair size);

  // Finds the scene's ScreenSizeChangeView and every OverlayView, once.
  BoardScreenAlignmentSystem(Contexts& contexts, engine::Engine& engine);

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
  Contexts& _contexts;
  engine::Engine& _engine;
  engine::SceneObject* _transform;
  std::vector<OverlayView*> _overlayGradient;
};

}  // namespace slidelab
