#include "game/frame/scene/scene_extensions.h"

#include "engine/camera.h"

namespace slidelab {

bool SceneContextsExtension::CheckIfCurrentSceneMatched(SceneContext& context,
                                                        SceneType sceneType) {
  SceneEntity* e = context.sceneEntity();
  return e && e->scene().sceneType == sceneType;
}

void GameContextsExtension::ScreenChangeInvalidate(GameContext& game, engine::Engine& engine,
                                                   int width, int height) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  const Float2 size = camera ? camera->visibleSize() : Float2{};
  // A new entity each time: several notices may exist until they are destroyed.
  game.CreateEntity().AddScreenSizeChange(CellPair{width, height}, size);
}

}  // namespace slidelab
