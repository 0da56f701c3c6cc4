#pragma once

#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

namespace SceneContextsExtension {
// True when the Scene context has a scene entity holding that scene.
bool CheckIfCurrentSceneMatched(SceneContext& context, SceneType sceneType);
}  // namespace SceneContextsExtension

namespace GameContextsExtension {
// The screen-change notice: a new Game entity with ScreenSizeChange = the screen in pixels
// and the main camera's visible world area.
void ScreenChangeInvalidate(GameContext& game, engine::Engine& engine, int width, int height);
}  // namespace GameContextsExtension

}  // namespace slidelab
