/*
 * Checks level generation from the request to the saved text. Made levels are solved again by a
 * separate plain search, so an error in the generator's own judgement cannot confirm itself. Other
 * tests hold the generator to the same output for the same request, however the work is divided,
 * and to a new level each time when a history is passed along. The random stream, the refusals,
 * the reasons for rejecting a candidate and the text format are pinned with fixed values.
 */
#include "levels/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "board_builder.h"
#include "levels/cell_codes.h"
#include "levels/generated_level_text.h"
#include "levels/molecules.h"
#include "levels/random.h"
#include "reference_search.h"

namespace levels {
namespace {

using testing::Draw;
using testing::Grids;
using testing::ReferenceLength;

// The result is dereferenced unchecked, so the formula must be one the book holds.
int Molecule(std::string_view formula) {
  return *MoleculeIndex(formula);
}

// Counts the setup codes of one sign, keyed by their positive value. Sign 1 takes the characters
// and -1 the end cells, so a cell of -4 counts under 4 and both results can be compared with the
// same map. Empty cells, being 0, match neither sign.
std::map<std::int32_t, int> Codes(const LevelGrid& setup, int sign) {
  std::map<std::int32_t, int> codes;
  for (int y = 0; y < kGridRows; ++y) {
    for (int x = 0; x < kGridColumns; ++x) {
      if (setup.at(x, y) * sign > 0) ++codes[setup.at(x, y) * sign];
    }
  }
  return codes;
}

TEST(GeneratorTest, LevelsNeedExactlyTheirBandAndEveryCharacterByAPlainSearch) {
  struct Case {
    std::uint64_t seed;
    Band band;
    std::string_view molecule;
    BoardSize largest;
  };
  const Case cases[] = {
      {1, {3, 5}, "H2", {5, 6}},  {2, {6, 8}, "O2", {5, 6}},  {3, {4, 6}, "CO", {5, 5}},
      {4, {5, 7}, "N2", {6, 6}},  {5, {4, 6}, "H2O", {5, 5}}, {6, {3, 5}, "CO2", {5, 5}},
      {7, {4, 5}, "N2O", {5, 5}}, {8, {3, 4}, "NH3", {4, 4}}, {9, {2, 2}, "H2", {3, 3}},
      {10, {7, 9}, "CO", {5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", " + std::string(c.molecule));
    GeneratorRequest request;
    request.seed = c.seed;
    request.band = c.band;
    request.molecule = Molecule(c.molecule);
    request.largest = c.largest;
    const auto level = GenerateLevel(request);
    // The streamed message is evaluated only when the check fails, so error() is read only when
    // there is no level.
    ASSERT_TRUE(level) << level.error();
    const auto board = Board::Build(level->map, level->block, level->setup);
    ASSERT_TRUE(board);
    // The plain search is breadth-first, so the length it returns is the shortest one, and the
    // level's stated move count has to equal it.
    const auto length = ReferenceLength(*board);
    ASSERT_TRUE(length) << "unsolvable";
    EXPECT_EQ(*length, level->moves);
    EXPECT_TRUE(c.band.Holds(*length)) << *length;
    // With character k frozen the search must run out of positions without a solution. If it found
    // one, that character would be idle and the puzzle would not need it.
    for (int k = 0; k < board->character_count(); ++k) {
      EXPECT_FALSE(ReferenceLength(*board, k)) << "solvable without moving character " << k;
    }
    // The molecule's atoms are the characters and the end cells.
    std::map<std::int32_t, int> atoms;
    for (const Atom& atom : BookMolecules()[static_cast<std::size_t>(request.molecule)].atoms) {
      ++atoms[atom.code];
    }
    EXPECT_EQ(Codes(level->setup, 1), atoms);
    EXPECT_EQ(Codes(level->setup, -1), atoms);
    // Within the largest shape asked for.
    int left = kGridColumns, right = -1, bottom = kGridRows, top = -1;
    for (int y = 0; y < kGridRows; ++y) {
      for (int x = 0; x < kGridColumns; ++x) {
        if (!IsFloorCode(level->map.at(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
      }
    }
    EXPECT_LE(right - left + 1, c.largest.width);
    EXPECT_LE(top - bottom + 1, c.largest.height);
  }
}

TEST(GeneratorTest, TheSameRequestGivesTheSameLevelAndAHistoryNeverRepeatsOne) {
  GeneratorRequest request;
  request.seed = 20270103;
  const auto first = GenerateLevel(request);
  const auto again = GenerateLevel(request);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(FormatGeneratedLevel(*first), FormatGeneratedLevel(*again));
  // Made a search at a time, as frames share the work, it is the same level.
  LevelMaker maker(request);
  // Counts only the calls that did not finish. The call that ends the loop is left out, hence the
  // + 1 below: three searches give two unfinished steps.
  int steps = 0;
  while (!maker.Step(1)) ++steps;
  ASSERT_TRUE(maker.result());
  EXPECT_EQ(FormatGeneratedLevel(maker.result().value()), FormatGeneratedLevel(*first));
  EXPECT_EQ(steps + 1, maker.searches());
  // Made in shares of a frame's time, however many searches fall in each, it is the same level.
  for (const auto budget : {std::chrono::microseconds(0), std::chrono::microseconds(300),
                            std::chrono::microseconds(20000)}) {
    // A budget of 0 must still get some work done on each call, or this loop would never end.
    LevelMaker timed(request);
    while (!timed.StepFor(budget)) {
    }
    ASSERT_TRUE(timed.result());
    EXPECT_EQ(FormatGeneratedLevel(timed.result().value()), FormatGeneratedLevel(*first))
        << budget.count() << " us";
  }

  request.seed += 1;
  const auto other = GenerateLevel(request);
  ASSERT_TRUE(other);
  EXPECT_NE(FormatGeneratedLevel(*first), FormatGeneratedLevel(*other));

  // A tiny board has few levels: with a history each one made is new.
  request.largest = {3, 3};
  request.band = {1, 2};
  LevelHistory made;
  std::vector<std::string> texts;
  // The request stays the same throughout the loop, so only the history can make the levels
  // differ. GenerateLevel also adds each level to it, which the final size of 4 confirms.
  for (int k = 0; k < 4; ++k) {
    const auto level = GenerateLevel(request, &made);
    ASSERT_TRUE(level) << level.error();
    const std::string text = FormatGeneratedLevel(*level);
    for (const std::string& seen : texts) EXPECT_NE(seen, text) << "level " << k;
    texts.push_back(text);
  }
  EXPECT_EQ(made.size(), 4u);
}

// The stream's numbers are part of every made level: the daily level of a date must stay the
// same on every build.
TEST(RandomTest, StreamIsTheSameEverywhere) {
  // These constants are a contract: a change to the generator of numbers that alters them also
  // alters the levels made from existing seeds.
  Random random(1);
  EXPECT_EQ(random.Next(), 0xb3f2af6d0fc710c5ULL);
  EXPECT_EQ(random.Next(), 0x853b559647364ceaULL);
  EXPECT_EQ(random.Next(), 0x92f89756082a4514ULL);
  Random range(2);
  for (int k = 0; k < 1000; ++k) {
    const int v = range.Between(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
  }
  // Equal bounds are a valid range of one value.
  EXPECT_EQ(range.Between(5, 5), 5);
}

TEST(GeneratorTest, RequestsItCannotMeetSayWhy) {
  struct Case {
    const char* name;
    GeneratorRequest request;
    std::string error;
  };
  GeneratorRequest base;
  std::vector<Case> cases;
  // Changes a fresh copy of the default request, so each case is wrong only in what its own lambda
  // sets.
  auto with = [&](const char* name, auto change, std::string error) {
    GeneratorRequest r = base;
    change(r);
    cases.push_back({name, r, std::move(error)});
  };
  with(
      "no such molecule", [](GeneratorRequest& r) { r.molecule = 8; }, "no such molecule");
  with(
      "a band upside down",
      [](GeneratorRequest& r) {
        r.band = {5, 4};
      },
      "the band needs 1 <= MIN <= MAX");
  with(
      "a board past the grid",
      [](GeneratorRequest& r) {
        // Only the width is out of range here, since 16 rows are allowed.
        r.largest = {10, 16};
      },
      "the board must be from 3 x 3 to 9 x 16");
  with(
      "a band no small board reaches",
      [](GeneratorRequest& r) {
        r.largest = {3, 3};
        r.band = {30, 40};
        // The low limit lets the failure come quickly, and the error text quotes it.
        r.max_searches = 50;
      },
      "no level of 30 to 40 moves within 50 searches");
  for (const Case& c : cases) {
    const auto level = GenerateLevel(c.request);
    ASSERT_FALSE(level) << c.name;
    EXPECT_EQ(level.error(), c.error) << c.name;
  }
}

TEST(JudgeLevelTest, EachRejectionHasItsFixture) {
  // Five moves along the spiral: right, down, left, up, right.
  const Grids accepted = Draw({"O # # # #",  //
                               ". . . . #",  //
                               "# # o . #",  //
                               "# . . . #",  //
                               "# # # # #"});
  // Holds the accepted board itself, so the last case differs from the first only in its history.
  LevelHistory made_it;
  made_it.Add(accepted.map, accepted.block, accepted.setup);
  struct Case {
    const char* name;
    Grids grids;
    Band band;
    // 0 lets the search run to its answer, as the accepted case shows. With a bound of 2 the same
    // board ends as undecided, which is not the same as unsolvable.
    std::size_t max_states = 0;
    const LevelHistory* made = nullptr;
    std::optional<Rejection> rejection;
  };
  // Each fixture aims at one reason. In the idle case the C stops the O at the fourth column after
  // its start, so the solution still takes five moves and fits the band, yet the C itself never
  // has to move.
  const Case cases[] = {
      {"accepted", accepted, {5, 5}, 0, nullptr, std::nullopt},
      {"the end cell lies beyond a solid obstacle",
       Draw({"H # 9 h"}),
       {1, 9},
       0,
       nullptr,
       Rejection::kUnsolvable},
      {"the search bound is reached first", accepted, {5, 5}, 2, nullptr, Rejection::kUndecided},
      {"five moves where the band asks six", accepted, {6, 8}, 0, nullptr, Rejection::kTooShort},
      {"five moves where the band allows four", accepted, {1, 4}, 0, nullptr, Rejection::kTooLong},
      {"a C with no end cell of its own is never needed",
       Draw({"O # # # # C",  //
             ". . . . # .",  //
             "# # o . # .",  //
             "# . . . # .",  //
             "# # # # # ."}),
       {5, 5},
       0,
       nullptr,
       Rejection::kIdleCharacter},
      {"made already", accepted, {5, 5}, 0, &made_it, Rejection::kTooClose},
  };
  // Stands in for a null history, because JudgeLevel is given a history in every case.
  const LevelHistory none;
  for (const Case& c : cases) {
    const Verdict verdict = JudgeLevel(c.grids.map, c.grids.block, c.grids.setup, c.band,
                                       c.made ? *c.made : none, c.max_states);
    EXPECT_EQ(verdict.rejection, c.rejection) << c.name;
    if (!verdict.rejection) {
      EXPECT_EQ(verdict.moves, 5) << c.name;
    }
  }
}

TEST(GeneratedLevelTextTest, ReadsWhatItWritesAndNamesTheFaultyLine) {
  GeneratorRequest request;
  request.seed = 3;
  request.molecule = Molecule("H2O");
  const auto level = GenerateLevel(request);
  ASSERT_TRUE(level);
  const std::string text = FormatGeneratedLevel(*level);
  // Only the seed and molecule were set, so 8 to 12 is the request's default band.
  EXPECT_TRUE(text.starts_with("seed 3\nmolecule H2O\nband 8 12\nmoves "));
  const auto read = ParseGeneratedLevel(text);
  ASSERT_TRUE(read) << read.error().reason;
  EXPECT_EQ(*read, *level);

  // Lines count from 1. The newline is kept, so later lines keep their numbers. The line must
  // exist: a failed find gives npos, and adding 1 wraps back to the start of the text.
  const auto replace_line = [&](int line, std::string_view with) {
    std::string changed = text;
    std::size_t at = 0;
    for (int k = 1; k < line; ++k) at = changed.find('\n', at) + 1;
    changed.replace(at, changed.find('\n', at) - at, with);
    return changed;
  };
  struct Case {
    const char* name;
    std::string text;
    int line;
    std::string reason;
  };
  const Case cases[] = {
      {"no seed", replace_line(1, "seed x"), 1, "expected \"seed N\""},
      {"an unknown molecule", replace_line(2, "molecule CH4"), 2,
       "expected \"molecule\" and one of the book's molecules"},
      {"a band of one number", replace_line(3, "band 8"), 3, "expected \"band MIN MAX\""},
      {"moves missing", replace_line(4, "move 9"), 4, "expected \"moves N\""},
      {"the block grid's name wrong", replace_line(22, "blocks"), 22, "expected \"block\""},
      {"a bad field in the setup grid", replace_line(40, "0 x 0"), 40, ""},
      {"cut short", text.substr(0, text.size() - 20), 55, "the grid ends before its 16 lines"},
      {"more after the end", text + "0\n", 56, "text after the setup grid"},
  };
  for (const Case& c : cases) {
    const auto bad = ParseGeneratedLevel(c.text);
    ASSERT_FALSE(bad) << c.name;
    EXPECT_EQ(bad.error().line, c.line) << c.name;
    // An empty reason means that only the line number is checked.
    if (!c.reason.empty()) {
      EXPECT_EQ(bad.error().reason, c.reason) << c.name;
    }
  }
}

}  // namespace
}  // namespace levels
