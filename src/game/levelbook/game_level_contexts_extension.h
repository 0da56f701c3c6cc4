#pragma once

#include <string>
#include <vector>

#include "engine/log.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab::GameLevelContextsExtension {

// The experiments in the order the book steps through them.
const std::vector<ChemicalType>& experiements();

// The book entity: the first Level entity whose one component is Experiment. Without one,
// the warning "Level entity with experiment book couldn't be found" and null.
LevelEntity* getExperimentBookEntity(LevelContext& context, engine::Log& log);
// The experiment after the entity's; after the last one, or for a chemical that is no
// experiment, the first.
ChemicalType getNextExperimentEnumType(const LevelEntity& entity);
// Moves the book entity on to the next experiment, which refreshes the book.
void setNextExperimentAsCurrent(LevelContext& context);

// The display name of a level, chapter and index: 101 gives "1-1", 805 gives "8-5".
std::string toLevelName(GameLevel level);

}  // namespace slidelab::GameLevelContextsExtension
