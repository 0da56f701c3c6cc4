/*
 * Opens the pause, settings, result and quit windows with scripted clicks, keys and touches, then
 * compares what they show with the stored settings, the popup count and the platform's record.
 * Windows are looked up by path, so a null result stands for a window that is not there. Each test
 * builds its own game; only the shared-settings test hands one data folder to two games in turn.
 * Scripts run a number of frames after opening or closing a window, because a closing window keeps
 * its entity until it has slid out.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "engine/animator.h"
#include "engine/ui.h"
#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

constexpr const char* kPause = "PopupCanvas/PopupMain/PopupPause/Panel/";
constexpr const char* kSettings = "PopupCanvas/PopupMain/PopupSetting/Panel/";
constexpr const char* kQuit = "PopupCanvas/PopupMain/PopupAlertAppQuit/Panel/";
// Ends in a newline, unlike most scripts here, so that further script lines can be appended
// directly. Without it the next command would run into "frames 25".
constexpr const char* kOpenPause = "click Canvas/SafeArea/GameUiView/BtnPause\nframes 25\n";

// What the switch of an open window shows: on or off, or neither when it contradicts itself.
std::optional<bool> SwitchShowsOn(GameScenario& game, const std::string& panel) {
  const bool turnOff = game.At(panel + "TxtMusicOff") != nullptr;
  const bool turnOn = game.At(panel + "TxtMusicOn") != nullptr;
  engine::SceneObject* image = game.At(panel + "BtnToggleMusic/ImgToggleMusic");
  // Exactly one of the two labels must be found; equal values mean both or neither. The label
  // names what a press would do, so finding TxtMusicOff means that the sound is on now.
  if (!image || turnOff == turnOn) return std::nullopt;
  // The picture must agree with the label: mirrored, with a negative x scale, while the sound is
  // on. TxtMusicOff with a scale of -1 gives true, but the same label with a scale of 1 gives no
  // answer, which fails a comparison with either state.
  if ((image->localScale.x < 0) != turnOff) return std::nullopt;
  return turnOff;
}

TEST(MusicSwitch, OpensFromTheStoredSettings) {
  struct Case {
    // An absent value leaves that setting unwritten, which is a different start from storing
    // false.
    std::optional<bool> music, mixer;
    bool on;
  };
  // The mixer setting decides in these rows. With only the music muted the switch still shows on,
  // and with only the mixer muted it shows off. With nothing stored it shows on.
  const Case cases[] = {{std::nullopt, std::nullopt, true},
                        {true, std::nullopt, true},
                        {false, false, true},
                        {true, true, false},
                        {false, true, false}};
  for (const Case& c : cases) {
    GameScenario game(Game::kBoardScene, nullptr, 101);
    // The settings are written before the script opens the window, since the switch takes its
    // first state from them.
    if (c.music) game.engine().audio().SetMusicMuted(*c.music);
    if (c.mixer) game.engine().audio().SetMixerMuted(*c.mixer);
    game.Play(std::string("frames 2\n") + kOpenPause);
    EXPECT_EQ(SwitchShowsOn(game, kPause), c.on);
  }
}

TEST(MusicSwitch, OnePressStoresBothSettingsAndSilencesMusicAndSounds) {
  GameScenario game(Game::kBoardScene, nullptr, 101);
  game.Play(std::string("frames 2\n") + kOpenPause + "click " + kPause +
            "BtnToggleMusic\nframes 1");
  EXPECT_EQ(SwitchShowsOn(game, kPause), false);
  // The fallback of -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(game.engine().prefs().GetInt("audio_music_muted", -1), 1);
  EXPECT_EQ(game.engine().prefs().GetInt("audio_mixer_muted", -1), 1);
  EXPECT_TRUE(game.platform().musicMuted());
  // Sound effects are dropped too.
  const auto sounds = game.platform().playedSounds().size();
  // The count above was taken after the press, so the press itself cannot disturb it. A muted
  // effect must leave the record at the same length.
  game.engine().audio().PlaySound("sliding-sfx");
  EXPECT_EQ(game.platform().playedSounds().size(), sounds);
  game.Play(std::string("click ") + kPause + "BtnToggleMusic\nframes 1");
  EXPECT_EQ(game.engine().prefs().GetInt("audio_music_muted", -1), 0);
  EXPECT_EQ(game.engine().prefs().GetInt("audio_mixer_muted", -1), 0);
  EXPECT_FALSE(game.platform().musicMuted());
  // The press that turns sound back on is heard.
  EXPECT_EQ(game.platform().playedSounds().back(), "click2-sfx");
}

TEST(MusicSwitch, TheSettingsWindowAndThePauseWindowShareTheState) {
  LevelFolder data;
  {
    GameScenario menu(Game::kMenuScene, &data);
    menu.Play("frames 2");
    // What the level book's settings button asks for.
    menu.contexts().popup.CreateEntity().AddPopupWindow(PopupWindowComponent::Window::SETTINGS);
    menu.Play("frames 25");
    EXPECT_EQ(SwitchShowsOn(menu, kSettings), true);
    menu.Play(std::string("click ") + kSettings + "BtnToggleMusic\nframes 1");
  }
  // This game shares only the data folder with the one above, which is already destroyed. The
  // switch can therefore show off only if the press was stored there.
  GameScenario board(Game::kBoardScene, &data, 101);
  board.Play(std::string("frames 2\n") + kOpenPause);
  EXPECT_EQ(SwitchShowsOn(board, kPause), false);
}

TEST(PauseWindow, NamesTheLevelAndLeadsBackToTheMenu) {
  GameScenario game(Game::kBoardScene, nullptr, 203);
  game.Play(std::string("frames 2\n") + kOpenPause);
  auto* name = game.At(std::string(kPause) + "TxtTaskName");
  ASSERT_NE(name, nullptr);
  // The level number holds the chapter in its hundreds and the level in the rest: 203 is shown as
  // 2-3.
  EXPECT_EQ(name->GetComponent<engine::TextLabel>()->text, "2-3");
  game.Play(std::string("click ") + kPause + "BtnMenu\nframes 1");
  EXPECT_EQ(game.SceneIndex(), Game::kMenuScene);
  // Leaving the board has to take its entities along. A pause window still counted in the menu
  // would be a window that nobody can see or close.
  EXPECT_EQ(game.contexts().game.boardEntity(), nullptr);
  EXPECT_EQ(game.contexts().popup.count(), 0);
}

TEST(ResultWindow, ShowsThePictureOfTheElementItsAnimatorPlays) {
  constexpr const char* kChemical = "PopupCanvas/PopupMain/PopupResult/Panel/Chemical";
  GameScenario game(Game::kBoardScene, nullptr, 101);
  game.Play("frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nframes 2");
  engine::SceneObject* chemical = game.At(kChemical);
  ASSERT_NE(chemical, nullptr);
  auto* animator = chemical->GetComponent<engine::Animator>();
  auto* picture = game.At(std::string(kChemical) + "/Picture")->GetComponent<engine::Image>();
  // The element sprites of the designer's table, named after the state's last letter.
  auto expected = [&] {
    const std::string& state = animator->currentState();
    return "element-" + std::string(1, static_cast<char>(std::tolower(state.back())));
  };
  // The lambda calls back() on the state's name, which is undefined for an empty string, so this
  // has to be checked before its first use.
  ASSERT_FALSE(animator->currentState().empty());
  ASSERT_NE(picture->sprite, nullptr);
  EXPECT_EQ(picture->sprite->name, expected());
  for (const char* state : {"UiAnimationElementC", "UiAnimationElementS", "UiAnimationElementH",
                            "UiAnimationElementN", "UiAnimationElementO"}) {
    animator->Play(state);
    // The picture follows the animator when a frame runs, not inside Play, so one frame has to
    // pass before the sprite is compared.
    game.Play("frames 1");
    ASSERT_NE(picture->sprite, nullptr) << state;
    EXPECT_EQ(picture->sprite->name, expected());
    EXPECT_EQ(picture->color.a, 1.0f);
  }
  // A state without a picture shows nothing rather than a filled box.
  animator->Play("Idle");
  game.Play("frames 1");
  EXPECT_EQ(picture->sprite, nullptr);
  EXPECT_EQ(picture->color.a, 0.0f);
}

TEST(BackKey, RaisesTheQuitAlertOnlyWhileNoWindowExists) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2\nback\nframes 25");
  ASSERT_NE(game.At(std::string(kQuit) + "BtnQuit"), nullptr);
  EXPECT_EQ(game.contexts().popup.count(), 1);
  // No second alert on top of the first.
  game.Play("back\nframes 2");
  EXPECT_EQ(game.contexts().popup.count(), 1);
  // Closing slides it out; until it is gone the key still does nothing.
  game.Play(std::string("click ") + kQuit + "BtnClose\nframes 2\nback\nframes 30");
  // This also covers the key pressed during the slide. An alert raised by it would still be open
  // after these 30 frames, and the count would be 1.
  EXPECT_EQ(game.contexts().popup.count(), 0);
  EXPECT_EQ(game.At(std::string(kQuit) + "BtnQuit"), nullptr);
  EXPECT_FALSE(game.platform().quitCalled());
  game.Play(std::string("back\nframes 25\nclick ") + kQuit + "BtnQuit");
  EXPECT_TRUE(game.platform().quitCalled());
}

TEST(BackKey, DoesNothingOverAnOpenWindowOnTheBoard) {
  GameScenario game(Game::kBoardScene, nullptr, 101);
  game.Play(std::string("frames 2\n") + kOpenPause + "back\nframes 25");
  // The count alone would not notice a quit alert that took the pause window's place, so the
  // alert's button is looked up as well.
  EXPECT_EQ(game.contexts().popup.count(), 1);
  EXPECT_EQ(game.At(std::string(kQuit) + "BtnQuit"), nullptr);
  // Without a window the board's back handler asks.
  game.Play(std::string("click ") + kPause + "BtnClose\nframes 30\nback\nframes 25");
  EXPECT_NE(game.At(std::string(kQuit) + "BtnQuit"), nullptr);
}

}  // namespace
}  // namespace slidelab::scenario

namespace slidelab::scenario {
namespace {

TEST(Overlay, AnOpenWindowKeepsTouchesFromTheSceneBelow) {
  GameScenario game(Game::kMenuScene);
  game.Play("frames 2\nback\nframes 25");
  // The lab button reaches up to (540, 532) on a 1080 x 1920 screen; the alert's card
  // begins at 460, so this touch is on the button and on the overlay alone.
  game.Play("touch began 540 420\ntouch ended 540 420\nframes 2");
  EXPECT_EQ(game.contexts().scene.scene().sceneType, SceneType::MENU);
  EXPECT_FALSE(game.platform().quitCalled());
  game.Play("click PopupCanvas/PopupMain/PopupAlertAppQuit/Panel/BtnClose\nframes 60");
  // The same touch again, now without the window. That it reaches the lab proves the point does
  // lie on the button, and so that the overlay was what stopped the first touch.
  game.Play("touch began 540 420\ntouch ended 540 420\nframes 2");
  EXPECT_EQ(game.contexts().scene.scene().sceneType, SceneType::LAB);
}

}  // namespace
}  // namespace slidelab::scenario
