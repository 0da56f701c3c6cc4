// A level grid file (Map, Block or Setup). What parses is written back and read again to the
// same grid; a board built from it slides the same by its tables as cell by cell.

#include "fuzz_support.h"
#include "levels/board.h"
#include "levels/grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto grid = levels::ParseLevelGrid(fuzz::AsText(data, size));
  if (!grid) {
    FUZZ_CHECK(grid.error().line >= 1 && grid.error().line <= levels::kGridRows + 1,
               "line " + std::to_string(grid.error().line));
    FUZZ_CHECK(!grid.error().reason.empty(), "an error without a reason");
    return 0;
  }
  const std::string text = levels::FormatLevelGrid(*grid);
  const auto again = levels::ParseLevelGrid(text);
  FUZZ_CHECK(again.has_value(), "the written grid does not read: " + again.error().reason);
  FUZZ_CHECK(*again == *grid, "the written grid reads differently:\n" + text);

  // The same grid as floor, obstacles and characters at once.
  const auto board = levels::Board::Build(*grid, *grid, *grid);
  if (!board) return 0;
  const levels::State& start = board->initial_state();
  for (int c = 0; c < board->character_count(); ++c) {
    for (const levels::Direction d : levels::kDirections) {
      const levels::Cell fast = board->Slide(start, c, d);
      const levels::Cell walked = board->WalkSlide(start, c, d);
      FUZZ_CHECK(fast == walked, "character " + std::to_string(c) + " slides " +
                                     std::string(levels::DirectionName(d)) + " apart");
    }
  }
  return 0;
}
