/*
 * Runs BoardSystem without a scene and checks the entities, score, status, events and log lines
 * that a build leaves behind. The fixture registers small level files as text in memory, gives the
 * level entity a board and calls Execute once for each build. A test changes an input by
 * registering the same path again before the build. The tests that count pieces over several cases
 * make their own Contexts for each case, so that pieces of one case are not counted in the next.
 */
#include "game/board/board_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/game_world.h"

namespace slidelab {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::RunSystem;

// Grid text from its lines, top line first.
std::string Grid(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> Repeat(const std::string& line, int n) {
  // The count becomes unsigned here, so n must not be negative: it would turn into a huge size.
  return std::vector<std::string>(static_cast<std::size_t>(n), line);
}

// The part of a piece that the tests compare, copied out of the entity so that a whole board can
// be checked with one vector comparison, order included.
struct PieceView {
  std::string asset;
  CellPair tile;
  std::string container;
  float depth;
  // Depth is compared exactly, without a tolerance, so expected values have to be the same floats,
  // such as -1.1f.
  friend bool operator==(const PieceView&, const PieceView&) = default;
  // gtest prints a failed comparison through this operator.
  friend std::ostream& operator<<(std::ostream& os, const PieceView& p) {
    return os << p.asset << "@(" << p.tile.x << "," << p.tile.y << ") in " << p.container << " z"
              << p.depth;
  }
};

class BoardBuild : public testing::GameWorld {
 protected:
  // Gives the entity its level and status but no board yet; Start adds that. The default files
  // make a single floor piece: "1" in the map, nothing from block and setup.
  BoardBuild() {
    board.AddLevel(GameLevel::LEVEL_1_1).AddBoardStatus(BoardStatus::State::STARTED);
    Register("Map/M1", Grid({"1"}));
    Register("Block/B1", Grid({"0"}));
    Register("Setup/101", Grid({"0"}));
    Register("Default/Score", "101=12\n");
  }

  void Register(const std::string& path, std::string text) {
    engine().resources().RegisterText(path, std::move(text));
  }
  // The first build, as when the board scene starts.
  void Start(CellPair size = {9, 16}) {
    // The system is set up before the entity gets its board, and only then does Execute run the
    // build.
    system.Initialize();
    board.AddBoard(size);
    RunSystem(system);
  }
  // Every live piece in creation order.
  std::vector<PieceView> Pieces() {
    std::vector<PieceView> out;
    for (GameEntity* e : contexts.game.GetEntities()) {
      // A rebuild only flags the old pieces as destroyed and leaves them in the context, so they
      // have to be skipped here.
      if (!e->isPiece() || e->isDestroyed()) continue;
      out.push_back({e->asset().value, e->tile().value, e->assignParent().value,
                     e->assignParent().position.z});
    }
    return out;
  }
  // A cell can hold several pieces, such as the floor Cube1 and PlayerN at (0,15), so the asset
  // picks one. Returns null when none matches.
  GameEntity* PieceAt(CellPair cell, const std::string& asset) {
    for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(contexts.game, cell)) {
      if (e->isPiece() && e->asset().value == asset) return e;
    }
    return nullptr;
  }

  // Declared before board, so the system exists before the level entity is created. The base class
  // has made contexts and engine by then.
  BoardSystem system{contexts, engine()};
  GameEntity& board = contexts.game.CreateEntity();
};

TEST_F(BoardBuild, MakesThePiecesGridByGridFromTheBottomRowUp) {
  // Codes without a template (Map and Block 5..8, Setup 6 and -6) make nothing.
  std::vector<std::string> map = Repeat("0", 16);
  // The first text line is the top row, y 15, and the last of 16 lines is y 0.
  map.front() = "1 1 1 1 1 1 1 1 1";
  // Row y 14 holds only codes that make nothing. It has seven fields, so a row may be shorter than
  // the board.
  map[1] = "5 6 7 8 0 10 -1";
  map.back() = "9 0 0 0 0 0 0 0 2";
  Register("Map/M1", Grid(map));
  Register("Block/B1", Grid({"0 0 0 0 2 5 6 7 8"}));
  Register("Setup/101", Grid({"3 6 -6 0 0 0 0 0 -3"}));
  Start();

  // The bottom row comes first although its text line is last: code 9 in column 0 and code 2 in
  // column 8. The nine cubes of y 15 follow, then the block piece, then the setup pieces.
  std::vector<PieceView> expected{{"Cube9", {0, 0}, "Pieces", 0}, {"Cube2", {8, 0}, "Pieces", 0}};
  for (int x = 0; x < 9; ++x) expected.push_back({"Cube1", {x, 15}, "Pieces", 0});
  expected.push_back({"ObstacleL2", {4, 15}, "Obstacles", -1.1f});
  expected.push_back({"PlayerN", {0, 15}, "Players", -1.2f});
  expected.push_back({"EndN", {8, 15}, "Players", -1.2f});
  EXPECT_EQ(Pieces(), expected);

  GameEntity* obstacle = PieceAt({4, 15}, "ObstacleL2");
  ASSERT_NE(obstacle, nullptr);
  EXPECT_EQ(obstacle->obstacle().value, 2);
  GameEntity* character = PieceAt({0, 15}, "PlayerN");
  ASSERT_NE(character, nullptr);
  EXPECT_EQ(character->player().type, 3);
  EXPECT_TRUE(character->isInteractive());
  EXPECT_EQ(character->playerState().state, PlayerStateComponent::State::DEFAULT);
  GameEntity* end = PieceAt({8, 15}, "EndN");
  ASSERT_NE(end, nullptr);
  // The end keeps the sign of its setup code, -3, where the player has 3.
  EXPECT_EQ(end->playerEnd().type, -3);
  EXPECT_FALSE(end->isInteractive());
  EXPECT_FALSE(end->hasPlayer());
  // Codes that make nothing are passed over without an error.
  EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(BoardBuild, FillsTheTopRowsOfAShortFileAndOnlyTheCellsOfTheBoard) {
  struct Case {
    int lines;
    CellPair size;
    int count, minY, maxX, maxY;
  };
  // Counts are rows times columns: 16 x 9 = 144, and 12 x 9 = 108 with the lowest row at 16 - 12 =
  // 4. On the 7x12 board the file is cut to 12 x 7 = 84.
  for (const Case& c : {Case{16, {9, 16}, 144, 0, 8, 15}, Case{12, {9, 16}, 108, 4, 8, 15},
                        Case{16, {7, 12}, 84, 0, 6, 11}}) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines on " + std::to_string(c.size.x) + "x" +
                 std::to_string(c.size.y));
    Contexts fresh;
    // The fixture put the config into the shared contexts only, so each new Contexts needs it
    // again.
    fresh.config.ReplaceGameConfig(&config);
    BoardSystem build(fresh, engine());
    Register("Map/M1", Grid(Repeat("1 1 1 1 1 1 1 1 1", c.lines)));
    fresh.game.CreateEntity().AddLevel(GameLevel::LEVEL_1_1).AddBoard(c.size);
    RunSystem(build);
    // The start values lie outside the board, so a build without pieces fails the checks below.
    int count = 0, minY = 99, maxX = -1, maxY = -1;
    for (GameEntity* e : fresh.game.GetEntities()) {
      if (!e->isPiece()) continue;
      ++count;
      minY = std::min(minY, e->tile().value.y);
      maxX = std::max(maxX, e->tile().value.x);
      maxY = std::max(maxY, e->tile().value.y);
    }
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(minY, c.minY);
    EXPECT_EQ(maxX, c.maxX);
    EXPECT_EQ(maxY, c.maxY);
  }
}

