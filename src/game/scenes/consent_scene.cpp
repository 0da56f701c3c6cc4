// The first scene: the question about personalised ads, asked once, then the splash.

#include "engine/window_kit.h"
#include "game/popups/popup_europe_consent.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

// The mascot stands on the card's top edge, however tall the card grows; on a screen
// wider than tall, where the card takes the height, it stands beside it. It and the card
// hang from the same full-screen rectangle.
class MascotBesideCard : public engine::Behaviour {
 public:
  explicit MascotBesideCard(const engine::SceneObject& card) : card_(card) {}

 protected:
  void Awake() override { Place(); }
  void Update() override { Place(); }

 private:
  void Place() {
    const engine::Screen& screen = engine().screen();
    const auto* cardRect = card_.GetComponent<engine::RectTransform>();
    const auto* rect = GetComponent<engine::RectTransform>();
    const float s = card_.localScale.x;
    const engine::Vec2 card = cardRect->sizeDelta * s;
    const engine::Vec2 own = rect->sizeDelta * s;
    const engine::Vec3 at = card_.localPosition;
    bool shown = true;
    if (screen.width() > screen.height()) {
      gameObject().localPosition = {at.x - (card.x + own.x) / 2 - 24 * s, at.y, 0};
      // A card that took the whole width to fit the screen leaves it no room: it would be
      // cut at the screen's edge, so it is not drawn.
      const auto* area = gameObject().parent()->GetComponent<engine::RectTransform>();
      shown = !area || gameObject().localPosition.x - own.x / 2 >= area->rect().x;
    } else {
      // Its feet a little over the edge.
      gameObject().localPosition = {at.x, at.y + card.y / 2 + 0.3f * own.y, 0};
    }
    gameObject().localScale = {s, s, 1};
    if (auto* image = GetComponent<engine::Image>()) image->enabled = shown;
  }

  const engine::SceneObject& card_;
};

}  // namespace

void BuildConsentScene(engine::Engine& engine) {
  MakeCamera(engine);
  engine.CreateObject("ConsentController")->AddComponent<ConsentController>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& screen = MakeStretched(SafeArea(canvas), "PopupEuropeConsent");
  auto* consent = screen.AddComponent<PopupEuropeConsent>();

  // Hidden until the screen knows the question has not been answered yet.
  auto& root = MakeStretched(screen, "Root");
  root.SetActive(false);

  engine::WindowCard& card = engine::MakeWindowCard(root);
  auto& panel = card.gameObject();
  card.Picture("Icon", "consent-icon", {140, 140});
  card.Text("Title", Phrase(engine, "consent/title"), engine::WindowCard::TextRole::Title);
  card.Text("Body", Phrase(engine, "consent/body"));
  consent->btnYes = &card.PrimaryButton("BtnYes", Phrase(engine, "consent/yes"));
  consent->BtnNo = &card.SecondaryButton("BtnNo", Phrase(engine, "consent/no"));
  consent->btnPrivacy = &card.SecondaryButton("BtnPrivacy", Phrase(engine, "consent/privacy"));
  for (engine::Button* button : {consent->btnYes, consent->BtnNo, consent->btnPrivacy}) {
    AddClickSfx(*button);
  }
  // Every window has a close button; here closing would leave an empty screen, so it is
  // kept out of sight (and the card keeps no room for it).
  consent->btnClose = &card.CloseButton();
  consent->btnClose->gameObject().SetActive(false);
  auto& robot = MakeImage(screen, "Robot", {}, {240, 288}, "mascot-wave").gameObject();
  robot.AddComponent<MascotBesideCard>(panel);
  robot.SetActive(false);
  consent->animateTarget = &panel;
  consent->root = &root;
  consent->robot = &robot;
  MakeKeyboard(engine);
}

}  // namespace slidelab::scenes
