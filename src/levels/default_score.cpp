/*
 * Finds a level's target by scanning the score text line by line, and lets the first line that
 * contains the level's digits decide, even when its target cannot be read.
 */
#include "levels/default_score.h"

#include "levels/grid.h"

namespace levels {

DefaultScore FindDefaultScore(std::string_view text, int level) {
  const std::string key = std::to_string(level);
  int line_number = 0;
  std::size_t line_start = 0;
  while (line_start <= text.size()) {
    const std::size_t line_end = text.find('\n', line_start);
    const std::string_view line = text.substr(line_start, line_end - line_start);
    ++line_number;
    if (line.find(key) != std::string_view::npos) {
      DefaultScore score;
      score.line = line_number;
      const std::size_t first = line.find('=');
      if (first == std::string_view::npos) {
        score.error = "no target after '=' for level " + key;
        return score;
      }
      const std::string_view rest = line.substr(first + 1);
      // For "203=12=x" the rest is "12=x" and the piece "12". Without a second '=' the count is
      // npos and the piece is the whole rest.
      const std::string_view piece = rest.substr(0, rest.find('='));
      if (const auto target = ParseWholeNumber(piece)) {
        score.target = *target;
      } else {
        score.error =
            "target of level " + key + " is not a whole number: \"" + std::string(piece) + "\"";
      }
      return score;
    }
    if (line_end == std::string_view::npos) break;
    line_start = line_end + 1;
  }
  return {};
}

}  // namespace levels