TEST_F(BoardBuild, EndsWithTheTargetAFreshCountTheStartedStatusAndTheEvents) {
  // Score, status and reset flag all start with values other than the expected ones, so a build
  // that left them alone would fail. The best move has to come from the "101=12" line, not from
  // the old 3.
  contexts.gameScore.ReplaceScore(5, 3);
  board.ReplaceBoardStatus(BoardStatus::State::PLAYING);
  board.isReset(true);
  Start();
  EXPECT_EQ(contexts.gameScore.score().currentMove, 0);
  EXPECT_EQ(contexts.gameScore.score().bestMove, 12);
  EXPECT_EQ(board.boardStatus().state, BoardStatus::State::STARTED);
  EXPECT_FALSE(board.isReset());
  EXPECT_THAT(Events(), ElementsAre("board_started", "playing_board_1-1"));
  EXPECT_THAT(
      Lines(engine::LogLevel::Info),
      ElementsAre("Loading file Map/M1", "Loading file Block/B1", "Loading file Setup/101"));
}

TEST_F(BoardBuild, RebuildsOnResetAndOnANewLevelReplacingThePiecesThatHaveViews) {
  Register("Setup/101", Grid({"1 -1"}));
  Register("Map/M1", Grid({"1 1"}));
  Register("Setup/102", Grid({"0 1"}));
  Start();
  // Gives each piece that lacks one a position, as if its view had been made, before a rebuild has
  // to replace it.
  auto giveViews = [&] {
    for (GameEntity* e : contexts.game.GetEntities()) {
      if (e->isPiece() && !e->hasPosition()) e->ReplacePosition(Float2{});
    }
  };
  giveViews();
  // Kept from before the reset, so that the old pieces can be looked up afterwards. The list also
  // holds the level entity, hence the isPiece check below.
  const std::vector<GameEntity*> first = contexts.game.GetEntities();

  board.isReset(true);
  RunSystem(system);
  for (GameEntity* e : first) {
    if (e->isPiece()) {
      EXPECT_TRUE(e->isDestroyed()) << e->ToString();
    }
  }
  // Two floor pieces, one player and one end. The flagged old ones are not counted.
  EXPECT_EQ(Pieces().size(), 4u);
  EXPECT_NE(PieceAt({0, 15}, "PlayerC"), nullptr);

  giveViews();
  // The new level alone starts this rebuild; the reset flag is not set. Setup/102 has a player in
  // column 1 and no end, so two floor pieces and one player make 3.
  board.ReplaceLevel(GameLevel::LEVEL_1_2);
  RunSystem(system);
  EXPECT_NE(PieceAt({1, 15}, "PlayerC"), nullptr);
  EXPECT_EQ(Pieces().size(), 3u);
  EXPECT_EQ(Events().back(), "playing_board_1-2");
}

