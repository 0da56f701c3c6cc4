/*
 * Holds the fixed table of molecules as atoms at grid offsets, with a lookup by formula and a
 * rotation for the offsets. An index from MoleculeIndex is a position in the span from
 * BookMolecules.
 */
#include "levels/molecules.h"

#include <array>

namespace levels {
namespace {

constexpr std::int32_t C = 1, H = 2, N = 3, O = 4;

}  // namespace

std::span<const Molecule> BookMolecules() {
  // Static, so the returned span stays valid after the call.
  static const std::array<Molecule, 8> molecules = {{
      {"O2", {{{0, 0}, O}, {{1, 0}, O}}},                               // O=O
      {"H2", {{{0, 0}, H}, {{1, 0}, H}}},                               // H-H
      {"CO", {{{0, 0}, C}, {{1, 0}, O}}},                               // C#O
      {"N2", {{{0, 0}, N}, {{1, 0}, N}}},                               // N#N
      {"H2O", {{{0, 0}, O}, {{1, 0}, H}, {{0, 1}, H}}},                 // bent H-O-H
      {"CO2", {{{-1, 0}, O}, {{0, 0}, C}, {{1, 0}, O}}},                // O=C=O
      {"N2O", {{{-1, 0}, N}, {{0, 0}, N}, {{1, 0}, O}}},                // N=N=O
      {"NH3", {{{0, 0}, N}, {{-1, 0}, H}, {{1, 0}, H}, {{0, -1}, H}}},  // NH3 seen from the side
  }};
  return molecules;
}

std::optional<int> MoleculeIndex(std::string_view formula) {
  const auto molecules = BookMolecules();
  for (std::size_t k = 0; k < molecules.size(); ++k) {
    if (molecules[k].formula == formula) return static_cast<int>(k);
  }
  return std::nullopt;
}

Cell Turn(Cell offset, int quarter_turns) {
  // One turn takes {1, 0} to {0, 1}, a second to {-1, 0}. A count of zero or less leaves the
  // offset unchanged.
  for (int k = 0; k < quarter_turns; ++k) offset = {-offset.y, offset.x};
  return offset;
}

}  // namespace levels
