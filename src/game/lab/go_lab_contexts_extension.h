#pragma once

#include <string_view>

#include "game/frame/contexts/contexts.h"
#include "game/levelbook/chemical_names.h"

namespace slidelab::GoLabContextsExtension {

// Flags every monster card destroyed; the lab's clean-up removes them.
void DestroyAllMonsterCards(GoLabContext& context);
// The monster's name by chemical ("04" for O4, "CO3" for CO2); "NA" outside 1..20.
std::string_view ToMonsterName(ChemicalType comp);

using ChemicalNames::ToChemicalDescription;
using ChemicalNames::ToChemicalName;
using ChemicalNames::ToChemicalNameStringKey;

}  // namespace slidelab::GoLabContextsExtension