TEST_F(BoardBuild, ReadsEachLevelFromItsChapterFilesAndItsOwnSetupFile) {
  struct Case {
    int level;
    std::vector<std::string> loading;
  };
  // The hundreds of the level number pick the map and block files, so 205 reads M2 and B2. Level
  // 604 shares M6 with 603 but has a block file of its own.
  const std::vector<Case> cases{
      {205, {"Map/M2", "Block/B2", "Setup/205"}},
      {603, {"Map/M6", "Block/B6", "Setup/603"}},
      {604, {"Map/M6", "Block/B6b", "Setup/604"}},
      {805, {"Map/M8", "Block/B8", "Setup/805"}},
  };
  system.Initialize();
  board.AddBoard(CellPair{9, 16});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    log->Clear();
    for (const auto& path : c.loading) Register(path, Grid({"1"}));
    // No Execute has run since the board was added with level 1-1, so the first build already
    // reads 205 and never loads Map/M1.
    board.ReplaceLevel(static_cast<GameLevel>(c.level));
    RunSystem(system);
    std::vector<std::string> expected;
    for (const auto& path : c.loading) expected.push_back("Loading file " + path);
    EXPECT_EQ(Lines(engine::LogLevel::Info), expected);
    // Default/Score has a line for 101 only; a level without a line is not an error.
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
  }
}

