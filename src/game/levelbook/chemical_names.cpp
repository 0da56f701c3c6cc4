/*
 * Maps a chemical to its phrase key and looks up the localised name or description under that key.
 * Both lookups go through ToChemicalNameStringKey, so they share its range check and its "NA"
 * fallback.
 */
#include "game/levelbook/chemical_names.h"

#include <array>

#include "game/levelbook/string_constants.h"

namespace slidelab::ChemicalNames {
namespace {

// By ChemicalType value, 1 first.
constexpr std::array<std::string_view, 20> kKeys = {
    StringConstants::CHEMICAL_O2,    StringConstants::CHEMICAL_H2,
    StringConstants::CHEMICAL_CO,    StringConstants::CHEMICAL_N2,
    StringConstants::CHEMICAL_H2O,   StringConstants::CHEMICAL_CO2,
    StringConstants::CHEMICAL_N2O,   StringConstants::CHEMICAL_H2S,
    StringConstants::CHEMICAL_O4,    StringConstants::CHEMICAL_NH3,
    StringConstants::CHEMICAL_HNCO,  StringConstants::CHEMICAL_SO3,
    StringConstants::CHEMICAL_H4O,   StringConstants::CHEMICAL_CH4,
    StringConstants::CHEMICAL_HNO3,  StringConstants::CHEMICAL_H2SO4,
    StringConstants::CHEMICAL_C2H6,  StringConstants::CHEMICAL_S4N4,
    StringConstants::CHEMICAL_H3NO4, StringConstants::CHEMICAL_C2H6O,
};

}  // namespace

std::string_view ToChemicalNameStringKey(ChemicalType comp) {
  const int v = static_cast<int>(comp);
  // The values start at 1 and the array at 0: value 3 reads kKeys[2], the carbon monoxide key. The
  // order of kKeys must therefore follow the enumeration, and a new chemical needs both a new
  // entry and a new upper bound.
  return v >= 1 && v <= 20 ? kKeys[static_cast<std::size_t>(v - 1)] : std::string_view("NA");
}

std::string ToChemicalName(engine::Engine& engine, ChemicalType comp) {
  return engine.localization().Lookup(ToChemicalNameStringKey(comp), engine.log());
}

std::string ToChemicalDescription(engine::Engine& engine, ChemicalType comp) {
  // The water key becomes "chemical/water/description"; a value out of range gives
  // "NA/description".
  const std::string key =
      std::string(ToChemicalNameStringKey(comp)) + std::string(StringConstants::DESCRIPTION_SUFFIX);
  return engine.localization().Lookup(key, engine.log());
}

}  // namespace slidelab::ChemicalNames
