/*
 * Compares the screen's pixel size with the last one kept and passes a difference on to the game
 * context, once from Initialize and then from Execute.
 */
#include "game/board/views/screen_size_change_system.h"

#include "game/frame/scene/scene_extensions.h"

namespace slidelab {

ScreenSizeChangeSystem::ScreenSizeChangeSystem(Contexts& contexts, engine::Engine& engine)
    : _contexts(contexts), _engine(engine) {}

void ScreenSizeChangeSystem::Initialize() {
  Execute();
}

void ScreenSizeChangeSystem::Execute() {
  const int width = _engine.screen().width();
  const int height = _engine.screen().height();
  // The kept size starts at 0 by 0, so the first real size counts as a change.
  if (width == _screenWidth && height == _screenHeight) return;
  _screenWidth = width;
  _screenHeight = height;
  GameContextsExtension::ScreenChangeInvalidate(_contexts.game, _engine, width, height);
}

}  // namespace slidelab
