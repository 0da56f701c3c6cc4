/*
 * Puts the feedback widget behind a tagged scene object. AddToScene creates the object,
 * OnTaggedObject finds it again by the same tag, and ShowPopup starts a delay that ends in showing
 * the widget.
 */
#include "game/services/stomt_manager.h"

#include "engine/engine.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void StomtManager::Start() {
  _stomtPopup = &engine().services().feedback();
  _stomtPopup->SetLabels({"android"});
}

StomtManager& StomtManager::AddToScene(engine::Engine& engine) {
  engine::SceneObject* object = engine.CreateObject("StomtPopup");
  object->tag = ConfigConstants::TAG_STOMT_POPUP;
  return *object->AddComponent<StomtManager>();
}

StomtManager* StomtManager::OnTaggedObject(engine::Engine& engine) {
  engine::SceneObject* object = engine.FindWithTag(ConfigConstants::TAG_STOMT_POPUP);
  return object ? object->GetComponent<StomtManager>() : nullptr;
}

void StomtManager::ShowPopup() {
  ShowStomt();
}

void StomtManager::ShowStomt() {
  // Linked to the object: a scene change before the delay ends cancels it.
  engine()
      .tweens()
      .Delay(ConfigConstants::ANIMATION_TIME_STOMT_DELAY,
             [this] {
               // Fetches and labels the widget here if Start has not done so yet, so the pointer
               // is set before Show.
               if (!_stomtPopup) Start();
               _stomtPopup->Show();
             })
      .SetLink(gameObject());
}

}  // namespace slidelab
