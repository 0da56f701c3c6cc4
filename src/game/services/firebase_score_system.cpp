/*
 * Reacts to a win's save entity by writing its move count to the online database. Initialize must
 * run before Execute, as it fetches the root reference that the paths start from.
 */
#include "game/services/firebase_score_system.h"

#include "game/frame/config_constants.h"

namespace slidelab {

// Splits the number at the hundreds: 201 gives 201 / 100 = 2 and 201 % 100 = 1, so "LEVEL_2_1".
std::string GameLevelEnumName(GameLevel level) {
  const int value = ToInt(level);
  return "LEVEL_" + std::to_string(value / 100) + "_" + std::to_string(value % 100);
}

FirebaseScoreSystem::FirebaseScoreSystem(Contexts& contexts, engine::Engine& engine)
    : ecs::ReactiveSystem<GameSaveEntity>(
          contexts.gameSave,
          {ecs::Trigger{GameSaveMatcher::LevelOverrideSave(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine) {}

void FirebaseScoreSystem::Initialize() {
  reference = _engine.services().backend().database().RootReference();
}

// Looks for "true" anywhere in the text, case-sensitively. Filter calls this per entity, so a
// changed switch applies to the next win.
bool FirebaseScoreSystem::Enabled() const {
  return _engine.services()
             .backend()
             .remoteConfig()
             .GetString(ConfigConstants::FIREBASE_CONFIG_REAL_TIME_DB_ENABLED)
             .find("true") != std::string::npos;
}

void FirebaseScoreSystem::Execute(std::vector<GameSaveEntity*>& entities) {
  if (!_contexts.config.hasGameConfig() || !_contexts.config.gameConfig().value) return;
  const std::string userId = _contexts.config.gameConfig().value->userId();
  // Empty until a sign-in has stored an id; this batch is then not written.
  if (userId.empty()) return;
  for (GameSaveEntity* e : entities) {
    const OverrideSaveEntity& r = e->levelOverrideSave().value;
    reference.Child("scores").Child(userId).Child(GameLevelEnumName(r.level)).SetValueAsync(r.move);
  }
}

}  // namespace slidelab
