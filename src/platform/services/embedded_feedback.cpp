#include "platform/services/embedded_feedback.h"

#include "engine/input_field.h"
#include "platform/services/overlay_ui.h"

namespace services {

namespace {

constexpr int kWindowOrder = 900;
// On the 1080 x 1920 reference screen, centred: from under the title (its box ends at 444)
// to above the buttons (their tops are at -340).
constexpr engine::Rect kMessageBox{-450, -310, 900, 730};
constexpr float kMessagePadding = 24;

bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

void EmbeddedFeedback::Show() {
  if (engine_.Find("FeedbackWidget")) return;
  engine::Engine::BuildScope build(engine_);
  auto& root = MakeOverlayRoot(engine_, "FeedbackWidget", kWindowOrder);
  MakeFullPanel(engine_, root, "Panel", engine::Color::FromRGBA8(20, 30, 50, 230));
  MakeText(engine_, root, "Title", {0, 500, 0}, "Tell us what you think", 56);
  // The message fills the box between the title and the buttons; a long one shows its end.
  auto& box = *engine_.CreateObject("MessageBox", &root);
  box.localPosition = {0, kMessageBox.center().y, 0};
  box.AddComponent<engine::RectTransform>()->sizeDelta = {kMessageBox.width, kMessageBox.height};
  box.AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(10, 16, 28, 255);
  auto& shown = MakeText(engine_, root, "Message", box.localPosition, "", 40);
  shown.GetComponent<engine::RectTransform>()->sizeDelta = {
      kMessageBox.width - 2 * kMessagePadding, kMessageBox.height - 2 * kMessagePadding};
  shown.alignment = engine::TextAlignment::UpperLeft;
  auto* field = root.AddComponent<engine::InputField>();
  field->characterLimit = kMaxMessageBytes;
  field->textComponent = &shown;

  auto* send = &MakeTextButton(engine_, root, "BtnSend", {170, -400, 0}, "Send");
  auto* close = &MakeTextButton(engine_, root, "BtnClose", {-170, -400, 0}, "Close");
  engine::SceneObject* window = &root;
  const auto sendMessage = [this, window, field] {
    if (Blank(field->text)) return;  // nothing to send yet
    send_(field->text, labels_);
    engine_.log().Info("feedback sent");
    window->Destroy();
  };
  send->onClick.AddListener(sendMessage);
  field->onSubmit.AddListener(sendMessage);
  close->onClick.AddListener([window] { window->Destroy(); });
}

void EmbeddedRatePrompt::RequestReview() {
  if (engine_.Find("RatePrompt")) return;
  engine::Engine::BuildScope build(engine_);
  auto& root = MakeOverlayRoot(engine_, "RatePrompt", kWindowOrder);
  auto& panel = *engine_.CreateObject("Panel", &root);
  panel.AddComponent<engine::RectTransform>()->sizeDelta = {840, 560};
  panel.AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(20, 30, 50, 240);
  MakeText(engine_, root, "Question", {0, 120, 0}, "Enjoying Slide Lab? Rate it in the store.", 40);
  auto* rate = &MakeTextButton(engine_, root, "BtnRate", {170, -120, 0}, "Rate");
  auto* later = &MakeTextButton(engine_, root, "BtnLater", {-170, -120, 0}, "Later");
  engine::SceneObject* window = &root;
  rate->onClick.AddListener([this, window] {
    engine_.OpenURL(storeUrl_);
    window->Destroy();
  });
  later->onClick.AddListener([window] { window->Destroy(); });
}

}  // namespace services
