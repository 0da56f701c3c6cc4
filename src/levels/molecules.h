#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "levels/grid.h"

namespace levels {

// One atom of a molecule: its end cell's place relative to the molecule's first atom and the
// character code of its element.
struct Atom {
  Cell offset;
  std::int32_t code = 0;
};

// A molecule of the book's experiments, drawn by its end cells: the atoms side by side as in
// its structural formula, so that the last atoms of a level slide in against the first ones.
struct Molecule {
  std::string_view formula;  // "H2O"
  std::vector<Atom> atoms;
};

// The molecules of the eight experiments, in the book's order (O2, H2, CO, N2, H2O, CO2, N2O,
// NH3): the molecule of chapter k is entry k - 1.
std::span<const Molecule> BookMolecules();
std::optional<int> MoleculeIndex(std::string_view formula);

// `offset` turned a quarter to the left `quarter_turns` times.
Cell Turn(Cell offset, int quarter_turns);

}  // namespace levels
