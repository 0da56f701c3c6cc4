/*
 * Runs the pop-up system frame by frame, from a request entity to the window made for it and the
 * overlay behind the windows. Tests register window templates, create requests, advance time and
 * click the close button. Closing flags the request entity as destroyed; a later frame then
 * removes the window and the entity. The overlay follows the unflagged requests rather than the
 * visible windows, which is why failed requests matter to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/contexts/popup_contexts_extension.h"
#include "game/popups/popup_test_world.h"

namespace slidelab {
namespace {

using popuptest::PopupWorld;
using popuptest::Window;

using PopupManager = PopupWorld;

// A request opens the template that belongs to its window value, and all nine are served in a
// single frame.
TEST_F(PopupManager, EveryWindowValueOpensItsTemplateUnderThePopupRoot) {
  struct Row {
    Window window;
    const char* path;
  };
  const std::vector<Row> rows = {
      {Window::LEVEL_COMPLETE, "Popups/PopupResult"},
      {Window::SETTINGS, "Popups/PopupSetting"},
      {Window::PAUSE, "Popups/PopupPause"},
      {Window::ALERT, "Popups/PopupAlert"},
      {Window::NEW_ITEM, "Popups/PopupNewItem"},
      {Window::BUY_TIPS, "Popups/PopupTipsBuy"},
      {Window::USE_TIPS, "Popups/PopupTipsUse"},
      {Window::BEST_MOVE, "Popups/PopupBestMove"},
      {Window::ALERT_QUIT, "Popups/PopupAlertAppQuit"},
  };
  std::vector<PopupEntity*> requests;
  for (const Row& row : rows) {
    // The template has to be registered before the frame that serves the request, or the request
    // fails with a resource error.
    RegisterWindow<PopupView>(row.path, false);
    requests.push_back(&Request(row.window));
  }
  RunFrames(1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].path);
    const engine::SceneObject* window = WindowOf(*requests[i]);
    ASSERT_NE(window, nullptr);
    // The window carries the last part of its template's path as its name, so putting the folder
    // back in front must give the path again.
    EXPECT_EQ("Popups/" + window->name, rows[i].path);
    EXPECT_EQ(window->parent(), root_);
  }
  EXPECT_TRUE(Lines(engine::LogLevel::Error, "").empty());
  EXPECT_TRUE(OverlayShown());
}

// Three failures are covered: a value that matches no window, a template that is not registered,
// and a template without a view on its root.
TEST_F(PopupManager, FailedRequestsAreLoggedStayUnflaggedAndKeepTheOverlayOn) {
  RegisterWindow<PopupView>("Popups/PopupPause", false);
  // This template does build an object with a button. The object must be gone again after the
  // failure, which the window count below checks.
  engine().resources().RegisterTemplate("Popups/PopupNewItem", [](engine::SceneObject& root) {
    root.engine().CreateObject("BtnClose", &root)->AddComponent<engine::Button>();
  });
  std::vector<PopupEntity*> failed = {&Request(static_cast<Window>(9)), &Request(Window::ALERT),
                                      &Request(Window::NEW_ITEM)};
  // Requested after the failing ones, to show that they do not stop it from opening.
  PopupEntity& pause = Request(Window::PAUSE);
  RunFrames(2);  // made, then wired on its first frame
  EXPECT_EQ(Lines(engine::LogLevel::Error, ""),
            (std::vector<std::string>{
                "Popup instantiate failed! > No popup value matched.",
                "Popup instantiate failed! > resource not found: Popups/PopupAlert",
                "Popup instantiate failed! > Popups/PopupNewItem has no view on its root"}));
  // The later request still opens, and nothing is left of the failed ones.
  ASSERT_NE(WindowOf(pause), nullptr);
  EXPECT_EQ(WindowCount(), 1);
  for (const PopupEntity* e : failed) EXPECT_FALSE(e->isDestroyed());

  Click(*WindowOf(pause), "BtnClose");
  RunSeconds(0.5f);
  EXPECT_EQ(WindowCount(), 0);
  // The only window is closed, but three unflagged requests remain, so the overlay stays at full
  // strength.
  EXPECT_TRUE(OverlayShown());
  EXPECT_FLOAT_EQ(OverlayAlpha(), kActiveAlpha);
}

// Follows the overlay through two overlapping windows. Closing the first must not touch it;
// closing the second starts a fade that takes up to 0.3 seconds.
TEST_F(PopupManager, OverlayStaysOnUntilEveryWindowIsFlagged) {
  RegisterWindow<PopupView>("Popups/PopupPause", false);
  RegisterWindow<PopupView>("Popups/PopupTipsBuy", false);
  // The scene starts with the overlay faded off.
  RunFrames(1);
  EXPECT_TRUE(OverlayShown());
  RunSeconds(0.3f);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);

  PopupEntity& pause = Request(Window::PAUSE);
  RunFrames(1);
  // The overlay is switched on in the same frame that makes the window and reaches its full alpha
  // only later.
  EXPECT_TRUE(OverlayShown());
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(OverlayAlpha(), kActiveAlpha);
  PopupEntity& tips = Request(Window::BUY_TIPS);
  // The first frame makes the window and the second wires its button, so a click after one frame
  // would come too early.
  RunFrames(2);
  ASSERT_EQ(WindowCount(), 2);

  // Without a panel the click flags the entity at once.
  Click(*WindowOf(tips), "BtnClose");
  EXPECT_TRUE(tips.isDestroyed());
  RunSeconds(0.4f);
  // The window count has dropped to one, yet the pause request is still unflagged and holds the
  // overlay.
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_FLOAT_EQ(OverlayAlpha(), kActiveAlpha);

  Click(*WindowOf(pause), "BtnClose");
  RunFrames(1);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(contexts().popup.count(), 0);
  EXPECT_TRUE(OverlayShown());  // fading
  EXPECT_GT(OverlayAlpha(), 0.0f);
  RunSeconds(0.3f);
  EXPECT_FALSE(OverlayShown());
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

// The second request arrives while the fade-out is still running. If that fade were left to
// finish, it would switch the overlay off behind an open window; waiting 0.5 seconds gives it time
// to do so.
TEST_F(PopupManager, WindowOpenedDuringTheFadeOutKeepsTheOverlayOn) {
  RegisterWindow<PopupView>("Popups/PopupPause", false);
  PopupEntity& first = Request(Window::PAUSE);
  RunSeconds(0.4f);
  Click(*WindowOf(first), "BtnClose");
  RunFrames(1);  // the fade-out starts
  Request(Window::PAUSE);
  RunFrames(1);
  RunSeconds(0.5f);
  EXPECT_EQ(WindowCount(), 1);
  EXPECT_TRUE(OverlayShown());
  EXPECT_FLOAT_EQ(OverlayAlpha(), kActiveAlpha);
}

// With a panel, closing is delayed: the panel rises from -600 to 0 on opening and from 0 to 600 on
// closing, and the entity is flagged only when it arrives.
TEST_F(PopupManager, PanelSlidesInAndOutBeforeTheEntityIsFlagged) {
  RegisterWindow<PopupView>("Popups/PopupPause", true);
  PopupEntity& pause = Request(Window::PAUSE);
  RunFrames(1);
  engine::SceneObject* window = WindowOf(pause);
  ASSERT_NE(window, nullptr);
  engine::SceneObject& panel = *window->FindChild("Panel");
  // Its first frame starts the rise from 600 below.
  RunFrames(1);
  EXPECT_GT(panel.localPosition.y, -600.0f);
  EXPECT_LT(panel.localPosition.y, 0.0f);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel.localPosition.y, 0.0f);

  Click(*window, "BtnClose");
  // Half of the 0.3 seconds has passed, so the panel is between its rest and its end and the
  // request still counts as open.
  RunSeconds(0.15f);
  EXPECT_GT(panel.localPosition.y, 0.0f);
  EXPECT_LT(panel.localPosition.y, 600.0f);
  EXPECT_FALSE(pause.isDestroyed());
  EXPECT_FLOAT_EQ(OverlayAlpha(), kActiveAlpha);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(panel.localPosition.y, 600.0f);
  EXPECT_TRUE(pause.isDestroyed());
  // The entity is flagged but the window still exists; removal waits for the next frame.
  EXPECT_EQ(WindowCount(), 1);
  // The next frame's destroyed event takes the window, its clean-up the entity.
  RunFrames(1);
  EXPECT_EQ(WindowCount(), 0);
  EXPECT_EQ(contexts().popup.count(), 0);
}

// A window can vanish without its request being closed. The view must then take itself off the
// entity, or a later destroyed event would call a view that is gone.
TEST_F(PopupManager, WindowGoneWithItsSceneLeavesItsEntityWithoutAListener) {
  RegisterWindow<PopupView>("Popups/PopupPause", true);
  PopupEntity& pause = Request(Window::PAUSE);
  RunFrames(2);
  // A scene load destroys the window but keeps the pop-up entity.
  WindowOf(pause)->Destroy();
  // The destruction takes effect during this frame, and the listener is taken off with it.
  RunFrames(1);
  EXPECT_EQ(WindowCount(), 0);
  ASSERT_TRUE(pause.isEnabled());
  EXPECT_FALSE(pause.hasPopupDestroyedListener());
  // Closing all windows later finds nobody to tell and removes the entity.
  PopupContextsExtension::Clear(contexts().popup);
  // Without a listener the event has nobody to call, and the clean-up still removes the entity.
  RunFrames(1);
  EXPECT_EQ(contexts().popup.count(), 0);
}

}  // namespace
}  // namespace slidelab
