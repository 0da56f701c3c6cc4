// Object templates of the pop-up windows: a full-screen root with the window's behaviour,
// a panel that slides, and the window's buttons on it.

#include "engine/animator.h"
#include "engine/ui.h"
#include "game/popups/popup_best_move.h"
#include "game/popups/popup_game_result.h"
#include "game/popups/popup_tips_buy.h"
#include "game/popups/popup_view.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

engine::SceneObject& Panel(engine::SceneObject& root, const char* title) {
  auto& engine = root.engine();
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* panel = engine.CreateObject("Panel", &root);
  panel->AddComponent<engine::RectTransform>()->sizeDelta = {900, 1000};
  panel->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(245, 240, 225);
  auto* label = engine.CreateObject("Title", panel);
  label->localPosition = {0, 380, 0};
  auto* text = label->AddComponent<engine::TextLabel>();
  text->text = title;
  text->fontSize = 56;
  text->alignment = engine::TextAlignment::MiddleCenter;
  return *panel;
}

// A window that has only the base behaviour: a close button on its panel.
template <class TWindow>
TWindow& Window(engine::SceneObject& root, const char* title) {
  auto& panel = Panel(root, title);
  auto* window = root.AddComponent<TWindow>();
  window->animateTarget = &panel;
  window->btnClose = &MakeButton(root.engine(), panel, "BtnClose", {380, 430, 0}, "X");
  return *window;
}

}  // namespace

void RegisterPopupTemplates(engine::Engine& engine) {
  auto& resources = engine.resources();
  resources.RegisterTemplate("Popups/PopupResult", [](engine::SceneObject& root) {
    auto& window = Window<PopupGameResult>(root, "Level complete");
    auto& panel = *window.animateTarget;
    window.btnContinue = &MakeButton(root.engine(), panel, "BtnContinue", {200, -350, 0}, "Next");
    window.btnTryAgain = &MakeButton(root.engine(), panel, "BtnTryAgain", {-200, -350, 0}, "Retry");
    auto* chemical = root.engine().CreateObject("Chemical", &panel);
    window.animatorChemical = chemical->AddComponent<engine::Animator>();
  });
  resources.RegisterTemplate("Popups/PopupBestMove", [](engine::SceneObject& root) {
    auto& window = Window<PopupBestMove>(root, "Solved! Fewer moves?");
    window.btnRetry =
        &MakeButton(root.engine(), *window.animateTarget, "BtnRetry", {0, -350, 0}, "Retry");
  });
  resources.RegisterTemplate("Popups/PopupTipsBuy", [](engine::SceneObject& root) {
    auto& window = Window<PopupTipsBuy>(root, "Hint");
    auto* hint = root.engine().CreateObject("TextHint", window.animateTarget);
    hint->AddComponent<engine::RectTransform>()->sizeDelta = {780, 500};
    auto* text = hint->AddComponent<engine::TextLabel>();
    text->fontSize = 44;
    text->alignment = engine::TextAlignment::MiddleCenter;
    window.textHint = text;
  });
  // Windows whose own buttons come with their issue show the base behaviour meanwhile.
  const std::pair<const char*, const char*> plain[] = {
      {"Popups/PopupSetting", "Settings"},  {"Popups/PopupPause", "Pause"},
      {"Popups/PopupAlert", "Alert"},       {"Popups/PopupNewItem", "New item"},
      {"Popups/PopupTipsUse", "Use a tip"}, {"Popups/PopupAlertAppQuit", "Quit the game?"},
  };
  for (const auto& [path, title] : plain) {
    resources.RegisterTemplate(
        path, [title = title](engine::SceneObject& root) { Window<PopupView>(root, title); });
  }
}

}  // namespace slidelab::scenes
