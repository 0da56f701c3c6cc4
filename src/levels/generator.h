#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "levels/board.h"
#include "levels/expected.h"
#include "levels/grid.h"
#include "levels/random.h"
#include "levels/solver.h"

namespace levels {

struct LevelGrids {
  LevelGrid map;
  LevelGrid block;
  LevelGrid setup;
};

// The optimal lengths a made level may have, both ends included.
struct Band {
  int min_moves = 8;
  int max_moves = 12;
  bool Holds(int moves) const { return moves >= min_moves && moves <= max_moves; }
  friend bool operator==(const Band&, const Band&) = default;
};

struct GeneratorRequest {
  std::uint64_t seed = 1;
  Band band;
  int molecule = 0;  // index in BookMolecules()
  // The board's shape stays within this many columns and rows, centred in the 9 x 16 grid.
  BoardSize largest{7, 10};
  // A level whose search grows past this is dropped: a large search makes a slow hint.
  std::size_t max_states = 3000;
  // Searches made before giving up.
  int max_searches = 3000;
};

struct GeneratedLevel {
  std::uint64_t seed = 0;
  Band band;
  int molecule = 0;
  LevelGrid map;
  LevelGrid block;
  LevelGrid setup;
  int moves = 0;  // the optimal length, proved by the solver
  friend bool operator==(const GeneratedLevel&, const GeneratedLevel&) = default;
};

enum class Rejection : std::uint8_t {
  kUnsolvable,
  kUndecided,  // the search reached its bound
  kTooShort,
  kTooLong,
  kIdleCharacter,  // solvable with one character never moved
  kTooClose,       // the same shape and the same characters as a level already made
};
std::string_view RejectionText(Rejection rejection);

// The levels made so far, by shape (floor and obstacles) and characters (codes and cells).
class LevelHistory {
 public:
  bool Contains(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup) const;
  void Add(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup);
  std::size_t size() const { return keys_.size(); }

 private:
  std::set<std::string> keys_;
};

struct Verdict {
  std::optional<Rejection> rejection;  // none: the level is accepted
  int moves = 0;                       // the optimal length when solvable
};

// Whether a level may be offered: optimal length inside `band`, every character needed, and not
// one already made. Each search stops at `max_states`.
Verdict JudgeLevel(const LevelGrid& map, const LevelGrid& block, const LevelGrid& setup, Band band,
                   const LevelHistory& made, std::size_t max_states);

// The time a level in the making takes of a frame in the game: with the last search's overrun it
// stays under 4 ms on a phone's slower core.
inline constexpr std::chrono::microseconds kFrameShare{2500};

// Makes the level of a request a few searches at a time, so that a frame can take its share
// and go on; the level is the one GenerateLevel gives.
class LevelMaker {
 public:
  explicit LevelMaker(const GeneratorRequest& request, LevelHistory* made = nullptr);
  // Makes at most `searches` searches; true once the level, or the reason there is none, is
  // known.
  bool Step(int searches);
  // Makes searches until `budget` has passed since the call, at least one: the level made does
  // not depend on how its searches fall into calls, only the number of calls does.
  bool StepFor(std::chrono::steady_clock::duration budget);
  bool done() const { return result_.has_value(); }
  // Once done.
  const Expected<GeneratedLevel, std::string>& result() const { return *result_; }
  int searches() const { return searches_; }

 private:
  GeneratorRequest request_;
  LevelHistory* made_ = nullptr;
  Random random_;
  LevelGrids current_;
  int current_moves_ = -1;
  int step_ = -1;  // within the current start; -1 before one is made
  int searches_ = 0;
  std::optional<Expected<GeneratedLevel, std::string>> result_;
};

// Makes a whole level for the request: its shape, obstacles, end cells in the molecule's
// figure and characters, with a proved optimal length inside the band. The same request (and
// the same history) gives the same level on every target. The accepted level joins `made`.
Expected<GeneratedLevel, std::string> GenerateLevel(const GeneratorRequest& request,
                                                    LevelHistory* made = nullptr);

}  // namespace levels
