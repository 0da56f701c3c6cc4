#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/animator.h"
#include "engine/ui.h"
#include "game/frame/cleanup/cleanup_systems.h"
#include "game/frame/events/event_groups.h"
#include "game/frame/views/entity_link.h"
#include "game/popups/popup_best_move.h"
#include "game/popups/popup_game_result.h"
#include "game/popups/popup_main.h"
#include "game/popups/popup_system.h"
#include "game/popups/popup_view.h"
#include "game/services/ads_manager.h"
#include "game/views/view_test_world.h"

namespace slidelab::popuptest {

using Window = PopupWindowComponent::Window;

// The scene's ads manager, telling the test when an ad is asked for.
class RecordingAds : public AdsManager {
 public:
  std::function<void()> onShow;
  int shown = 0;

  void ShowAvailableAds() override {
    ++shown;
    if (onShow) onShow();
  }
};

// A logic scene's pop-up part, built the way a scene is: the controller first, the pop-up
// root with its overlay (opaque, to be faded off) and an ads manager after it.
class PopupWorld : public viewtest::ViewWorld {
 protected:
  static constexpr float kActiveAlpha = 200.0f / 255.0f;

  PopupWorld() {
    engine::Engine::BuildScope scene(engine());
    AddSchedule([](ecs::Feature& s, Contexts& c, engine::Engine& e) {
      s.Add<PopupSystem>(c, e);
      s.Add<PopupEventSystems>(c);
      s.Add<DestroyDestroyedPopupSystem>(c);
    });
    root_ = engine().CreateObject("PopupRoot");
    root_->AddComponent<PopupMain>()->overlay = overlay_ = engine().CreateObject("Overlay", root_);
    image_ = overlay_->AddComponent<engine::Image>();
    image_->color = engine::Color::Black();
    ads_ = engine().CreateObject("Ads")->AddComponent<RecordingAds>();
  }

  // A window template: its view, a close button, and with `animated` a panel that slides.
  template <class TWindow>
  void RegisterWindow(const std::string& path, bool animated) {
    engine().resources().RegisterTemplate(path, [animated](engine::SceneObject& root) {
      auto button = [&](const char* name) {
        return root.engine().CreateObject(name, &root)->AddComponent<engine::Button>();
      };
      auto* view = root.AddComponent<TWindow>();
      view->btnClose = button("BtnClose");
      if (animated) view->animateTarget = root.engine().CreateObject("Panel", &root);
      if constexpr (std::is_same_v<TWindow, PopupGameResult>) {
        view->btnContinue = button("BtnContinue");
        view->btnTryAgain = button("BtnTryAgain");
        view->animatorChemical =
            root.engine().CreateObject("Chemical", &root)->AddComponent<engine::Animator>();
      }
      if constexpr (std::is_same_v<TWindow, PopupBestMove>) view->btnRetry = button("BtnRetry");
    });
  }

  PopupEntity& Request(Window window) {
    PopupEntity& e = contexts().popup.CreateEntity();
    e.AddPopupWindow(window);
    return e;
  }

  // The window object linked to the entity, or null.
  engine::SceneObject* WindowOf(const PopupEntity& entity) const {
    for (engine::SceneObject* child : root_->children()) {
      const EntityLink* link = EntityLink::Of(*child);
      if (link && link->entity() == &entity) return child;
    }
    return nullptr;
  }

  static void Click(engine::SceneObject& window, const char* button) {
    window.FindChild(button)->GetComponent<engine::Button>()->Click();
  }

  int WindowCount() const { return root_->childCount() - 1; }  // all but the overlay
  bool OverlayShown() const { return overlay_->activeSelf(); }
  float OverlayAlpha() const { return image_->color.a; }

  GameEntity& Board(GameLevel level) {
    GameEntity& board = contexts().game.CreateEntity();
    board.AddLevel(level).AddBoard(CellPair{9, 16});
    return board;
  }

  engine::SceneObject* root_ = nullptr;
  engine::SceneObject* overlay_ = nullptr;
  engine::Image* image_ = nullptr;
  RecordingAds* ads_ = nullptr;
};

}  // namespace slidelab::popuptest
