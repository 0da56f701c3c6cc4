/*
 * Chooses the book's experiment, then turns the catalogue into Level entities and feeds them to
 * the two cards. Initialize makes one entity per level whose Setup text can be read. The book
 * entity, which holds Experiment alone, lives in the same context and must exist by then, or no
 * default is set. When an Experiment component is added, Execute looks the book entity up again
 * and passes on the levels of the current and the following experiment, marked from the loaded
 * save.
 */
#include "game/levelbook/game_level_book_system.h"

#include <stdexcept>
#include <string>

#include "game/levelbook/game_level_contexts_extension.h"
#include "game/levelbook/views/level_book_view.h"
#include "game/progress/game_save_contexts_extension.h"
#include "levels/level_files.h"

namespace slidelab {

GameLevelBookSystem::GameLevelBookSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.level,
                     {ecs::Trigger{LevelMatcher::AnyOf({LevelMatcher::Experiment()}),
                                   ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _levelBookView(engine.FindObjectOfType<LevelBookView>(true)) {}

// The empty list is static so that the returned reference stays valid; with no game loaded,
// callers find no level solved.
const std::vector<std::shared_ptr<LevelSavedEntity>>& GameLevelBookSystem::Progress() {
  static const std::vector<std::shared_ptr<LevelSavedEntity>> none;
  GameSaveEntity* loaded = GameSaveContextsExtension::GetGameLoaded(_contexts.gameSave);
  return loaded ? loaded->levelSaved().value : none;
}

void GameLevelBookSystem::Initialize() {
  showUncompletedBookAsDefault();
  const auto& experiments = _contexts.config.gameLevelConfig().value->GameLevels();
  for (const GameSetting& setting : experiments) {
    for (const LevelSetting& level : setting.levels) {
      auto elements = getElementsByLevel(level.level);
      if (!elements) {
        // The row is left out: better a shorter card than a broken one.
        _engine.log().Error(elements.error());
        continue;
      }
      CreateLevelEntity(setting.chemicalType, level.level, std::move(*elements));
    }
  }
}

void GameLevelBookSystem::showUncompletedBookAsDefault() {
  LevelEntity* book =
      GameLevelContextsExtension::getExperimentBookEntity(_contexts.level, _engine.log());
  if (!book) return;
  // O2 is the fallback, kept when the loops below find no unsolved level.
  book->ReplaceExperiment(ChemicalType::O2);
  const auto& progress = Progress();
  for (const GameSetting& setting : _contexts.config.gameLevelConfig().value->GameLevels()) {
    for (const LevelSetting& level : setting.levels) {
      bool solved = false;
      for (const auto& record : progress) solved = solved || record->level == level.level;
      if (!solved) {
        // The first gap wins: if the first setting's levels all have records and one of the
        // second's has none, the book opens on the second's chemical. Returning keeps later
        // settings from replacing it.
        book->ReplaceExperiment(setting.chemicalType);
        return;
      }
    }
  }
}

engine::Result<std::vector<ElementType>> GameLevelBookSystem::getElementsByLevel(GameLevel level) {
  const std::string path =
      std::string(levels::RESOURCE_PATH_SETUP) + levels::GetLevelFileName(ToInt(level));
  auto text = _engine.resources().LoadText(path, levels::kLevelFileLimit);
  if (!text) {
    return engine::Error{"Level " + GameLevelContextsExtension::toLevelName(level) +
                         " is left out of the book: " + text.error()};
  }
  static constexpr struct {
    const char* code;
    ElementType type;
  } kEndCells[] = {{"-1", ElementType::C},
                   {"-2", ElementType::H},
                   {"-3", ElementType::N},
                   {"-4", ElementType::O},
                   {"-5", ElementType::S}};
  std::vector<ElementType> elements;
  // One search per code over the whole text: a kind found in many cells is added once, in the
  // table's order. A text whose only codes are -4 and then -1 gives C, O.
  for (const auto& end : kEndCells) {
    if (text->find(end.code) != std::string::npos) elements.push_back(end.type);
  }
  return elements;
}

LevelEntity& GameLevelBookSystem::CreateLevelEntity(ChemicalType exp, GameLevel level,
                                                    std::vector<ElementType> elements) {
  LevelEntity& entity = _contexts.level.CreateEntity();
  entity.AddExperiment(exp);
  // Until this line the new entity holds Experiment alone, just as the book entity does, so no
  // book lookup may come between the two calls.
  entity.AddGameLevelElement(level, std::move(elements));
  return entity;
}

std::vector<LevelEntity*> GameLevelBookSystem::GetEntitiesByExperiment(ChemicalType exp) {
  std::vector<LevelEntity*> kept;
  // The context's own list is in creation order, which is catalogue order.
  for (ecs::Entity* base : _contexts.level.GetEntitiesBase()) {
    auto* e = static_cast<LevelEntity*>(base);
    // The book entity can carry the same experiment; the test for GameLevelElement keeps it out of
    // the rows.
    if (e->hasExperiment() && e->hasGameLevelElement() && e->experiment().value == exp) {
      kept.push_back(e);
    }
  }
  const auto& progress = Progress();
  for (LevelEntity* e : kept) {
    for (const auto& record : progress) {
      if (record->level != e->gameLevelElement().value) continue;
      // This runs again on later refreshes, so an older record comes off before the new one goes
      // on. The break below takes only the first match in the save.
      if (e->hasLevelSaved()) e->RemoveLevelSaved();
      e->AddLevelSaved(std::vector<std::shared_ptr<LevelSavedEntity>>{record});
      break;
    }
  }
  return kept;
}

// The list of changed entities is ignored: creating level entities triggers this too, and however
// many arrive together, the cards are filled once, from the book entity's experiment.
void GameLevelBookSystem::Execute(std::vector<LevelEntity*>&) {
  if (!_levelBookView) throw std::runtime_error("The level book scene has no LevelBookView");
  LevelEntity* book =
      GameLevelContextsExtension::getExperimentBookEntity(_contexts.level, _engine.log());
  if (!book) return;
  const ChemicalType next = GameLevelContextsExtension::getNextExperimentEnumType(*book);
  _levelBookView->AddLevel(GetEntitiesByExperiment(book->experiment().value));
  _levelBookView->AddNextLevel(GetEntitiesByExperiment(next));
}

}  // namespace slidelab
