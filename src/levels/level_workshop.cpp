/*
 * Carries a generator request across a text boundary: one function writes six decimal numbers, and
 * Answer parses them, runs the generator and formats the result. The history in the workshop grows
 * from call to call, so an answer can depend on the requests before it.
 */
#include "levels/level_workshop.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "levels/generated_level_text.h"
#include "levels/molecules.h"

namespace levels {

std::string LevelRequestText(int visit, const GeneratorRequest& request) {
  return std::to_string(visit) + ' ' + std::to_string(request.seed >> 32) + ' ' +
         std::to_string(request.seed & 0xffffffffU) + ' ' + std::to_string(request.band.min_moves) +
         ' ' + std::to_string(request.band.max_moves) + ' ' + std::to_string(request.molecule);
}

std::string LevelWorkshop::Answer(std::string_view request) {
  std::array<std::uint64_t, 6> numbers{};
  const char* at = request.data();
  const char* end = request.data() + request.size();
  for (std::uint64_t& number : numbers) {
    while (at != end && *at == ' ') ++at;
    const auto [next, fault] = std::from_chars(at, end, number);
    // Each number must fit 32 bits, which also keeps the two seed halves from overlapping when
    // they are joined.
    if (fault != std::errc() || number > std::numeric_limits<std::uint32_t>::max()) {
      return "error: not a level request: " + std::string(request);
    }
    at = next;
  }
  const auto [visit, high, low, min_moves, max_moves, molecule] = numbers;
  // Nothing may follow the sixth number, not even a space, since blanks are skipped only before a
  // number.
  if (at != end || molecule >= BookMolecules().size() || min_moves > max_moves) {
    return "error: not a level request: " + std::string(request);
  }
  // Only the latest visit is remembered, so going back to an earlier number also starts with an
  // empty history.
  if (static_cast<int>(visit) != visit_) {
    visit_ = static_cast<int>(visit);
    made_ = LevelHistory();
  }
  GeneratorRequest wanted;
  // High 1 and low 2 give 4294967298.
  wanted.seed = (high << 32) | low;
  wanted.band = {static_cast<int>(min_moves), static_cast<int>(max_moves)};
  wanted.molecule = static_cast<int>(molecule);
  const auto level = GenerateLevel(wanted, &made_);
  return level ? FormatGeneratedLevel(level.value()) : "error: " + level.error();
}

}  // namespace levels
