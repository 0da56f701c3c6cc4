/*
 * Folds each batch of new results into the loaded progress list, then serialises that list and
 * stores it under one preference key. GetGameLoaded supplies the entity to merge into, and the
 * load system runs first when there is none. Each result entity is flagged as destroyed once it
 * has been merged.
 */
#include "game/progress/game_save_level_system.h"

#include <algorithm>
#include <string>

#include "game/progress/game_load_level_system.h"
#include "game/progress/game_save_contexts_extension.h"
#include "game/progress/saved_progress_format.h"

namespace slidelab {

GameSaveLevelSystem::GameSaveLevelSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameSaveEntity>(
          contexts.gameSave,
          {ecs::Trigger{GameSaveMatcher::LevelOverrideSave(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine) {}

void GameSaveLevelSystem::Execute(std::vector<GameSaveEntity*>& entities) {
  GameSaveEntity* loaded = GameSaveContextsExtension::GetGameLoaded(_contexts.gameSave);
  if (!loaded) {
    // Merging into an empty list would overwrite what is stored: read it first.
    GameLoadLevelSystem(_contexts, _engine).Initialize();
    loaded = GameSaveContextsExtension::GetGameLoaded(_contexts.gameSave);
  }
  // Without a score the best is 0, so a positive move count is then never marked as best.
  const int bestMove = _contexts.gameScore.hasScore() ? _contexts.gameScore.score().bestMove : 0;

  // The records are shared with the level book's lists, so they change in place.
  auto list = loaded->levelSaved().value;
  const std::size_t known = list.size();
  for (GameSaveEntity* e : entities) {
    const OverrideSaveEntity& r = e->levelOverrideSave().value;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const auto& saved) { return saved->level == r.level; });
    // A level met twice in one batch finds the record appended the first time. With 9 stored, a
    // win in 7 lowers it to 7, while 9 or 12 changes nothing.
    if (found == list.end()) {
      list.push_back(std::make_shared<LevelSavedEntity>(
          LevelSavedEntity{r.move, r.level, r.move <= bestMove}));
    } else if (r.move < (*found)->move) {
      (*found)->move = r.move;
      (*found)->isBestMoved = r.move <= bestMove;
    }
    e->isDestroyed(true);
  }
  // The local list is a copy of pointers: lowered counts already show in the component, but an
  // appended record would not.
  if (list.size() != known) loaded->ReplaceLevelSaved(std::move(list));

  const std::string text = SavedProgressFormat::Serialize(loaded->levelSaved());
  _engine.prefs().SetString(GAME_SAVED, text);
  _engine.log().Info("Game Saved [Serialized] > " + text);
}

}  // namespace slidelab
