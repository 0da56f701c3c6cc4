// The first scene: the question about personalised ads, asked once, then the splash.

#include "game/popups/popup_europe_consent.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {

void BuildConsentScene(engine::Engine& engine) {
  MakeCamera(engine);
  engine.CreateObject("ConsentController")->AddComponent<ConsentController>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& screen = MakeStretched(SafeArea(canvas), "PopupEuropeConsent");
  auto* consent = screen.AddComponent<PopupEuropeConsent>();

  // Hidden until the screen knows the question has not been answered yet.
  auto& robot = MakeImage(screen, "Robot", {0, 700, 0}, {300, 360}, "mascot-wave").gameObject();
  robot.SetActive(false);
  auto& root = MakeStretched(screen, "Root");
  root.SetActive(false);

  auto& panel = MakeRect(root, "Panel", {}, {900, 1000});
  auto* card = panel.AddComponent<engine::Image>();
  card->sprite = FindSprite(engine, "window-card");
  if (!card->sprite) card->color = palette::kCard;
  MakeImage(panel, "Icon", {0, 340, 0}, {200, 200}, "consent-icon");
  MakeLabel(panel, "Title", {0, 170, 0}, {780, 110}, "Personal ads?", kTitleOnLight);
  MakeLabel(panel, "Body", {0, -30, 0}, {780, 260},
            "Ads keep Slide Lab free. May our partners use data from this device to pick ads "
            "for you?",
            kBodyOnLight);
  consent->btnYes = &MakeButton(engine, panel, "BtnYes", {0, -250, 0}, "Yes, please");
  consent->BtnNo = &MakeSecondaryButton(panel, "BtnNo", {0, -400, 0}, "No, thanks");
  consent->btnPrivacy = &MakeRoundButton(panel, "BtnPrivacy", {-370, 420, 0}, "icon-privacy");
  // Every window has a close button; here closing would leave an empty screen, so it is
  // kept out of sight.
  consent->btnClose = &MakeRoundButton(panel, "BtnClose", {370, 420, 0}, "icon-close");
  consent->btnClose->gameObject().SetActive(false);
  consent->animateTarget = &panel;
  consent->root = &root;
  consent->robot = &robot;
}

}  // namespace slidelab::scenes
