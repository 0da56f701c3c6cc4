/*
 * Carries a scene change through one frame. A replaced Scene triggers Execute, which clears the
 * old scene's entities, puts a NewScene request on the scene entity and posts a screen-size
 * notice. DestroySceneSystem picks the request up in the clean-up phase and loads the engine
 * scene, so the load comes after the execute phase has finished.
 */
#include "game/frame/scene/scene_change_system.h"

#include <stdexcept>

#include "game/frame/scene/scene_extensions.h"
#include "game/frame/views/view.h"

namespace slidelab {

SceneChangeSystem::SceneChangeSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.scene, {ecs::Trigger{SceneMatcher::AllOf({SceneMatcher::Scene()}),
                                                   ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine) {}

void SceneChangeSystem::Initialize() {
  auto* view = _engine.FindObjectOfType<MenuUiView>(true);
  if (!view) throw std::runtime_error("The scene has no scene view to link to the scene entity");
  SceneEntity* scene = _contexts.scene.sceneEntity();
  if (!scene) throw std::runtime_error("There is no scene entity to link the scene view to");
  static_cast<IView*>(view)->Link(*scene);
}

void SceneChangeSystem::Execute(std::vector<SceneEntity*>& entities) {
  // Scene is declared unique in its context, so the first entity stands for the whole batch.
  SceneEntity& entity = *entities.front();
  OnBeforeSceneChange();
  const auto type = static_cast<int>(entity.scene().sceneType);
  // The value is passed on unchanged as the build index, so SceneType must stay in step with the
  // indexes in Game: 1 menu, 2 lab, 3 level book, 4 board. Other values still run the teardown but
  // request no load.
  if (type >= 1 && type <= 4) entity.ReplaceNewScene(std::string(), type);
  GameContextsExtension::ScreenChangeInvalidate(_contexts.game, _engine, _engine.screen().width(),
                                                _engine.screen().height());
}

void SceneChangeSystem::OnBeforeSceneChange() {
  for (GoLabEntity* card : _contexts.goLab.GetGroup(GoLabMatcher::MonsterCard())) {
    card->isDestroyed(true);
  }
  // Level entities go at once, not at clean-up.
  _contexts.level.GetEntities(_levels);
  // Walks the copied list, because Destroy takes entities out of the context.
  for (LevelEntity* e : _levels) e->Destroy();
  _levels.clear();
  if (GameEntity* board = _contexts.game.boardEntity()) board->isDestroyed(true);
  if (GameScoreEntity* score = _contexts.gameScore.scoreEntity()) score->isDestroyed(true);
}

DestroySceneSystem::DestroySceneSystem(Contexts& contexts, engine::Engine& engine)
    : _engine(engine), _scenes(contexts.scene.GetGroup(SceneMatcher::Scene())) {}

void DestroySceneSystem::Cleanup() {
  _scenes.CopyTo(_buffer);
  for (SceneEntity* e : _buffer) {
    if (!e->hasNewScene()) continue;
    // A copy, as the name and index are still needed after RemoveNewScene.
    const NewSceneComponent request = e->newScene();
    e->RemoveNewScene();
    if (!request.sceneName.empty()) {
      _engine.scenes().LoadScene(request.sceneName);
    } else {
      _engine.scenes().LoadScene(request.sceneIndex);
    }
  }
}

}  // namespace slidelab
