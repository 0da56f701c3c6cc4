// The whole path a player walks, from the first start to a restart on the same data.

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

// Each of these prefixes ends in a slash, so a child's name can be appended as it is. Only
// RowSprite builds a longer path, from kRows, the row's name and then its button.
constexpr const char* kConsent = "Canvas/SafeArea/PopupEuropeConsent/Root/Panel/";
constexpr const char* kMenu = "Canvas/SafeArea/UiView/";
constexpr const char* kRows = "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/ContainerRows/";
constexpr const char* kResult = "PopupCanvas/PopupMain/PopupResult/Panel/";
constexpr const char* kPause = "PopupCanvas/PopupMain/PopupPause/Panel/";

// Gives a readable text for each way the lookup can fail, so a failed comparison says how far it
// got: "no row" when the button's path finds nothing, "no sprite" when the button has no image or
// an image without a sprite.
std::string RowSprite(GameScenario& game, int row) {
  auto* button = game.At(std::string(kRows) + "Row" + std::to_string(row) + "/BtnStart");
  if (!button) return "no row";
  const auto* image = button->GetComponent<engine::Image>();
  return image && image->sprite ? image->sprite->name : "no sprite";
}

TEST(WholeGame, FromTheFirstStartThroughALevelAndBackWithProgressKeptOverARestart) {
  // Declared outside the inner block so that it outlives the first game. The block's end destroys
  // that game before the second one opens the same data, which makes this a restart and not two
  // games side by side.
  LevelFolder data;
  {
    GameScenario game(Game::kConsentScene, &data);
    // The splash lasts until strictly after 2.5 s, so the wait of 3 s covers it with half a second
    // to spare.
    game.Play(std::string("frames 2\nclick ") + kConsent + "BtnYes\nwait 3\nframes 2");
    ASSERT_EQ(game.SceneIndex(), Game::kMenuScene);
    game.Play(std::string("click ") + kMenu + "BtnPlay\nframes 3\nwait 0.4");
    ASSERT_EQ(game.contexts().scene.scene().sceneType, SceneType::LEVEL);
    EXPECT_EQ(RowSprite(game, 1), "row-play-new");

    // 1-1 from its row, solved in its target of two moves.
    game.Play(std::string("click ") + kRows + "Row1/BtnStart\nframes 5");
    ASSERT_EQ(game.contexts().scene.scene().sceneType, SceneType::GAME);
    EXPECT_EQ(game.platform().music(), "game-bgm-loop");
    game.Play("swipe 5 6 left\nswipe 3 11 down\nframes 40");
    // An ASSERT because the next script clicks this button. If the level were not solved there
    // would be no result window, and the later checks would say nothing useful.
    ASSERT_NE(game.At(std::string(kResult) + "BtnContinue"), nullptr);
    game.Play(std::string("click ") + kResult + "BtnContinue\nwait 0.5\nframes 3");
    EXPECT_EQ(game.contexts().game.boardEntity()->level().value, GameLevel::LEVEL_1_2);

    game.Play(std::string("click Canvas/SafeArea/GameUiView/BtnPause\nframes 30\nclick ") + kPause +
              "BtnMenu\nframes 3");
    ASSERT_EQ(game.SceneIndex(), Game::kMenuScene);
    EXPECT_EQ(game.platform().music(), "menu-bgm-loop");
    game.Play(std::string("click ") + kMenu + "BtnPlay\nframes 3\nwait 0.4");
    // Level 1-2 was opened by the continue button but not solved, so the second row must still
    // look new: entering a level is not progress, winning it is.
    EXPECT_EQ(RowSprite(game, 1), "row-play-finish");
    EXPECT_EQ(RowSprite(game, 2), "row-play-new");
  }
  // A new process on the same data: no question, the splash, the menu, the book as left.
  GameScenario again(Game::kConsentScene, &data);
  // No answer is clicked this time. If the consent answer had not been stored, the question would
  // hold the game in its first scene and the menu would not be reached.
  again.Play("frames 2\nwait 3\nframes 2");
  ASSERT_EQ(again.SceneIndex(), Game::kMenuScene);
  again.Play(std::string("click ") + kMenu + "BtnPlay\nframes 3\nwait 0.4");
  EXPECT_EQ(RowSprite(again, 1), "row-play-finish");
  EXPECT_EQ(RowSprite(again, 2), "row-play-new");
}

}  // namespace
}  // namespace slidelab::scenario

namespace slidelab::scenario {
namespace {

TEST(WholeGame, TheMenuSongPlaysOnThroughTheBookAndTheLabAndSwitchesInTheBooksLastFrame) {
  GameScenario game(Game::kMenuScene);
  game.Play(std::string("frames 2\nclick ") + kMenu + "BtnPlay\nframes 3\nwait 0.4");
  game.Play("click Canvas/SafeArea/GameLevelUiView/BtnBack\nframes 3");
  game.Play(std::string("click ") + kMenu + "BtnGoLabs\nframes 3");
  ASSERT_EQ(game.contexts().scene.scene().sceneType, SceneType::LAB);
  game.Play(std::string("click Canvas/SafeArea/GoLabUiView/BtnBack\nframes 3\nclick ") + kMenu +
            "BtnPlay\nframes 3\nwait 0.4");
  ASSERT_EQ(game.SceneIndex(), Game::kLevelBookScene);
  // The whole history is compared, not just the current song: a different song played somewhere on
  // the way and then replaced would go unnoticed if only music() were read at the end.
  EXPECT_EQ(game.platform().musicHistory(), std::vector<std::string>{"menu-bgm-loop"});
  // A row's start: the song changes in the frame whose clean-up loads the board.
  game.Play(std::string("click ") + kRows + "Row1/BtnStart\nframes 1");
  EXPECT_EQ(game.platform().music(), "game-bgm-loop");
  EXPECT_EQ(game.SceneIndex(), Game::kBoardScene);
}

}  // namespace
}  // namespace slidelab::scenario
