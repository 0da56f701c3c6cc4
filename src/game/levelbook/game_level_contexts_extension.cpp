/*
 * Finds the book entity among the Level entities and steps it through a fixed, circular list of
 * experiments. The step works by replacing the Experiment component, so systems that react to that
 * component do the redrawing.
 */
#include "game/levelbook/game_level_contexts_extension.h"

#include "levels/level_files.h"

namespace slidelab::GameLevelContextsExtension {
namespace {

bool IsBookEntity(const LevelEntity& e) {
  // Level entities have an Experiment as well, so the count is what tells the book apart. Adding
  // any other component to the book entity would hide it from these functions.
  return e.hasExperiment() && e.componentCount() == 1;
}

}  // namespace

const std::vector<ChemicalType>& experiements() {
  static const std::vector<ChemicalType> _experiements = {
      ChemicalType::O2,  ChemicalType::H2,  ChemicalType::CO,  ChemicalType::N2,
      ChemicalType::H2O, ChemicalType::CO2, ChemicalType::N2O, ChemicalType::NH3};
  return _experiements;
}

LevelEntity* getExperimentBookEntity(LevelContext& context, engine::Log& log) {
  for (LevelEntity* e : context.GetGroup(LevelMatcher::Experiment())) {
    if (IsBookEntity(*e)) return e;
  }
  log.Warning("Level entity with experiment book couldn't be found");
  return nullptr;
}

ChemicalType getNextExperimentEnumType(const LevelEntity& entity) {
  const auto& list = experiements();
  const ChemicalType current = entity.experiment().value;
  // Stops one short of the end, so the last entry falls through to the front: CO2 gives N2O, while
  // NH3 gives O2.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i] == current) return list[i + 1];
  }
  return list.front();
}

void setNextExperimentAsCurrent(LevelContext& context) {
  // The group's members stay the same while Experiment is replaced.
  for (LevelEntity* e : context.GetGroup(LevelMatcher::Experiment())) {
    if (IsBookEntity(*e)) e->ReplaceExperiment(getNextExperimentEnumType(*e));
  }
}

std::string toLevelName(GameLevel level) {
  return levels::LevelName(ToInt(level));
}

}  // namespace slidelab::GameLevelContextsExtension