TEST_F(BoardBuild, AnUnknownLevelIsLoggedAndItsSetupFileCannotBeLoaded) {
  board.ReplaceLevel(static_cast<GameLevel>(999));
  Start();
  EXPECT_THAT(Lines(engine::LogLevel::Warning),
              ElementsAre("Something went wrong!!! 999 of file couldn't be found"));
  // An unknown level falls back to the map and block of chapter 1, but its setup path is just
  // "Setup", which is not registered.
  EXPECT_THAT(Lines(engine::LogLevel::Info),
              ElementsAre("Loading file Map/M1", "Loading file Block/B1", "Loading file Setup"));
  ASSERT_EQ(Lines(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(Lines(engine::LogLevel::Error)[0], HasSubstr("Setup"));
}

TEST_F(BoardBuild, AnAssetErrorIsLoggedAndStopsTheBuildAtThatFile) {
  struct Case {
    const char* path;
    const char* text;  // null: no such file
    const char* error;
  };
  // Each text breaks one rule at the line named in its error: 17 lines where 16 fit, ten fields
  // where nine fit, or two spaces that leave field 2 empty.
  const Case cases[] = {
      {"Map/M1", nullptr, "Level file Map/M1: resource not found: Map/M1"},
      {"Map/M1", "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n",
       "Level file Map/M1, line 17: more than 16 lines"},
      {"Block/B1", "0 0 0 0 0 0 0 0 0 0\n", "Level file Block/B1, line 1: more than 9 fields"},
      {"Block/B1", "0  0\n", "Level file Block/B1, line 1: field 2 is empty"},
      {"Setup/101", "1\n\n1\n", "Level file Setup/101, line 2: empty line"},
      {"Setup/101", "1 x\n", "Level file Setup/101, line 1: field 2 is not a whole number"},
      {"Setup/101", nullptr, "Level file Setup/101: resource not found: Setup/101"},
  };
  const std::vector<std::string> files{"Map/M1", "Block/B1", "Setup/101"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Contexts fresh;
    fresh.config.ReplaceGameConfig(&config);
    auto lines = std::make_shared<engine::MemoryLogSink>();
    // The fixture's engine already has all three files, and a missing file can only be tested
    // where it was never registered.
    auto bare = BareEngine(lines);
    for (const auto& path : files) {
      if (path != c.path) bare->resources().RegisterText(path, Grid({"1 1 -1"}));
    }
    if (c.text) bare->resources().RegisterText(c.path, c.text);
    bare->resources().RegisterText("Default/Score", "101=12\n");

    BoardSystem build(fresh, *bare);
    fresh.gameScore.ReplaceScore(4, 7);
    GameEntity& e = fresh.game.CreateEntity();
    // Status, reset flag and score differ from what a finished build leaves, so the checks below
    // show that none of them was touched.
    e.AddLevel(GameLevel::LEVEL_1_1).AddBoardStatus(BoardStatus::State::PLAYING).isReset(true);
    e.AddBoard(CellPair{9, 16});
    EXPECT_NO_THROW(RunSystem(build));

    ASSERT_EQ(lines->Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(lines->Contains(engine::LogLevel::Error, c.error));
    EXPECT_TRUE(lines->Contains(engine::LogLevel::Error, "the board of level 1-1 is not built"));
    // Nothing after the failing file: no later file read, no score, no status, no event.
    bool later = false;
    for (const auto& path : files) {
      if (later) {
        EXPECT_FALSE(lines->Contains(engine::LogLevel::Info, "Loading file " + path));
      }
      // Updated after the check, so the failing file's own loading line is not tested. With Map/M1
      // failing, Block/B1 and Setup/101 must be absent from the log.
      later = later || path == c.path;
    }
    // Not even the floor of the files read before: a board without its end cells would be
    // solved by any touch.
    int pieces = 0;
    for (GameEntity* piece : fresh.game.GetEntities()) pieces += piece->isPiece() ? 1 : 0;
    EXPECT_EQ(pieces, 0);
    EXPECT_EQ(fresh.gameScore.score().currentMove, 4);
    EXPECT_EQ(fresh.gameScore.score().bestMove, 7);
    EXPECT_EQ(e.boardStatus().state, BoardStatus::State::PLAYING);
    EXPECT_TRUE(e.isReset());
    EXPECT_TRUE(fresh.eventTracker.GetEntities().empty());
  }
}

TEST_F(BoardBuild, TheTargetIsZeroWithAnErrorWhenItsLineOrTheFileIsUnreadable) {
  struct Case {
    const char* scores;  // null: no file
    int target;
    int errors;
  };
  // The value ends at a second "=", so "101=9=3" gives 9. A file without a line for 101 gives 0
  // silently, while a line without a number or a missing file gives 0 with one error.
  for (const Case& c : {Case{"102=4\n101=9=3\n", 9, 0}, Case{"102=4\n", 0, 0},
                        Case{"101=ten\n", 0, 1}, Case{"101\n", 0, 1}, Case{nullptr, 0, 1}}) {
    SCOPED_TRACE(c.scores ? c.scores : "(no file)");
    auto lines = std::make_shared<engine::MemoryLogSink>();
    auto bare = BareEngine(lines);
    if (c.scores) bare->resources().RegisterText("Default/Score", c.scores);
    BoardSystem lookup(contexts, *bare);
    EXPECT_EQ(lookup.FetchDefaultScore(GameLevel::LEVEL_1_1), c.target);
    EXPECT_EQ(lines->Count(engine::LogLevel::Error), c.errors);
  }
}

}  // namespace
}  // namespace slidelab
