/*
 * Fills the loaded-progress entity from the preference store and copies a save it can't read to a
 * backup key. Initialize does this only when no such entity exists yet; readSavedFile tells a
 * missing save from an unreadable one, and KeepUnreadable picks the backup key.
 */
#include "game/progress/game_load_level_system.h"

#include <string>

#include "game/progress/game_save_contexts_extension.h"
#include "game/progress/game_save_level_system.h"
#include "game/progress/saved_progress_format.h"

namespace slidelab {

GameLoadLevelSystem::GameLoadLevelSystem(Contexts& contexts, engine::Engine& engine)
    : _contexts(contexts), _engine(engine) {}

void GameLoadLevelSystem::Initialize() {
  if (GameSaveContextsExtension::GetGameLoaded(_contexts.gameSave)) return;
  std::vector<std::shared_ptr<LevelSavedEntity>> list;
  GameSaveEntity& entity = _contexts.gameSave.CreateEntity();
  readSavedFile(list);
  // Added even when the list is empty, so a player without a save also counts as loaded and a
  // later scene doesn't read again.
  entity.AddLevelSaved(std::move(list));
}

void GameLoadLevelSystem::readSavedFile(std::vector<std::shared_ptr<LevelSavedEntity>>& entity) {
  engine::PreferenceStore& prefs = _engine.prefs();
  const std::string_view key = GameSaveLevelSystem::GAME_SAVED;
  std::string text = prefs.GetString(key, "");
  _engine.log().Info("Game Loaded [Serialized] > " + text);

  std::string reason;
  if (text.empty()) {
    // A value of another kind reads as empty, yet is something the player had.
    const auto& entries = prefs.Entries();
    const auto stored = entries.find(std::string(key));
    if (stored != entries.end()) {
      // A stored string that is empty holds nothing worth a backup, so it is treated like a
      // missing save.
      if (stored->is_string()) return;
      text = stored->dump();
      reason = "it is not a text";
    } else if (const auto* unreadable = prefs.Unreadable(key)) {
      // Found by the store, in a form it could not read.
      text = unreadable->text;
      reason = unreadable->reason;
    } else {
      return;
    }
  } else {
    auto records = SavedProgressFormat::Parse(text);
    if (records) {
      for (LevelSavedEntity& r : *records) {
        entity.push_back(std::make_shared<LevelSavedEntity>(r));
      }
      return;
    }
    reason = records.error();
  }
  // Reached only with a text that gave no records, so the list is still as the caller passed it.
  // The value under the original key isn't changed here.
  const std::string backup = KeepUnreadable(text);
  _engine.log().Error("Saved progress under \"" + std::string(key) + "\" could not be read (" +
                      reason + "); it is kept under \"" + backup + "\" and progress starts empty");
}

std::string GameLoadLevelSystem::KeepUnreadable(const std::string& text) {
  engine::PreferenceStore& prefs = _engine.prefs();
  // Tries the plain key, then "_1", "_2" and so on, until one is free or already holds this text.
  // If the plain key holds A and "_1" holds B, then B returns "_1" without a write and a new text
  // C goes to "_2". No backup is overwritten.
  for (int n = 0;; ++n) {
    std::string key(GAME_SAVED_UNREADABLE);
    if (n > 0) key += "_" + std::to_string(n);
    if (!prefs.HasKey(key)) {
      prefs.SetString(key, text);
      return key;
    }
    // The same text seen at an earlier start is kept once.
    if (prefs.GetString(key) == text) return key;
  }
}

}  // namespace slidelab
