#pragma once

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Music per scene: the menu, book and lab share "menu-bgm-loop", the board has
// "game-bgm-loop". Reacts to the request of the scene being left, so the new song starts
// in that scene's last frame; a song already playing is left alone.
class BgmChangeSystem : public ecs::ReactiveSystem<SceneEntity> {
 public:
  static constexpr const char* MENU_SONG = "menu-bgm-loop";
  static constexpr const char* GAME_SONG = "game-bgm-loop";

  BgmChangeSystem(Contexts& contexts, engine::Engine& engine);

  // The song of a scene, or null for a scene without music of its own.
  static const char* SongOf(SceneType type);

 protected:
  bool Filter(SceneEntity& entity) override { return entity.hasScene(); }
  void Execute(std::vector<SceneEntity*>& entities) override;

 private:
  // Kept as every system keeps it; the music reads only the scene entity it is handed.
  [[maybe_unused]] Contexts& _contexts;
  engine::Engine& _engine;
};

}  // namespace slidelab
