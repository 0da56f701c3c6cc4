#pragma once

#include <string>
#include <string_view>

#include "levels/expected.h"
#include "levels/generator.h"
#include "levels/grid.h"

namespace levels {

// A made level as one text: four header lines ("seed 7", "molecule H2O", "band 8 12",
// "moves 10"), then "map", "block" and "setup", each followed by its grid's 16 lines as in a
// level file.
std::string FormatGeneratedLevel(const GeneratedLevel& level);

// Reads what FormatGeneratedLevel writes; the error names the 1-based line at fault.
Expected<GeneratedLevel, GridError> ParseGeneratedLevel(std::string_view text);

}  // namespace levels
