#pragma once

#include <string_view>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// The on-screen guide of the two teaching levels (1-1 and 2-1), and once of the first made
// level: made when such a level is
// current, made afresh whenever the board's Level changes or its Reset flag is set or
// cleared, and told of every slide that covered at least one cell.
class OnBoardingSystem : public ecs::ReactiveSystem<GameEntity>, public ecs::IInitializeSystem {
 public:
  static constexpr std::string_view GUIDE_LEVEL_1 = "TipsGuide/Canvas-TipsGuide-Level1";
  static constexpr std::string_view GUIDE_LEVEL_2 = "TipsGuide/Canvas-TipsGuide-Level2";
  // The first made level the player meets says that its target is proven optimal.
  static constexpr std::string_view GUIDE_MADE_LEVEL = "TipsGuide/Canvas-TipsGuide-MadeLevel";
  static constexpr std::string_view PREFS_MADE_LEVEL_GUIDE_SEEN = "made_level_guide_seen";

  OnBoardingSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;

  // The guide's template path for a level; empty for a level without a guide.
  static std::string_view GuideTemplate(GameLevel level);

 protected:
  bool Filter(GameEntity& entity) override {
    return entity.hasTileMoved() || entity.hasTileUndone() || entity.hasLevel() || entity.isReset();
  }
  void Execute(std::vector<GameEntity*>& entities) override;

 private:
  void InitializeLevel();
  void createLevel(GameLevel level);
  void createGuide(std::string_view path);
  void RemoveOnBoardingViews();

  Contexts& _contexts;
  engine::Engine& _engine;
  // The guide made last; null when there is none.
  TipsGuideStepView* _view = nullptr;
};

}  // namespace slidelab
