#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "game/frame/contexts/components.h"

// The stored form of saved progress, one compact JSON text:
//   {"value":[{"move":7,"level":101,"isBestMoved":true}, ...]}
// with the records in list order and the keys of each in that order.
namespace slidelab::SavedProgressFormat {

std::string Serialize(const LevelSavedComponent& component);

// All or nothing: a text that is not of the stored form gives an error and no records.
// Keys other than those three are ignored; a missing or mistyped one is an error.
engine::Result<std::vector<LevelSavedEntity>> Parse(std::string_view text);

}  // namespace slidelab::SavedProgressFormat
