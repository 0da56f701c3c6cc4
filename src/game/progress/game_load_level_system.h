#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/systems.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Reads saved progress from the preference store into the loaded-progress entity, once per
// process: a later scene finds the entity and reads nothing.
class GameLoadLevelSystem : public ecs::IInitializeSystem {
 public:
  // Where a stored text that cannot be read is kept, so that the next win, which rewrites
  // the save, loses nothing. Later unreadable texts go to "<key>_1", "<key>_2", ...
  static constexpr std::string_view GAME_SAVED_UNREADABLE = "pref_game_save_unreadable";

  GameLoadLevelSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;
  // Appends the stored records to the list; an unreadable text leaves it as it was.
  void readSavedFile(std::vector<std::shared_ptr<LevelSavedEntity>>& entity);

 private:
  // The key now holding the text: a free backup key, or the one that already holds it.
  std::string KeepUnreadable(const std::string& text);

  Contexts& _contexts;
  engine::Engine& _engine;
};

}  // namespace slidelab
