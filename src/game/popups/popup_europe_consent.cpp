/*
 * Asks the consent question once and stores the answer before loading the splash scene. With an
 * answer already stored, Start goes there directly and the question is not shown.
 */
#include "game/popups/popup_europe_consent.h"

#include "engine/engine.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void PopupEuropeConsent::Start() {
  PopupView::Start();
  if (btnYes) btnYes->onClick.AddListener([this] { PersonalizedAds(); });
  if (BtnNo) BtnNo->onClick.AddListener([this] { NonPersonalizedAds(); });
  if (btnPrivacy) btnPrivacy->onClick.AddListener([this] { OpenPrivacy(); });
  const int stored = engine().prefs().GetInt(ConfigConstants::PREFS_PERSONALISED_ADS, kNotAsked);
  // A stored 0 is an answer too, so the test is against -1, the default for a missing entry, and
  // not against zero.
  if (stored != kNotAsked) {
    NextScene();
    return;
  }
  if (root) root->SetActive(true);
  if (robot) robot->SetActive(true);
}

void PopupEuropeConsent::PersonalizedAds() {
  Answer(1);
}

void PopupEuropeConsent::NonPersonalizedAds() {
  Answer(0);
}

void PopupEuropeConsent::OpenPrivacy() {
  engine().OpenURL(ConfigConstants::URL_TNC);
}

void PopupEuropeConsent::NextScene() {
  engine().scenes().LoadScene(kSplashScene);
}

void PopupEuropeConsent::Answer(int value) {
  engine().prefs().SetInt(ConfigConstants::PREFS_PERSONALISED_ADS, value);
  NextScene();
}

}  // namespace slidelab
