/*
 * Flags the lab's cards for removal and gives chemicals their monster names. The names come from a
 * constant table of string literals, so a returned view stays valid for the whole run.
 */
#include "game/lab/go_lab_contexts_extension.h"

#include <array>
#include <vector>

namespace slidelab::GoLabContextsExtension {
namespace {

// By ChemicalType value, 1 first. Monster names, not formulae.
constexpr std::array<std::string_view, 20> kMonsterNames = {
    "O2",  "H2",  "CO",  "N2",  "H2O", "CO3",   "N2O",  "H2S",  "04",    "NH3",
    "H3O", "SO3", "NO3", "CH4", "NH4", "H2SO4", "C2H6", "S4N4", "H3NO4", "C2H6O"};

}  // namespace

void DestroyAllMonsterCards(GoLabContext& context) {
  std::vector<GoLabEntity*> cards;
  context.GetGroup(GoLabMatcher::MonsterCard()).CopyTo(cards);
  for (GoLabEntity* card : cards) card->isDestroyed(true);
}

std::string_view ToMonsterName(ChemicalType comp) {
  const int v = static_cast<int>(comp);
  // Value 1 reads index 0, "O2", and value 20 reads index 19, "C2H6O"; 0 or 21 would fall outside
  // the table and gives "NA".
  return v >= 1 && v <= 20 ? kMonsterNames[static_cast<std::size_t>(v - 1)]
                           : std::string_view("NA");
}

}  // namespace slidelab::GoLabContextsExtension
