#pragma once

#include <string_view>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class PopupMain;

// Shows the window of every new pop-up request under the scene's pop-up root, and keeps
// the overlay on while any pop-up entity is not flagged destroyed.
class PopupSystem : public ecs::ReactiveSystem<PopupEntity>, public ecs::IInitializeSystem {
 public:
  // The scene must hold a PopupMain.
  PopupSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;

  // The template path of a window; an unknown value fails with "No popup value matched.".
  static std::string_view TemplatePath(PopupWindowComponent::Window window);
  // Builds the template under the parent and links its view; fails with the reason.
  IView* InstantiateView(PopupEntity& entity, engine::SceneObject& parent, std::string_view path);

 protected:
  bool Filter(PopupEntity& entity) override { return entity.hasPopupWindow(); }
  void Execute(std::vector<PopupEntity*>& entities) override;

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  PopupMain* _popupMain;
  engine::SceneObject* _popupTransform;
};

}  // namespace slidelab
