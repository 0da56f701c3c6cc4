#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/frame/contexts/enums.h"

namespace slidelab::ChemicalNames {

// The chemical's phrase key ("chemical/oxygen"); "NA" for a value outside 1..20.
std::string_view ToChemicalNameStringKey(ChemicalType comp);
// The localised name and short description (the key followed by "/description"). A key
// without a text is logged once and shown as it is.
std::string ToChemicalName(engine::Engine& engine, ChemicalType comp);
std::string ToChemicalDescription(engine::Engine& engine, ChemicalType comp);

}  // namespace slidelab::ChemicalNames
