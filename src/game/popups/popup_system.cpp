/*
 * Turns pop-up entities into windows under the scene's PopupMain and keeps the dimming overlay in
 * step with them. Each run makes a view for every collected entity not flagged as destroyed, then
 * fades the overlay according to the state of the whole context.
 */
#include "game/popups/popup_system.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "game/popups/popup_main.h"

namespace slidelab {

namespace {

PopupMain& RequirePopupMain(engine::Engine& engine) {
  auto* main = engine.FindObjectOfType<PopupMain>();
  if (!main) throw std::runtime_error("The scene has no pop-up root (PopupMain)");
  return *main;
}

}  // namespace

// The root is looked up once here, so the scene must already contain it when the system is built.
PopupSystem::PopupSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.popup,
                     {ecs::Trigger{PopupMatcher::PopupWindow(), ecs::GroupEvent::AddedOrRemoved},
                      ecs::Trigger{PopupMatcher::Destroyed(), ecs::GroupEvent::Added}}),
      _contexts(contexts),
      _engine(engine),
      _popupMain(&RequirePopupMain(engine)),
      _popupTransform(&_popupMain->gameObject()) {}

void PopupSystem::Initialize() {
  _popupMain->MakeOverlayInactive();
}

std::string_view PopupSystem::TemplatePath(PopupWindowComponent::Window window) {
  using Window = PopupWindowComponent::Window;
  switch (window) {
    case Window::LEVEL_COMPLETE:
      return "Popups/PopupResult";
    case Window::SETTINGS:
      return "Popups/PopupSetting";
    case Window::PAUSE:
      return "Popups/PopupPause";
    case Window::ALERT:
      return "Popups/PopupAlert";
    case Window::NEW_ITEM:
      return "Popups/PopupNewItem";
    case Window::BUY_TIPS:
      return "Popups/PopupTipsBuy";
    case Window::USE_TIPS:
      return "Popups/PopupTipsUse";
    case Window::BEST_MOVE:
      return "Popups/PopupBestMove";
    case Window::ALERT_QUIT:
      return "Popups/PopupAlertAppQuit";
  }
  // Reached only by a value outside the listed windows; Execute catches this and logs it.
  throw std::runtime_error("No popup value matched.");
}

IView* PopupSystem::InstantiateView(PopupEntity& entity, engine::SceneObject& parent,
                                    std::string_view path) {
  auto instance = _engine.resources().Instantiate(path, &parent);
  if (!instance) throw std::runtime_error(instance.error());
  IView* view = (*instance)->GetComponent<IView>();
  if (!view) {
    (*instance)->Destroy();
    throw std::runtime_error(std::string(path) + " has no view on its root");
  }
  // Linked only once a view is found, so the entity is not tied to an instance that is thrown
  // away.
  view->Link(entity);
  return view;
}

void PopupSystem::Execute(std::vector<PopupEntity*>& entities) {
  // Taken before any window is made; making windows flags nothing, so this is also the
  // state at the end of the run.
  const bool allDestroyed =
      _contexts.popup.count() == _contexts.popup.GetGroup(PopupMatcher::Destroyed()).count();
  for (PopupEntity* entity : entities) {
    // A flagged entity is collected for the overlay's sake alone and must not get a new window.
    if (entity->isDestroyed()) continue;
    // Caught per entity, so that one bad template does not keep the other windows from being made.
    try {
      InstantiateView(*entity, *_popupTransform, TemplatePath(entity->popupWindow().value));
    } catch (const std::exception& e) {
      _engine.log().Error(std::string("Popup instantiate failed! > ") + e.what());
    }
  }
  // With two pop-ups and one flagged, the counts 2 and 1 differ and the overlay stays; at 2 and 2,
  // or 0 and 0, it fades out.
  if (allDestroyed) {
    _popupMain->MakeOverlayInactive();
  } else {
    _popupMain->MakeOverlayActive();
  }
}

}  // namespace slidelab
