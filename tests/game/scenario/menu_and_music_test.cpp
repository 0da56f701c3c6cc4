/*
 * Drives the main menu through scripted clicks and direct scene requests, and checks which scene
 * is loaded, which objects exist and which songs were started. A scene change is asked for by
 * replacing the scene value in the contexts, either by a button or by the test itself, and takes
 * effect while later frames run. That is why a Play call with some frames stands between a request
 * and its expectations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

using ::testing::ElementsAre;

constexpr const char* kMenu = "Canvas/SafeArea/UiView/";
constexpr const char* kPause = "PopupCanvas/PopupMain/PopupPause/Panel/";

TEST(MainMenu, PlayOpensTheLevelBookAndTheLabButtonTheLab) {
  for (const auto& [button, scene] :
       {std::pair{"BtnPlay", SceneType::LEVEL}, std::pair{"BtnGoLabs", SceneType::LAB}}) {
    SCOPED_TRACE(button);
    GameScenario game(Game::kMenuScene);
    game.Play(std::string("frames 2\nclick ") + kMenu + button + "\nframes 1");
    EXPECT_EQ(game.contexts().scene.scene().sceneType, scene);
    // The loaded scene's index equals the numeric value of its SceneType, so reordering that enum
    // would break the match.
    EXPECT_EQ(game.SceneIndex(), static_cast<int>(scene));
    // The click sound, and the menu song going on without a restart.
    EXPECT_THAT(game.platform().playedSounds(), ElementsAre("click2-sfx"));
    // The history has one entry for each start of a song, so a restart of the same song would show
    // up as a second entry.
    EXPECT_THAT(game.platform().musicHistory(), ElementsAre("menu-bgm-loop"));
  }
}

TEST(MainMenu, ReplacingTheSceneWithItselfReloadsIt) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2");
  // Kept for comparing addresses and not read again, since the reload replaces the object behind
  // it.
  engine::SceneObject* before = game.At(std::string(kMenu) + "BtnPlay");
  game.contexts().scene.ReplaceScene(SceneType::MENU);
  game.Play("frames 2");
  EXPECT_EQ(game.SceneIndex(), Game::kMenuScene);
  EXPECT_NE(game.At(std::string(kMenu) + "BtnPlay"), before);
}

TEST(MainMenu, TheDumpListsTheInterfaceAndTheAudio) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2");
  const auto dump = game.game().Dump();
  EXPECT_EQ(dump["scene"], "MENU");
  // Set when the button's entry turns up. Without it the checks inside the loop would pass on a
  // dump that lacks the button.
  bool play = false;
  for (const auto& entry : dump["ui"]) {
    if (entry["path"] == std::string(kMenu) + "BtnPlay") {
      play = true;
      EXPECT_EQ(entry["text"], "Play");
      EXPECT_EQ(entry["button"], true);
      EXPECT_EQ(entry["pressable"], true);
    }
    if (entry["path"] == "Canvas/SafeArea/Title") {
      EXPECT_EQ(entry["text"], "Slide Lab");
    }
  }
  EXPECT_TRUE(play);
  EXPECT_EQ(dump["audio"]["music"], "menu-bgm-loop");
  // With no mute setting touched in this run, both entries are null rather than false.
  EXPECT_TRUE(dump["audio"]["musicMuted"].is_null());
  EXPECT_TRUE(dump["audio"]["mixerMuted"].is_null());
  EXPECT_TRUE(dump["audio"]["sounds"].empty());
}

// Music follows the request of the scene being left, in that scene's last frame.
TEST(Music, SwitchesToTheBoardSongAndBackInTheLastFrameOfTheSceneLeft) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2");
  // What a level row does in the book.
  game.contexts().scene.ReplaceScene(SceneType::GAME);
  game.Play("frames 1");
  // A single frame after the request is enough for both the new song and the new scene.
  EXPECT_EQ(game.platform().music(), "game-bgm-loop");
  EXPECT_EQ(game.SceneIndex(), Game::kBoardScene);
  game.Play(std::string("frames 2\nclick Canvas/SafeArea/GameUiView/BtnPause\nframes 25\nclick ") +
            kPause + "BtnMenu\nframes 1");
  EXPECT_EQ(game.SceneIndex(), Game::kMenuScene);
  // Three entries for two switches: neither song was started again while its scene went on
  // running.
  EXPECT_THAT(game.platform().musicHistory(),
              ElementsAre("menu-bgm-loop", "game-bgm-loop", "menu-bgm-loop"));
}

TEST(Music, TheSplashValueChangesNoMusic) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2");
  game.contexts().scene.ReplaceScene(SceneType::SPLASH);
  game.Play("frames 2");
  // The request for SPLASH leaves the menu scene loaded, and the single history entry shows that
  // its song was not restarted.
  EXPECT_EQ(game.SceneIndex(), Game::kMenuScene);
  EXPECT_THAT(game.platform().musicHistory(), ElementsAre("menu-bgm-loop"));
}

}  // namespace
}  // namespace slidelab::scenario
