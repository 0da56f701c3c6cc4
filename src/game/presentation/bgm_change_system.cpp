/*
 * Chooses a song from the type in a newly added Scene component and triggers it unless it is
 * already playing. Moving among types 1, 2 and 3 therefore does not restart the music.
 */
#include "game/presentation/bgm_change_system.h"

namespace slidelab {

BgmChangeSystem::BgmChangeSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.scene, {ecs::Trigger{SceneMatcher::AllOf({SceneMatcher::Scene()}),
                                                   ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine) {}

const char* BgmChangeSystem::SongOf(SceneType type) {
  switch (static_cast<int>(type)) {
    case 1:
    case 2:
    case 3:
      return MENU_SONG;
    case 4:
      return GAME_SONG;
    default:
      return nullptr;
  }
}

void BgmChangeSystem::Execute(std::vector<SceneEntity*>& entities) {
  // The first entity alone decides; the list must not be empty.
  const char* song = SongOf(entities.front()->scene().sceneType);
  if (!song) return;
  engine::AudioManager& audio = _engine.audio();
  if (!audio.IsSongPlaying(song)) audio.TriggerPlaylistClip(song);
}

}  // namespace slidelab
