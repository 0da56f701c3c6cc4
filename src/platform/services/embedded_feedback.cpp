/*
 * Builds two small windows over the game from the overlay pieces, one for feedback and one asking
 * for a rating. The scene itself holds the open state: a window is open while its root object can
 * be found by name, and destroying the root closes it. Button listeners capture this, so the
 * widget objects must outlive their windows.
 */
#include "platform/services/embedded_feedback.h"

#include "engine/input_field.h"
#include "platform/services/overlay_ui.h"

namespace services {

namespace {

constexpr int kWindowOrder = 900;

// Empty text counts as blank too, since the search finds nothing; a line break counts as content.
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
  auto& shown = MakeText(engine_, root, "Message", {0, 100, 0}, "", 40);
  auto* field = root.AddComponent<engine::InputField>();
  // The field writes what is typed into the Message label made above.
  field->characterLimit = kMaxMessageBytes;
  field->textComponent = &shown;

  // The buttons are 300 wide with centres 340 apart, which leaves a gap of 40.
  auto* send = &MakeTextButton(engine_, root, "BtnSend", {170, -400, 0}, "Send");
  auto* close = &MakeTextButton(engine_, root, "BtnClose", {-170, -400, 0}, "Close");
  engine::SceneObject* window = &root;
  send->onClick.AddListener([this, window, field] {
    if (Blank(field->text)) return;  // nothing to send yet
    // The labels are read at the click, so a SetLabels call made while the window is open still
    // counts.
    send_(field->text, labels_);
    engine_.log().Info("feedback sent");
    window->Destroy();
  });
  close->onClick.AddListener([window] { window->Destroy(); });
}

void EmbeddedRatePrompt::RequestReview() {
  if (engine_.Find("RatePrompt")) return;
  engine::Engine::BuildScope build(engine_);
  auto& root = MakeOverlayRoot(engine_, "RatePrompt", kWindowOrder);
  auto& panel = *engine_.CreateObject("Panel", &root);
  // Smaller than the 1080 x 1920 reference screen, unlike the full panel of the feedback window.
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
