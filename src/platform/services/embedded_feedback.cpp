/*
 * Builds two overlay windows out of window cards, one for a feedback message and one asking for a
 * rating. An open window is found by its root's name, which keeps a second from being built, and
 * destroying that root closes it. In the feedback window a form component copies the state of the
 * input field to the labels and the Send button on each update. Sending hands the text and labels
 * to send_, then swaps the form for a card of thanks under the same root.
 */
#include "platform/services/embedded_feedback.h"

#include "engine/input_field.h"
#include "engine/rounded_rect.h"
#include "engine/window_kit.h"
#include "platform/services/overlay_ui.h"

namespace services {

namespace {

using engine::WindowCard;
using Role = WindowCard::TextRole;
using Slot = WindowCard::Slot;

constexpr int kWindowOrder = 900;
// The message box, in the card's reference units: as wide as the card allows, six lines
// of body text high.
constexpr engine::Vec2 kMessageBox{0, 420};
constexpr float kBoxBorder = 4;
constexpr float kBoxRadius = 20;
constexpr engine::Color kBoxFill = engine::Color::FromRGBA8(0xF4, 0xF6, 0xFA);
constexpr engine::Color kBoxEdge = engine::Color::FromRGBA8(0x7A, 0x8B, 0xA3);
// Quieter than the ink, still readable on the card and in the box.
constexpr engine::Color kMuted = engine::Color::FromRGBA8(0x55, 0x65, 0x7A);
// Used both by the input field and for measuring the placeholder's shift, so the two agree.
constexpr const char* kCaret = "|";

// An empty text is blank too. Only spaces and tabs count as blank; a line break does not.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

std::string Phrase(engine::Engine& engine, std::string_view key) {
  return engine.localization().Lookup(key, engine.log());
}

// Counts bytes of the text. At 1999 used, 1 is left and the singular phrase is taken; at 2000 or
// more the answer is 0, where a plain unsigned subtraction would wrap past the limit.
std::string CharactersLeft(engine::Engine& engine, std::size_t used) {
  const std::size_t left =
      used < EmbeddedFeedback::kMaxMessageBytes ? EmbeddedFeedback::kMaxMessageBytes - used : 0;
  return engine::FillPlaceholders(Phrase(engine, left == 1 ? "feedback/left_one" : "feedback/left"),
                                  {std::to_string(left)});
}

engine::TextLabel& BoxText(engine::SceneObject& root, const char* name, engine::Color color) {
  auto* object = root.engine().CreateObject(name, &root);
  object->AddComponent<engine::RectTransform>();
  auto* label = object->AddComponent<engine::TextLabel>();
  label->color = color;
  label->alignment = engine::TextAlignment::UpperLeft;
  // What the player types is shown as it stands, not read as markup.
  label->richText = false;
  return *label;
}

// What the form shows of its field: the typing and the placeholder inside the box, at the
// card's body size, the characters left, and Send only once there is something to send
// (a hint in its place until then).
class FeedbackForm final : public engine::Behaviour {
 public:
  // Show uses these pointers without a test, so they must be set before Awake runs; BuildForm
  // fills them in right after adding the component, inside the caller's BuildScope.
  engine::InputField* field = nullptr;
  engine::SceneObject* box = nullptr;
  engine::TextLabel* message = nullptr;
  engine::TextLabel* placeholder = nullptr;
  engine::TextLabel* left = nullptr;
  engine::SceneObject* send = nullptr;
  engine::SceneObject* sendHint = nullptr;

