/*
 * Holds the phrase keys shared by the code that looks up localised texts. A chemical's key is used
 * alone for its name and with DESCRIPTION_SUFFIX appended for its description, so one constant
 * serves both. The constants are inline, so all files that include the header share one definition
 * of each. Their order here has no meaning; the table that indexes them by chemical value sets its
 * own.
 */
#pragma once

#include <string_view>

namespace slidelab::StringConstants {

// Phrase keys of the chemicals; the texts live in the localisation data.
inline constexpr std::string_view CHEMICAL_O2 = "chemical/oxygen";
inline constexpr std::string_view CHEMICAL_O4 = "chemical/tetraoxygen";
// The key is looked up exactly as spelled, so change it only together with the localisation data.
inline constexpr std::string_view CHEMICAL_H2 = "chemical/hydro";
inline constexpr std::string_view CHEMICAL_H2O = "chemical/water";
inline constexpr std::string_view CHEMICAL_H4O = "chemical/hydrogen_water";
inline constexpr std::string_view CHEMICAL_CO = "chemical/carbon_monoxide";
inline constexpr std::string_view CHEMICAL_CO2 = "chemical/carbon_dioxide";
inline constexpr std::string_view CHEMICAL_CH4 = "chemical/methane";
inline constexpr std::string_view CHEMICAL_C2H6 = "chemical/ethane";
inline constexpr std::string_view CHEMICAL_N2 = "chemical/nitrogen";
inline constexpr std::string_view CHEMICAL_N2O = "chemical/nitrous_oxide";
inline constexpr std::string_view CHEMICAL_HNO3 = "chemical/nitric_acid";
inline constexpr std::string_view CHEMICAL_NH3 = "chemical/ammonia";
inline constexpr std::string_view CHEMICAL_HNCO = "chemical/isocyanic_acid";
inline constexpr std::string_view CHEMICAL_SO3 = "chemical/sulfur_trioxide";
inline constexpr std::string_view CHEMICAL_H2S = "chemical/hydrogen_sulfide";
inline constexpr std::string_view CHEMICAL_S4N4 = "chemical/tetrasulfur_tetranitride";
// This spelling is part of the key as well, and the description key is built from it.
inline constexpr std::string_view CHEMICAL_C2H6O = "chemical/alchol";
inline constexpr std::string_view CHEMICAL_H3NO4 = "chemical/orthonitric_acid";
inline constexpr std::string_view CHEMICAL_H2SO4 = "chemical/sulfuric_acid";

// The word before an experiment's number on a card.
inline constexpr std::string_view EXPERIMENT = "level/experiment";

// Appended to a chemical's key for its short description.
inline constexpr std::string_view DESCRIPTION_SUFFIX = "/description";

}  // namespace slidelab::StringConstants
