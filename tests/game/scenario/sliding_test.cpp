/*
 * Writes small boards as text grids, plays one swipe on each and checks where the character ends,
 * how many moves were counted and which states follow. A table of cases runs on a shared cross of
 * floor, with obstacles and characters laid over it; two further tests cover a gap in the floor
 * and a swipe that hits no character. Every board is built in its own folder, so nothing carries
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board_scenario.h"

namespace slidelab::scenario {
namespace {

// Floor along row 5 and column 2; an end cell far away keeps the level unsolved.
LevelFolder& CrossBoard(LevelFolder& folder, const std::map<int, std::string>& block,
                        const std::map<int, std::string>& setup) {
  std::map<int, std::string> map;
  for (int y = 0; y < 16; ++y) map[y] = Row({{2, 1}});
  map[5] = "1 1 1 1 1 1 1 1 1";
  std::map<int, std::string> players = setup;
  // Replaces the whole row, so a case must not put its own characters in row 14.
  players[14] = Row({{0, -1}});  // an end cell for C; no C on the board
  return folder.Write("Map/M1", Grid(map))
      .Write("Block/B1", Grid(block))
      .Write("Setup/101", Grid(players))
      .Write("Default/Score", "101=5\n");
}

// block and setup map a row number to its text, with row 0 at the bottom and 15 at the top. The
// swipe starts at from, so a character must stand there. For a blocked swipe, to equals from and
// moves is 0.
struct SlideCase {
  const char* name;
  std::map<int, std::string> block;
  std::map<int, std::string> setup;
  CellPair from;
  const char* direction;
  CellPair to;
  int moves;
};

TEST(BoardSlide, ACharacterSlidesUntilSomethingStopsIt) {
  // A corner is open on two sides, and a character that enters one stops inside, as the far side
  // is closed. Corner 2 is open at its left and bottom: moving right from (2, 5) ends inside it at
  // (4, 5), while moving left from (6, 5) stops before it at (5, 5). The same sides decide how a
  // character standing inside may leave: left and down, but not right or up.
  const std::vector<SlideCase> cases = {
      {"free row", {}, {{5, Row({{2, 4}})}}, {2, 5}, "right", {8, 5}, 1},
      {"another character", {}, {{5, Row({{2, 4}, {6, 4}})}}, {2, 5}, "right", {5, 5}, 1},
      {"enters corner 2", {{5, Row({{4, 2}})}}, {{5, Row({{2, 4}})}}, {2, 5}, "right", {4, 5}, 1},
      {"enters corner 4", {{5, Row({{4, 4}})}}, {{5, Row({{2, 4}})}}, {2, 5}, "right", {4, 5}, 1},
      {"stopped by corner 1",
       {{5, Row({{4, 1}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "right",
       {3, 5},
       1},
      {"stopped by corner 3",
       {{5, Row({{4, 3}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "right",
       {3, 5},
       1},
      {"stopped by a block",
       {{5, Row({{4, 9}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "right",
       {3, 5},
       1},
      {"moving left enters 1",
       {{5, Row({{4, 1}})}},
       {{5, Row({{6, 4}})}},
       {6, 5},
       "left",
       {4, 5},
       1},
      {"moving left stopped by 2",
       {{5, Row({{4, 2}})}},
       {{5, Row({{6, 4}})}},
       {6, 5},
       "left",
       {5, 5},
       1},
      {"moving up enters 1", {{8, Row({{2, 1}})}}, {{1, Row({{2, 4}})}}, {2, 1}, "up", {2, 8}, 1},
      {"moving up stopped by 3",
       {{8, Row({{2, 3}})}},
       {{1, Row({{2, 4}})}},
       {2, 1},
       "up",
       {2, 7},
       1},
      {"moving down enters 3",
       {{8, Row({{2, 3}})}},
       {{12, Row({{2, 4}})}},
       {2, 12},
       "down",
       {2, 8},
       1},
      {"moving down stopped by 1",
       {{8, Row({{2, 1}})}},
       {{12, Row({{2, 4}})}},
       {2, 12},
       "down",
       {2, 9},
       1},
      {"inside 2, right: closed",
       {{5, Row({{2, 2}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "right",
       {2, 5},
       0},
      {"inside 2, up: closed", {{5, Row({{2, 2}})}}, {{5, Row({{2, 4}})}}, {2, 5}, "up", {2, 5}, 0},
      {"inside 2, left: leaves",
       {{5, Row({{2, 2}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "left",
       {0, 5},
       1},
      {"inside 2, down: leaves",
       {{5, Row({{2, 2}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "down",
       {2, 0},
       1},
      {"inside 3, left: closed",
       {{5, Row({{2, 3}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "left",
       {2, 5},
       0},
      {"inside 3, up: leaves",
       {{5, Row({{2, 3}})}},
       {{5, Row({{2, 4}})}},
       {2, 5},
       "up",
       {2, 15},
       1},
      {"a character inside a corner blocks",
       {{5, Row({{4, 2}})}},
       {{5, Row({{2, 4}, {4, 4}})}},
       {2, 5},
       "right",
       {3, 5},
       1},
      {"end cells never stop", {}, {{5, Row({{2, 4}, {5, -2}})}}, {2, 5}, "right", {8, 5}, 1},
      {"top row, up", {}, {{15, Row({{2, 4}})}}, {2, 15}, "up", {2, 15}, 0},
      {"bottom row, down", {}, {{0, Row({{2, 4}})}}, {2, 0}, "down", {2, 0}, 0},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder folder;
    CrossBoard(folder, c.block, c.setup);
    BoardScenario board(folder, 101);
    board.Play("frames 2");
    // Fetched before the swipe, because the pointer follows the character to wherever it stops; a
    // lookup by cell afterwards could find another one.
    GameEntity* mover = board.CharacterAt(c.from);
    ASSERT_NE(mover, nullptr);
    board.Play("swipe " + std::to_string(c.from.x) + " " + std::to_string(c.from.y) + " " +
               c.direction + "\nframes 1");
    EXPECT_EQ(mover->tile().value, c.to);
    EXPECT_EQ(board.Moves(), c.moves);
    // Holds for the blocked cases too: touching a character makes it BUSY and the board PLAYING
    // even when moves stays 0.
    EXPECT_EQ(mover->playerState().state, PlayerStateComponent::State::BUSY);
    EXPECT_EQ(board.Status(), BoardStatus::State::PLAYING);
  }
}

TEST(BoardSlide, WhereTheFloorEndsNothingMovesYetTheCharacterIsTouched) {
  LevelFolder folder;
  // The 0 at x = 3 is a hole right beside the character at x = 2, so the swipe has no cell to go
  // to. The -1 at x = 8 is an end cell and not a character, which keeps OnlyCharacter valid.
  folder.Write("Map/M1", Grid({{5, "1 1 1 0 1 1 1 1 1"}}))
      .Write("Block/B1", Grid({}))
      .Write("Setup/101", Grid({{5, Row({{2, 4}, {8, -1}})}}))
      .Write("Default/Score", "101=5\n");
  BoardScenario board(folder, 101);
  board.Play("frames 2\nswipe 2 5 right\nframes 1");
  GameEntity* o = board.OnlyCharacter();
  EXPECT_EQ(o->tile().value, (CellPair{2, 5}));
  EXPECT_EQ(board.Moves(), 0);
  EXPECT_EQ(o->playerState().state, PlayerStateComponent::State::BUSY);
  EXPECT_EQ(board.Status(), BoardStatus::State::PLAYING);
  // The start and target positions in the message are equal because the slide ends where it began.
  // They depend on where the board places cell (2, 5), so a change to its layout changes this
  // text.
  EXPECT_TRUE(board.Logged(engine::LogLevel::Info, "vessa movingFalse (1.25, 3.13) (1.25, 3.13)"));
}

TEST(BoardSlide, ASwipeOnAnEmptyCellMovesNothing) {
  LevelFolder folder;
  CrossBoard(folder, {}, {{5, Row({{2, 4}})}});
  BoardScenario board(folder, 101);
  // Cell (6, 5) has floor but no character. Unlike a blocked swipe, this one touches nobody, so
  // the board stays STARTED and does not go to PLAYING.
  board.Play("frames 2\nswipe 6 5 left\nframes 1");
  EXPECT_EQ(board.OnlyCharacter()->tile().value, (CellPair{2, 5}));
  EXPECT_EQ(board.Status(), BoardStatus::State::STARTED);
}

}  // namespace
}  // namespace slidelab::scenario
