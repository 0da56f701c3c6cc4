#pragma once

#include "engine/behaviour.h"
#include "engine/services.h"

namespace slidelab {

// The feedback widget's scene object (tagged "StomtPopup"): labels what the player sends
// "android" and shows the widget half a second of game time after it is asked to.
class StomtManager : public engine::Behaviour {
 public:
  // The scene object that a scene with a pause or settings window carries.
  static StomtManager& AddToScene(engine::Engine& engine);
  // The manager on the active object tagged "StomtPopup", or null.
  static StomtManager* OnTaggedObject(engine::Engine& engine);

  void ShowPopup();
  // The timed routine: waits ANIMATION_TIME_STOMT_DELAY, then shows the widget.
  void ShowStomt();

 protected:
  void Start() override;

 private:
  engine::FeedbackWidget* _stomtPopup = nullptr;
};

}  // namespace slidelab
