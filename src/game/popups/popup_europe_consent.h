#pragma once

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/popups/popup_view.h"

namespace slidelab {

// The first start's question about personalised ads. The answer is stored under
// "personalised_ads" (1 yes, 0 no); once answered, the screen moves straight on to the
// splash at every start.
class PopupEuropeConsent : public PopupView {
 public:
  static constexpr int kSplashScene = 5;
  static constexpr int kNotAsked = -1;

  // Set in the scene data.
  engine::Button* btnYes = nullptr;
  engine::Button* BtnNo = nullptr;
  engine::Button* btnPrivacy = nullptr;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* robot = nullptr;

  void PersonalizedAds();
  void NonPersonalizedAds();
  void OpenPrivacy();
  void NextScene();

 protected:
  void Start() override;

 private:
  void Answer(int value);
};

// The consent scene's controller object; it has no work of its own.
class ConsentController : public engine::Behaviour {};

}  // namespace slidelab
