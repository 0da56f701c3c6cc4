/*
 * Puts one character on a row of floor, creates input entities by hand and checks what one run of
 * the input processing does to the character, its state and the board status. BuildRow comes
 * before Touch in each case, since it makes the character that the checks refer to. Both use the
 * same scale from cells to positions, which is how a touch meets its piece.
 */
#include "game/board/process_input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/board_system.h"
#include "game/board/game_world.h"

namespace slidelab {
namespace {

using testing::RunSystem;
using State = PlayerStateComponent::State;

// A floor row y = 5 with a character at (2, 5), every piece standing where its view would
// put it.
class MoveHandling : public testing::GameWorld {
 protected:
  MoveHandling() {
    board.AddLevel(GameLevel::LEVEL_1_1)
        .AddBoard(CellPair{9, 16})
        .AddBoardStatus(BoardStatus::State::STARTED);
  }

  // Replaces whatever stood on the board before.
  void BuildRow(std::vector<int> holes = {}) {
    for (GameEntity* e : contexts.game.GetEntities()) {
      if (e != &board) e->Destroy();
    }
    // Used just to make pieces. It is never run, so no level file is read.
    BoardSystem pieces(contexts, engine());
    for (int x = 0; x < 9; ++x) {
      if (std::find(holes.begin(), holes.end(), x) == holes.end()) pieces.CreateBlocker(x, 5, 1);
    }
    character = pieces.CreatePlayer(2, 5, 1);
    for (GameEntity* e : contexts.game.GetEntities()) {
      if (!e->isPiece()) continue;
      const CellPair c = e->tile().value;
      // Cells are 0.625 apart, so (2, 5) lies at (1.25, 3.125). No view runs here, so both
      // positions are written by hand.
      const Float2 local{0.625f * static_cast<float>(c.x), 0.625f * static_cast<float>(c.y)};
      e->ReplacePosition(local);
      e->ReplaceGlobalPosition(Float3{local.x, local.y, e->assignParent().position.z});
    }
  }

  void Touch(CellPair cell, CellPair direction, InputAction action = InputAction::UP) {
    contexts.input.CreateEntity().AddInput(
        direction, Float2{0.625f * static_cast<float>(cell.x), 0.625f * static_cast<float>(cell.y)},
        action);
  }

  // Lists the new cells of pieces that changed their cell; a slide of no cell gives an empty list.
  std::vector<CellPair> Moves() {
    std::vector<CellPair> out;
    for (GameEntity* e : contexts.game.GetEntities()) {
      if (e->hasTileMoved()) out.push_back(e->tileMoved().value);
    }
    return out;
  }

  ProcessInputSystem system{contexts};
  GameEntity& board = contexts.game.CreateEntity();
  GameEntity* character = nullptr;
};

TEST_F(MoveHandling, TheTouchedCharacterSlidesAndBecomesBusy) {
  struct Case {
    const char* name;
    CellPair touched;
    CellPair direction;
    std::vector<int> holes;
    CellPair tile;
    std::vector<CellPair> moves;
    BoardStatus::State status;
    State state;
  };
  // With floor from 0 to 8 a swipe to the right ends at x = 8; with a hole at 3 it ends where it
  // began. Both make the character busy and set PLAYING, and so does a press. Without a character
  // under the touch, status and state stay as they were.
  const Case cases[] = {
      {"a swipe slides to the last floor cell",
       {2, 5},
       {1, 0},
       {},
       {8, 5},
       {{8, 5}},
       BoardStatus::State::PLAYING,
       State::BUSY},
      {"a slide of no cell is no move, yet counts as play",
       {2, 5},
       {1, 0},
       {3},
       {2, 5},
       {},
       BoardStatus::State::PLAYING,
       State::BUSY},
      {"a press reaches the character",
       {2, 5},
       {0, 0},
       {},
       {2, 5},
       {},
       BoardStatus::State::PLAYING,
       State::BUSY},
      {"a swipe from floor without a character does nothing",
       {5, 5},
       {1, 0},
       {},
       {2, 5},
       {},
       BoardStatus::State::STARTED,
       State::DEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board.ReplaceBoardStatus(BoardStatus::State::STARTED);
    BuildRow(c.holes);
    Touch(c.touched, c.direction);
    RunSystem(system);
    EXPECT_EQ(character->tile().value, c.tile);
    EXPECT_EQ(Moves(), c.moves);
    EXPECT_EQ(board.boardStatus().state, c.status);
    EXPECT_EQ(character->playerState().state, c.state);
    // One input is handled per run, so a leftover one could take the place of the next case's
    // touch.
    contexts.input.DestroyAllEntities();
  }
}

TEST_F(MoveHandling, OnlyTheFirstInputOfAFrameIsHandled) {
  BuildRow();
  Touch({2, 5}, {1, 0});  // the swipe
  // Were this one handled too, the character could slide back to the left.
  Touch({2, 5}, {-1, 0});
  Touch({2, 5}, {0, 0});  // the release
  RunSystem(system);
  EXPECT_EQ(character->tile().value, (CellPair{8, 5}));
  EXPECT_EQ(Moves(), (std::vector<CellPair>{{8, 5}}));
}

TEST_F(MoveHandling, TouchesMoveNothingWhileAWindowIsOpenAfterTheWinOrOutsideTheBoard) {
  struct Case {
    const char* name;
    void (*arrange)(Contexts&);
  };
  // A popup entity blocks even without a window component, or when already flagged as destroyed.
  const Case cases[] = {
      {"a window is open", [](Contexts& c) { c.popup.CreateEntity(); }},
      {"a window is closing",
       [](Contexts& c) {
         c.popup.CreateEntity()
             .AddPopupWindow(PopupWindowComponent::Window::PAUSE)
             .isDestroyed(true);
       }},
      {"the level is solved",
       [](Contexts& c) {
         c.game.boardEntity()->ReplaceBoardStatus(BoardStatus::State::COMPLETED);
       }},
      {"another scene", [](Contexts& c) { c.scene.ReplaceScene(SceneType::LEVEL); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildRow();
    // The former case changed one of these, so popups, scene and status are put back before the
    // next one is arranged.
    contexts.popup.DestroyAllEntities();
    contexts.scene.ReplaceScene(SceneType::GAME);
    board.ReplaceBoardStatus(BoardStatus::State::PLAYING);
    c.arrange(contexts);
    Touch({2, 5}, {1, 0});
    RunSystem(system);
    EXPECT_EQ(character->tile().value, (CellPair{2, 5}));
    // Not even busy, unlike after a slide of no cell.
    EXPECT_EQ(character->playerState().state, State::DEFAULT);
    EXPECT_TRUE(Moves().empty());
    contexts.input.DestroyAllEntities();
  }
}

}  // namespace
}  // namespace slidelab
