/*
 * Plays small boards headless and checks them between frames: sliding a piece, placing the scene's
 * objects, scaling to the screen, coping with damaged data and tearing the scene down. A test
 * usually writes its level files into a folder, builds a scenario on that folder and then feeds it
 * script text. The files come first because the scenario starts the game on the folder it is
 * given. Each script moves the game on, and the checks after it read the state at just that frame,
 * so frame counts in the scripts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>

#include "board_scenario.h"

namespace slidelab::scenario {
namespace {

// Level 102 has no guide, which would make room for itself by moving the board.
void SimpleLevel(LevelFolder& folder, int level = 101) {
  const std::string name = std::to_string(level);
  // Row 5 is unbroken floor with a piece (4) at column 2 and its end cell (-4) at column 8, so one
  // swipe right from (2,5) wins in the target of 1 move. A swipe left runs to column 0 and wins
  // nothing. Row 7 adds an obstacle at column 4 and a second piece at column 3, which the win does
  // not need.
  folder.Write("Map/M1", Grid({{5, "1 1 1 1 1 1 1 1 1"}, {7, "1 1 1 1 1 1 1 1 1"}}))
      .Write("Block/B1", Grid({{7, Row({{4, 9}})}}))
      .Write("Setup/" + name, Grid({{5, Row({{2, 4}, {8, -4}})}, {7, Row({{3, 1}})}}))
      .Write("Default/Score", name + "=1\n");
}

TEST(BoardScene, TileThenPositionThenGlobalPositionOneFrameApart) {
  LevelFolder folder;
  SimpleLevel(folder, 102);
  BoardScenario board(folder, 102);
  board.Play("frames 2");
  GameEntity* o = board.CharacterAt({2, 5});
  // Copied by value, since o is the live entity and its component changes in the frames that
  // follow.
  const Float3 before = o->globalPosition().value;
  auto at = board.game().CellCenter(2, 5);
  ASSERT_TRUE(at.ok());
  const std::string x = std::to_string(at->x), y = std::to_string(at->y);
  // The drag of 100 pixels just gives the direction; the piece then slides on to the end of the
  // floor at column 0.
  const std::string left = std::to_string(at->x - 100);
  board.Play("touch began " + x + " " + y + "\ntouch moved " + left + " " + y + "\ntouch ended " +
             left + " " + y);
  // The frame of the release: Tile and Position are new, GlobalPosition not yet.
  EXPECT_EQ(o->tile().value, (CellPair{0, 5}));
  // A cell measures 0.625 units, so column 0 gives x = 0 and row 5 gives y = 5 * 0.625 = 3.125.
  EXPECT_EQ(o->position().value, (Float2{0, 3.125f}));
  EXPECT_EQ(o->globalPosition().value, before);
  board.Play("frames 1");
  // Two columns to the left are 2 * 0.625 = 1.25 units.
  EXPECT_NEAR(o->globalPosition().value.x, before.x - 1.25f, 1e-4);
}

TEST(BoardScene, ATouchInTheFirstFrameDoesNotSolveTheLevel) {
  LevelFolder folder;
  SimpleLevel(folder);
  BoardScenario board(folder, 101);
  // No frame has run before this touch, so it meets a board that is still being set up.
  board.Play("touch began 540 960\nframes 1");
  EXPECT_NE(board.Status(), BoardStatus::State::COMPLETED);
  EXPECT_TRUE(board.Pref("pref_game_save").empty());
}

TEST(BoardScene, PiecesStandAtTheirCellsInTheirContainers) {
  LevelFolder folder;
  SimpleLevel(folder, 102);
  BoardScenario board(folder, 102);
  board.Play("frames 2");
  auto& engine = board.game().engine();
  struct Case {
    const char* path;
    engine::Vec3 local;
  };
  // Pieces sit at cell * 0.625 inside their container: the obstacle at (4,7) is at (2.5, 4.375)
  // and the player piece at (3,7) at (1.875, 4.375). Depth belongs to the containers, so the
  // pieces themselves keep z = 0.
  const Case cases[] = {{"Views/Board", {-2.49f, -4.7f, -2}},
                        {"Views/Board/Pieces", {0, 0, 0}},
                        {"Views/Board/Obstacles", {0, 0, -1.1f}},
                        {"Views/Board/Players", {0, 0, -1.2f}},
                        {"Views/Board/Obstacles/ObstacleSingle", {2.5f, 4.375f, 0}},
                        {"Views/Board/Players/PlayerC", {1.875f, 4.375f, 0}}};
  for (const Case& c : cases) {
    engine::SceneObject* object = engine.FindByPath(c.path);
    ASSERT_NE(object, nullptr) << c.path;
    EXPECT_NEAR(object->localPosition.x, c.local.x, 1e-5) << c.path;
    EXPECT_NEAR(object->localPosition.y, c.local.y, 1e-5) << c.path;
    EXPECT_NEAR(object->localPosition.z, c.local.z, 1e-5) << c.path;
  }
}

TEST(BoardScene, NarrowScreensShrinkTheBoard) {
  struct Case {
    int width, height;
    float scale;
  };
  // The first screen's ratio is 1080/2400 = 0.45, which is 0.8 of the 0.5625 of 1080 x 1920. The
  // wider 1536 x 2048 (0.75) does not enlarge the board.
  for (const Case& c : {Case{1080, 2400, 0.8f}, Case{1080, 1920, 1}, Case{1536, 2048, 1}}) {
    LevelFolder folder;
    SimpleLevel(folder);
    BoardScenario board(folder, 101, c.width, c.height);
    board.Play("frames 2");
    const auto scale = board.game().engine().FindByPath("Views")->localScale;
    EXPECT_NEAR(scale.x, c.scale, 1e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(scale.y, c.scale, 1e-5) << c.width << "x" << c.height;
    // A touch on a cell still finds that cell.
    board.Play("swipe 2 5 right\nframes 1");
    EXPECT_EQ(board.Status(), BoardStatus::State::COMPLETED) << c.width << "x" << c.height;
  }
}

// The cells of the largest boards stay big enough to aim at on a 320 x 568 phone.
TEST(BoardScene, SmallPhonesGetCellsOfTwentyEightPixels) {
  LevelFolder folder;  // empty: the game's own levels
  BoardScenario board(folder, 805, 320, 568);
  board.Play("frames 2");
  auto origin = board.game().CellCenter(0, 0);
  auto right = board.game().CellCenter(1, 0);
  auto up = board.game().CellCenter(0, 1);
  ASSERT_TRUE(origin.ok() && right.ok() && up.ok());
  // The distance between neighbouring centres is the size of one cell in screen pixels.
  EXPECT_GE(right->x - origin->x, 28);
  EXPECT_GE(up->y - origin->y, 28);
}

TEST(BoardScene, AMalformedLevelFileIsLoggedAndTheGameRuns) {
  LevelFolder folder;
  SimpleLevel(folder);
  // Replaces the good setup with one whose third field is no number; this has to happen before the
  // scenario starts.
  folder.Write("Setup/101", "0 0 x 0\n");
  BoardScenario board(folder, 101);
  board.Play("frames 5\nclick Canvas/SafeArea/GameUiView/BtnReset\nframes 2");
  EXPECT_TRUE(board.Logged(engine::LogLevel::Error, "Setup/101"));
  EXPECT_EQ(board.OnlyCharacter(), nullptr);
  // 5 + 2 frames: the click adds none of its own, and the reset without a board did not stop the
  // game.
  EXPECT_EQ(board.game().engine().time().frameCount(), 7);
}

TEST(BoardScene, UnreadableProgressIsKeptBeforeTheNextWinOverwritesIt) {
  LevelFolder folder;
  SimpleLevel(folder);
  BoardScenario board(folder, 101);
  // JSON cut off in the middle, stored before the first frame so that the game meets it when it
  // loads the progress.
  board.game().engine().prefs().SetString("pref_game_save", "{\"value\":[{\"move\":");
  board.Play("frames 2\nswipe 2 5 right\nframes 1");
  EXPECT_EQ(board.Pref("pref_game_save"),
            R"({"value":[{"move":1,"level":101,"isBestMoved":true}]})");
  bool kept = false;
  // Looks through all entries, so the test does not depend on the key under which the old text is
  // kept.
  for (const auto& [key, value] : board.game().engine().prefs().Entries().items()) {
    kept = kept || (key != "pref_game_save" && value == "{\"value\":[{\"move\":");
  }
  EXPECT_TRUE(kept) << board.game().engine().prefs().Entries().dump();
}

TEST(BoardScene, LeavingTheBoardTearsItDownAndLoadsTheMenu) {
  LevelFolder folder;
  SimpleLevel(folder);
  BoardScenario board(folder, 101);
  board.Play("frames 2");
  auto& engine = board.game().engine();
  EXPECT_EQ(board.game().platform().sleepTimeout(), engine::Screen::NeverSleep);
  // This is a request that the next frame carries out, hence the single frame before the checks.
  board.contexts().scene.ReplaceScene(SceneType::MENU);
  board.Play("frames 1");
  EXPECT_EQ(board.contexts().game.boardEntity(), nullptr);
  EXPECT_FALSE(board.contexts().gameScore.hasScore());
  int pieces = 0;
  for (GameEntity* e : board.contexts().game.GetEntities()) pieces += e->isPiece();
  EXPECT_EQ(pieces, 0);
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(board.game().platform().sleepTimeout(), engine::Screen::SystemSetting);
}

}  // namespace
}  // namespace slidelab::scenario