 protected:
  // The form is laid out once before its first update, so it does not start with unplaced labels.
  void Awake() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show() {
    // The card sets the size of this label, and the typed text follows it.
    const float size = left->fontSize;
    const auto* boxRect = box->GetComponent<engine::RectTransform>();
    // One font size smaller each way: at size 40, a height of 420 leaves 380 for the text.
    const engine::Vec2 inner = boxRect->sizeDelta - engine::Vec2{size, size};
    for (engine::TextLabel* label : {message, placeholder}) {
      label->fontSize = size;
      engine::SceneObject& object = label->gameObject();
      // The labels are siblings of the box, not its children, so they have to be moved and scaled
      // along with it.
      object.localPosition = box->localPosition;
      object.localScale = box->localScale;
      label->GetComponent<engine::RectTransform>()->sizeDelta = inner;
    }
    // Past the caret, which stands at the start of an empty field.
    const float caret = engine::EstimateTextWidth(kCaret, size, false) + 0.15f * size;
    // Moving by half the caret and narrowing by the whole of it shifts the left edge only: for a
    // caret of 12, the centre goes 6 right and the width loses 12, so the right edge stays. The
    // loop above sets position and width afresh, so the shift does not add up over frames. The
    // position is in the parent's units, hence the scale.
    placeholder->gameObject().localPosition.x += caret / 2 * box->localScale.x;
    placeholder->GetComponent<engine::RectTransform>()->sizeDelta.x -= caret;

    // Blank is wider than empty: typed spaces hide the placeholder but do not bring up Send.
    const bool blank = Blank(field->text);
    // Text still being composed in an input method is not in the field yet, but would lie over the
    // placeholder.
    placeholder->gameObject().SetActive(field->text.empty() &&
                                        engine().input().compositionString().empty());
    left->text = CharactersLeft(engine(), field->text.size());
    send->SetActive(!blank);
    sendHint->SetActive(blank);
  }
};

}  // namespace

void EmbeddedFeedback::Show() {
  if (engine_.Find("FeedbackWidget")) return;
  engine::Engine::BuildScope build(engine_);
  auto& root = MakeOverlayRoot(engine_, "FeedbackWidget", kWindowOrder);
  // ShowThanks keeps this child by its name, so the two names must match.
  MakeFullPanel(engine_, root, "Veil", engine::Color::FromRGBA8(20, 30, 50, 200));
  BuildForm(root);
}

void EmbeddedFeedback::BuildForm(engine::SceneObject& root) {
  WindowCard& card = engine::MakeWindowCard(root, "Panel", WindowCard::Pieces::BesideCard);
  card.Title(Phrase(engine_, "feedback/title"));
  engine::Button& close = card.CloseButton();

  // The field: its box, then what is typed and the placeholder laid over it by the form.
  auto& box = *engine_.CreateObject("MessageBox", &root);
  card.Place(box, kMessageBox);
  auto* edge = box.AddComponent<engine::RoundedRect>();
  edge->color = kBoxEdge;
  edge->radius = kBoxRadius;
  auto& fill = *engine_.CreateObject("Fill", &box);
  auto* fillRect = fill.AddComponent<engine::RectTransform>();
  fillRect->anchorMin = {0, 0};
  fillRect->anchorMax = {1, 1};
  // Relative to the stretched anchors: -8 in each direction leaves a border of 4 on each side.
  fillRect->sizeDelta = {-2 * kBoxBorder, -2 * kBoxBorder};
  auto* inside = fill.AddComponent<engine::RoundedRect>();
  inside->color = kBoxFill;
  // 20 less the border of 4 gives 16, so the inner corners run parallel to the outer ones.
  inside->radius = kBoxRadius - kBoxBorder;
  auto& message = BoxText(root, "Message", engine::window_look::kInk);
  auto& placeholder = BoxText(root, "Placeholder", kMuted);
  placeholder.text = Phrase(engine_, "feedback/placeholder");

  // Starts empty; the form writes the count on its first pass.
  auto& left =
      card.Text("CharsLeft", "", Role::Body, Slot::NewRow, engine::TextAlignment::MiddleRight);
  left.color = kMuted;
  engine::Button& send = card.PrimaryButton("BtnSend", Phrase(engine_, "feedback/send"));
  // Laid over the slot of the Send button, as the form shows one of the two at a time.
  auto& hint = card.Text("SendHint", Phrase(engine_, "feedback/send_hint"), Role::Body, Slot::Over);
  hint.color = kMuted;

  // The field sits on the box, so that the keyboard goes when the form does.
  auto* field = box.AddComponent<engine::InputField>();
  field->characterLimit = kMaxMessageBytes;
  field->textComponent = &message;
  field->caret = kCaret;

  auto* form = box.AddComponent<FeedbackForm>();
  form->field = field;
  form->box = &box;
  form->message = &message;
  form->placeholder = &placeholder;
  form->left = &left;
  form->send = &send.gameObject();
  form->sendHint = &hint.gameObject();

  engine::SceneObject* window = &root;
  // Serves both the button and the field's submit, so the two ways of sending cannot drift apart.
  const auto sendMessage = [this, window, field] {
    // Submitting from the field does not go through the button, so hiding Send is not enough to
    // stop a blank message.
    if (Blank(field->text)) return;  // nothing to send yet
    // Takes the labels as they are on sending, which may differ from those set when the window
    // opened.
    send_(field->text, labels_);
    engine_.log().Info("feedback sent");
    ShowThanks(*window);
  };
  send.onClick.AddListener(sendMessage);
  field->onSubmit.AddListener(sendMessage);
  close.onClick.AddListener([window] { window->Destroy(); });
}

void EmbeddedFeedback::ShowThanks(engine::SceneObject& root) {
  // The form's pieces go (at the end of the frame); the veil stays under the new card.
  for (engine::SceneObject* child : root.children()) {
    // Runs before the new card is built; afterwards the loop would destroy the new pieces as well.
    if (child->name != "Veil") child->Destroy();
  }
  engine::Engine::BuildScope build(engine_);
  WindowCard& card = engine::MakeWindowCard(root, "Panel", WindowCard::Pieces::BesideCard);
  card.Title(Phrase(engine_, "feedback/thanks_title"));
  engine::Button& close = card.CloseButton();
  card.Text("TxtThanks", Phrase(engine_, "feedback/thanks"));
  engine::Button& done = card.PrimaryButton("BtnDone", Phrase(engine_, "window/done"));
  engine::SceneObject* window = &root;
  // Both buttons destroy the root, after which Show can open a fresh form.
  close.onClick.AddListener([window] { window->Destroy(); });
  done.onClick.AddListener([window] { window->Destroy(); });
}

// No answer is remembered: once the window is closed, the next call asks again.
void EmbeddedRatePrompt::RequestReview() {
  if (engine_.Find("RatePrompt")) return;
  engine::Engine::BuildScope build(engine_);
  auto& root = MakeOverlayRoot(engine_, "RatePrompt", kWindowOrder);
  MakeFullPanel(engine_, root, "Veil", engine::Color::FromRGBA8(20, 30, 50, 200));
  WindowCard& card = engine::MakeWindowCard(root, "Panel", WindowCard::Pieces::BesideCard);
  card.Title(Phrase(engine_, "rate/title"));
  card.Text("Question", Phrase(engine_, "rate/question"));
  engine::Button& rate = card.PrimaryButton("BtnRate", Phrase(engine_, "rate/rate"));
  engine::Button& later = card.SecondaryButton("BtnLater", Phrase(engine_, "rate/later"));
  engine::SceneObject* window = &root;
  // Holds this for the address, so the prompt object has to outlive its open window.
  rate.onClick.AddListener([this, window] {
    engine_.OpenURL(storeUrl_);
    window->Destroy();
  });
  later.onClick.AddListener([window] { window->Destroy(); });
}

}  // namespace services
