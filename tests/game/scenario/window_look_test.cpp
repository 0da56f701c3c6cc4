/*
 * Opens the game's windows through scripted input and checks how they are laid out and what they
 * say. A table gives the scene, level and script that bring up each window, and the path of its
 * card. Open plays such a row at a chosen screen size, and OnScreen turns scene objects into pixel
 * rectangles that can be compared. One test runs the whole table against every listed screen size,
 * another presses the music switch, and the last wins two levels and reads the figures in the
 * result windows. Each case starts a GameScenario of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/board/game_contexts_extension.h"
#include "game/game.h"
#include "game_scenario.h"

namespace slidelab::scenario {
namespace {

// Level 104 solved with four moves more than its target of 5.
constexpr const char* kSolve104InNine =
    "frames 2\nswipe 5 4 left\nwait 0.5\nswipe 0 4 right\nwait 0.5\nswipe 5 13 left\n"
    "wait 0.5\nswipe 3 13 down\nwait 0.5\nswipe 3 1 left\nwait 0.5\nswipe 2 1 up\nwait 0.5\n"
    "swipe 8 4 up\nwait 0.5\nswipe 2 5 right\nwait 0.5\nswipe 8 7 down\nframes 40\n";
// Two moves, which equals the level's target, so the win opens PopupResult, where the nine-move
// script above ends in PopupBestMove. The closing 40 frames let the last slide and the window's
// opening run before anything is measured.
constexpr const char* kSolve101 =
    "frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nframes 40\n";

struct OpenWindow {
  const char* name;
  int scene;
  // 0 stands for no level: Open then passes nullopt to the scenario.
  int level;
  const char* script;
  // The window's card.
  const char* panel;
};

// The pause window has to stay the first row, since TheMusicSwitchSaysItsState takes it by index
// 0.
const OpenWindow kWindows[] = {
    {"pause", Game::kBoardScene, 203,
     "frames 2\nclick Canvas/SafeArea/GameUiView/BtnPause\nframes 30\n",
     "PopupCanvas/PopupMain/PopupPause/Panel"},
    {"hint", Game::kBoardScene, 104,
     "frames 2\nclick Canvas/SafeArea/GameUiView/BtnTips\nframes 30\n",
     "PopupCanvas/PopupMain/PopupTipsBuy/Panel"},
    {"lab hint", Game::kLabScene, 0,
     "frames 2\nclick Canvas/SafeArea/GoLabUiView/BtnSetting\nframes 30\n",
     "PopupCanvas/PopupMain/PopupTipsBuy/Panel"},
    {"settings", Game::kLevelBookScene, 0,
     "frames 2\nclick Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 30\n",
     "PopupCanvas/PopupMain/PopupSetting/Panel"},
    {"quit alert", Game::kMenuScene, 0, "frames 2\nback\nframes 30\n",
     "PopupCanvas/PopupMain/PopupAlertAppQuit/Panel"},
    {"level complete", Game::kBoardScene, 101, kSolve101,
     "PopupCanvas/PopupMain/PopupResult/Panel"},
    {"best move", Game::kBoardScene, 104, kSolve104InNine,
     "PopupCanvas/PopupMain/PopupBestMove/Panel"},
    {"consent", Game::kConsentScene, 0, "frames 30\n",
     "Canvas/SafeArea/PopupEuropeConsent/Root/Panel"},
};

// Screen shapes: ordinary and small phones, a phone turned, a tablet, a desktop window.
const char* const kScreens[] = {"390 844", "320 568", "844 390", "768 1024", "1280 800"};

GameScenario Open(const OpenWindow& window, const char* screen) {
  GameScenario game(window.scene, nullptr,
                    window.level ? std::optional<int>(window.level) : std::nullopt);
  // The screen size is set ahead of the window's script, so the window opens at that size instead
  // of being resized afterwards.
  game.Play(std::string("screen ") + screen + "\n" + window.script);
  return game;
}

// The object's rectangle on the screen, in pixels.
engine::Rect OnScreen(const engine::SceneObject& object) {
  // The object must have a RectTransform. Taking the smallest and largest of all four corners
  // makes the result independent of the order in which they come.
  engine::Vec3 c[4];
  object.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const engine::Vec3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a
// spanning x 0 to 10 and b 10 to 20, b.x < a.xMax() is 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Looks at direct children only and takes the first that has a TextLabel. A button without one
// gives an empty string, the same as an empty label.
std::string LabelOf(const engine::SceneObject& button) {
  for (const engine::SceneObject* child : button.children()) {
    if (auto* label = child->GetComponent<engine::TextLabel>()) return label->text;
  }
  return "";
}

TEST(WindowLook, EveryWindowIsOneCardThatFitsWhatItHolds) {
  for (const OpenWindow& window : kWindows) {
    for (const char* screen : kScreens) {
      SCOPED_TRACE(std::string(window.name) + " at " + screen);
      GameScenario game = Open(window, screen);
      engine::SceneObject* panel = game.At(window.panel);
      ASSERT_NE(panel, nullptr);
      const engine::Rect card = OnScreen(*panel);
      const float screenHeight = static_cast<float>(game.engine().screen().height());
      // y grows upwards here, so card.y is the bottom edge. Starting from the top means that a
      // card with no visible child leaves its full height as the gap and fails the check after the
      // loop.
      float lowest = card.yMax();
      for (const engine::SceneObject* child : panel->children()) {
        // Hidden children take no room on the card, so they must neither fail the fit nor count as
        // its last row.
        if (!child->activeSelf()) continue;
        const engine::Rect r = OnScreen(*child);
        // Half a pixel of slack on each side absorbs rounding in the layout.
        EXPECT_TRUE(r.x >= card.x - 0.5f && r.xMax() <= card.xMax() + 0.5f &&
                    r.y >= card.y - 0.5f && r.yMax() <= card.yMax() + 0.5f)
            << child->name << " leaves the card";
        lowest = std::min(lowest, r.y);
        if (child->GetComponent<engine::Button>()) {
          // A finger's size, and a word that says what it does (the close cross and the
          // switch beside its label speak for themselves).
          EXPECT_GE(std::min(r.width, r.height), 44.0f) << child->name;
          if (child->name != "BtnClose" && child->name != "BtnToggleMusic") {
            EXPECT_NE(LabelOf(*child), "") << child->name << " has no label";
          }
        }
      }
      // No empty stretch at the bottom of the card.
      EXPECT_LE(lowest - card.y, 0.045f * screenHeight) << "space under the last row";
      // The close button keeps clear of the title.
      engine::SceneObject* title = panel->FindChild("Title");
      engine::SceneObject* close = panel->FindChild("BtnClose");
      ASSERT_NE(title, nullptr);
      // The close button is optional: a window without one, or with it hidden, skips this check.
      if (close && close->activeSelf()) {
        EXPECT_FALSE(Overlap(OnScreen(*title), OnScreen(*close)))
            << "the close button covers the title";
      }
    }
  }
}

TEST(WindowLook, TheMusicSwitchSaysItsState) {
  const OpenWindow& pause = kWindows[0];
  GameScenario game = Open(pause, "390 844");
  const std::string panel = std::string(pause.panel) + "/";
  // Returns the text of whichever of the two labels is visible, trying the "on" label first. With
  // neither visible the result is empty and matches neither expected text.
  auto shown = [&] {
    for (const char* name : {"TxtMusicOn", "TxtMusicOff"}) {
      engine::SceneObject* label = game.At(panel + name);
      if (label && label->activeInHierarchy())
        return label->GetComponent<engine::TextLabel>()->text;
    }
    return std::string();
  };
  EXPECT_EQ(shown(), "Sound: on");
  game.Play("click " + panel + "BtnToggleMusic\nframes 1");
  EXPECT_EQ(shown(), "Sound: off");
}

// What a result window shows and where its labelled buttons lead.
TEST(WindowLook, BothResultWindowsShowTheFiguresAndLeadOnOrBack) {
  struct Case {
    const char* name;
    int level;
    const char* script;
    const char* window;
    // Null leaves the preference unset, so the best shown is this game's own count, 2 or 9. With a
    // stored 6, a win in 9 moves must still show 6.
    const char* savedBest;  // the progress stored before
    const char* moves;
    const char* target;
    const char* best;
    const char* next;
    const char* retry;
  };
  const Case cases[] = {
      {"level complete", 101, kSolve101, "PopupResult", nullptr, "Moves\n2", "Target\n2", "Best\n2",
       "BtnContinue", "BtnTryAgain"},
      {"best move", 104, kSolve104InNine, "PopupBestMove", nullptr, "Moves\n9", "Target\n5",
       "Best\n9", "BtnNext", "BtnRetry"},
      {"best move after a better win", 104, kSolve104InNine, "PopupBestMove",
       R"({"value":[{"move":6,"level":104,"isBestMoved":false}]})", "Moves\n9", "Target\n5",
       "Best\n6", "BtnNext", "BtnRetry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameScenario game(Game::kBoardScene, nullptr, c.level);
    // Read when the board's first frame loads the progress.
    if (c.savedBest) game.engine().prefs().SetString("pref_game_save", c.savedBest);
    game.Play(c.script);
    const std::string panel = std::string("PopupCanvas/PopupMain/") + c.window + "/Panel/";
    // A missing label reads as "(none)", so the comparison fails with a clear message instead of
    // dereferencing null.
    auto text = [&](const char* name) {
      engine::SceneObject* label = game.At(panel + name);
      return label ? label->GetComponent<engine::TextLabel>()->text : std::string("(none)");
    };
    EXPECT_EQ(text("TxtMoves"), c.moves);
    EXPECT_EQ(text("TxtTarget"), c.target);
    EXPECT_EQ(text("TxtBest"), c.best);
    engine::SceneObject* next = game.At(panel + c.next);
    engine::SceneObject* retry = game.At(panel + c.retry);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(LabelOf(*next), "Next level");
    EXPECT_EQ(LabelOf(*retry), "Retry");
    // Pressing the button must move on by exactly one level, 101 to 102 and 104 to 105; the half
    // second gives the change time to happen before the level is read.
    game.Play("click " + panel + c.next + "\nwait 0.5");
    EXPECT_EQ(GameContextsExtension::CurrentLevel(game.contexts().game),
              static_cast<GameLevel>(c.level + 1));
  }
}

}  // namespace
}  // namespace slidelab::scenario
