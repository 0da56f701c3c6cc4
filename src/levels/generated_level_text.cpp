/*
 * Writes a generated level as text and reads it back. Both directions follow one fixed layout of
 * 55 lines, 4 for the header and 17 for each grid with its name, so a change to one needs the same
 * change in the other. The reader splits the text once, takes the lines in order and returns at
 * the first that does not fit. It checks form only and does not solve the level again.
 */
#include "levels/generated_level_text.h"

#include <charconv>
#include <vector>

#include "levels/molecules.h"

namespace levels {
namespace {

// The order of the grids in the text; the grids arrays in both functions must list their members
// in this same order.
constexpr std::string_view kGridNames[] = {"map", "block", "setup"};

// The views point into the text, which must outlive them. A final '\n' adds no empty line, but
// empty lines elsewhere are kept, so indexes stay true to the line numbers.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The whole text must be the number: from_chars takes no leading space or '+', and a tail such as
// the '\r' in "7\r" or a value too large for T is refused.
template <typename T>
bool ReadNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string FormatGeneratedLevel(const GeneratedLevel& level) {
  std::string text = "seed " + std::to_string(level.seed) + "\n";
  // The index must be valid for the book. The formula is written in its place, and MoleculeIndex
  // turns it back when reading.
  text += "molecule " +
          std::string(BookMolecules()[static_cast<std::size_t>(level.molecule)].formula) + "\n";
  text += "band " + std::to_string(level.band.min_moves) + " " +
          std::to_string(level.band.max_moves) + "\n";
  text += "moves " + std::to_string(level.moves) + "\n";
  const LevelGrid* grids[] = {&level.map, &level.block, &level.setup};
  for (int k = 0; k < 3; ++k) {
    text += std::string(kGridNames[k]) + "\n" + FormatLevelGrid(*grids[k]);
  }
  return text;
}

Expected<GeneratedLevel, GridError> ParseGeneratedLevel(std::string_view text) {
  const std::vector<std::string_view> lines = Lines(text);
  const auto fail = [](std::size_t line, std::string reason) {
    return Unexpected{GridError{static_cast<int>(line) + 1, std::move(reason)}};
  };
  constexpr std::size_t kHeader = 4;
  constexpr std::size_t kExpected = kHeader + 3 * (1 + kGridRows);
  GeneratedLevel level;
  const auto field = [&](std::size_t line,
                         std::string_view name) -> std::optional<std::string_view> {
    if (line >= lines.size() || !lines[line].starts_with(name) ||
        lines[line].size() <= name.size() || lines[line][name.size()] != ' ') {
      return std::nullopt;
    }
    return lines[line].substr(name.size() + 1);
  };
  const auto seed = field(0, "seed");
  if (!seed || !ReadNumber(*seed, level.seed)) return fail(0, "expected \"seed N\"");
  const auto formula = field(1, "molecule");
  const auto molecule = formula ? MoleculeIndex(*formula) : std::nullopt;
  if (!molecule) return fail(1, "expected \"molecule\" and one of the book's molecules");
  level.molecule = *molecule;
  const auto band = field(2, "band");
  const auto space = band ? band->find(' ') : std::string_view::npos;
  if (space == std::string_view::npos ||
      !ReadNumber(band->substr(0, space), level.band.min_moves) ||
      !ReadNumber(band->substr(space + 1), level.band.max_moves)) {
    return fail(2, "expected \"band MIN MAX\"");
  }
  const auto moves = field(3, "moves");
  if (!moves || !ReadNumber(*moves, level.moves)) return fail(3, "expected \"moves N\"");
  LevelGrid* grids[] = {&level.map, &level.block, &level.setup};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t name_line = kHeader + k * (1 + kGridRows);
    if (name_line >= lines.size() || lines[name_line] != kGridNames[k]) {
      return fail(name_line, "expected \"" + std::string(kGridNames[k]) + "\"");
    }
    std::string grid_text;
    for (std::size_t line = name_line + 1; line <= name_line + kGridRows; ++line) {
      if (line >= lines.size()) return fail(line, "the grid ends before its 16 lines");
      grid_text += std::string(lines[line]) + "\n";
    }
    auto grid = ParseLevelGrid(grid_text);
    if (!grid)
      return fail(name_line + static_cast<std::size_t>(grid.error().line), grid.error().reason);
    *grids[k] = *grid;
  }
  if (lines.size() > kExpected) {
    return fail(kExpected, "text after the setup grid");
  }
  return level;
}

}  // namespace levels
