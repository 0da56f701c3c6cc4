/*
 * Shows a guide for certain levels and keeps it in step with play. Initialize sets up the guide
 * for the level at hand; after that, Execute passes moves and undos to the current view, or
 * replaces the view when the level changes or is reset. _view is null while no guide is shown, and
 * moves are then ignored.
 */
#include "game/board/onboarding/onboarding_system.h"

#include <string>

#include "game/board/game_contexts_extension.h"

namespace slidelab {

OnBoardingSystem::OnBoardingSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameEntity>(
          contexts.game, {ecs::Trigger{GameMatcher::TileMoved(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::TileUndone(), ecs::GroupEvent::Added},
                          ecs::Trigger{GameMatcher::Level(), ecs::GroupEvent::AddedOrRemoved},
                          ecs::Trigger{GameMatcher::Reset(), ecs::GroupEvent::AddedOrRemoved}}),
      _contexts(contexts),
      _engine(engine) {}

void OnBoardingSystem::Initialize() {
  InitializeLevel();
}

std::string_view OnBoardingSystem::GuideTemplate(GameLevel level) {
  switch (level) {
    case GameLevel::LEVEL_1_1:
      return GUIDE_LEVEL_1;
    case GameLevel::LEVEL_2_1:
      return GUIDE_LEVEL_2;
    default:
      return {};
  }
}

void OnBoardingSystem::Execute(std::vector<GameEntity*>& entities) {
  for (GameEntity* entity : entities) {
    // Tested first, so an entity that has a level restarts the guide whichever trigger collected
    // it.
    if (entity->hasLevel() || entity->isReset()) {
      // The board entity: a new or reset level starts its guide again from the template.
      RemoveOnBoardingViews();
      InitializeLevel();
    } else if (entity->hasTileMoved() && _view) {
      _view->OnTileMoved(entity->tileMoved().value);
    } else if (entity->hasTileUndone() && _view) {
      _view->OnTileUndone();
    }
  }
}

void OnBoardingSystem::InitializeLevel() {
  // With no level set this is LEVEL_1_1, so the first level's guide appears.
  const GameLevel level = GameContextsExtension::CurrentLevel(_contexts.game);
  if (level == kMadeLevel) {
    // The key's presence counts, not its text. It is stored at the first made level, so resetting
    // that level removes the guide and does not bring it back.
    if (_engine.prefs().HasKey(PREFS_MADE_LEVEL_GUIDE_SEEN)) return;
    _engine.prefs().SetString(PREFS_MADE_LEVEL_GUIDE_SEEN, "true");
    createGuide(GUIDE_MADE_LEVEL);
    return;
  }
  if (!GuideTemplate(level).empty()) createLevel(level);
}

void OnBoardingSystem::createLevel(GameLevel level) {
  createGuide(GuideTemplate(level));
}

void OnBoardingSystem::createGuide(std::string_view path) {
  auto instance = _engine.resources().Instantiate(path, nullptr);
  if (!instance) {
    _engine.log().Error("The onboarding guide could not be made: " + instance.error());
    return;
  }
  _view = (*instance)->GetComponent<TipsGuideStepView>();
  // Without the component nothing could drive or later remove the instance, so it is destroyed
  // here and _view stays null.
  if (!_view) {
    _engine.log().Error(std::string(path) + " has no TipsGuideStepView on its root");
    (*instance)->Destroy();
  }
}

void OnBoardingSystem::RemoveOnBoardingViews() {
  if (!_view) return;
  // Gone at the end of the frame; a guide made meanwhile stands beside it until then.
  _view->gameObject().Destroy();
  // Must be cleared at once: the next level may have no guide to overwrite it, and later moves
  // would reach a destroyed view.
  _view = nullptr;
}

}  // namespace slidelab
