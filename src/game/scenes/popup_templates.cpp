// Object templates of the pop-up windows: a full-screen root with the window's behaviour
// and the window kit's card that slides, holding its title, close button and controls.

#include <cstddef>
#include <iterator>

#include "engine/animator.h"
#include "engine/ui.h"
#include "engine/window_kit.h"
#include "game/config/asset_configs.h"
#include "game/popups/popup_alert_quit.h"
#include "game/popups/popup_best_move.h"
#include "game/popups/popup_game_result.h"
#include "game/popups/popup_game_setting.h"
#include "game/popups/popup_pause.h"
#include "game/popups/popup_tips_buy.h"
#include "game/popups/popup_view.h"
#include "game/presentation/animator_sprite_clips.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

using Card = engine::WindowCard;
using Slot = engine::WindowCard::Slot;
using Role = engine::WindowCard::TextRole;

// The phrase of the result windows' button that plays the level's best solution.
constexpr const char* kShowBest = "result/show_best";

template <class TWindow>
struct Built {
  TWindow& window;
  Card& card;
};

// A window with the base behaviour: the kit's card as its sliding panel, the title and
// the close button in the card's corner. Texts are given by their phrase keys.
template <class TWindow>
Built<TWindow> Window(engine::SceneObject& root, const char* titleKey) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  Card& card = engine::MakeWindowCard(root);
  card.Title(Phrase(root.engine(), titleKey));
  auto* window = root.AddComponent<TWindow>();
  window->animateTarget = &card.gameObject();
  window->btnClose = &card.CloseButton();
  AddClickSfx(*window->btnClose);
  return {*window, card};
}

engine::Button& Primary(Card& card, const char* name, const char* labelKey,
                        Slot slot = Slot::NewRow) {
  engine::Button& button = card.PrimaryButton(name, Phrase(card.engine(), labelKey), slot);
  AddClickSfx(button);
  return button;
}

engine::Button& Secondary(Card& card, const char* name, const char* labelKey,
                          Slot slot = Slot::NewRow) {
  engine::Button& button = card.SecondaryButton(name, Phrase(card.engine(), labelKey), slot);
  AddClickSfx(button);
  return button;
}

// A labelled button that does what the window's close button does.
engine::Button& ClosingButton(PopupView& window, engine::Button& button) {
  button.onClick.AddListener([&window] { window.Close(); });
  return button;
}

// The element the result window's animator plays, as the designer's element picture.
void ChemicalPicture(PopupGameResult& window, Card& card, const IElementAssetConfig& elements) {
  constexpr ElementType kByState[] = {ElementType::C, ElementType::H, ElementType::N,
                                      ElementType::O, ElementType::S};
  static_assert(std::size(kByState) == PopupGameResult::kChemicalStates.size());
  constexpr engine::Vec2 kSize{280, 280};
  auto& chemical = MakeRect(card.gameObject(), "Chemical", {}, kSize);
  card.Place(chemical, kSize);
  window.animatorChemical = chemical.AddComponent<engine::Animator>();
  auto& picture = MakeStretched(chemical, "Picture");
  auto* image = picture.AddComponent<engine::Image>();
  image->color = engine::Color::Clear();
  auto* clips = chemical.AddComponent<AnimatorSpriteClips>();
  clips->animator = window.animatorChemical;
  clips->image = image;
  for (std::size_t i = 0; i < std::size(kByState); ++i) {
    clips->clips.emplace_back(PopupGameResult::kChemicalStates[i], elements.GetSprite(kByState[i]));
  }
}

// Moves, target and best side by side, each a name over its figure; with a server, the
// standing line under them.
ResultStats Stats(Card& card) {
  ResultStats stats;
  stats.txtMoves = &card.Text("TxtMoves", "");
  stats.txtTarget = &card.Text("TxtTarget", "", Role::Body, Slot::Beside);
  stats.txtBest = &card.Text("TxtBest", "", Role::Body, Slot::Beside);
  // Only where the scores are compared with everyone's: without a server the card is as
  // it always was.
  if (card.engine().services().backend().leaderboards()) {
    stats.txtStanding = &card.Text("TxtStanding", "");
  }
  return stats;
}

// The switch row of the pause and settings windows; one switch sets music and sound
// effects together. The switch says its state: the label the window shows while music is
// on (txtMusicOff, named after what a press does) reads "on", and each label carries the
// switch picture of its state at its right end, under the switch's button. The window
// mirrors imgToggleMusic, which has no picture of its own.
void MusicRow(MusicSwitchPopup& window, Card& card) {
  constexpr engine::Vec2 kSwitch{200, 100};
  auto label = [&](const char* name, const char* textKey, const char* sprite, Slot slot) {
    auto& txt = card.Text(name, Phrase(card.engine(), textKey), Role::Body, slot,
                          engine::TextAlignment::MiddleLeft);
    auto& picture = MakeImage(txt.gameObject(), "Switch", {}, kSwitch, sprite, palette::kAccent);
    auto* rect = picture.gameObject().GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    rect->pivot = {1, 0.5f};
    return &txt;
  };
  window.txtMusicOn = label("TxtMusicOn", "window/sound_off", "toggle-off", Slot::NewRow);
  window.txtMusicOff = label("TxtMusicOff", "window/sound_on", "toggle-on", Slot::Over);
  // Taller than the switch it covers: a finger's size on a dense screen too.
  constexpr engine::Vec2 kSwitchTouch{200, 150};
  auto& toggle = MakeRect(card.gameObject(), "BtnToggleMusic", {}, kSwitchTouch);
  card.Place(toggle, kSwitchTouch, Slot::Over, true);
  window.btnToggleMusic = toggle.AddComponent<engine::Button>();
  AddClickSfx(*window.btnToggleMusic);
  window.imgToggleMusic = &MakeImage(toggle, "ImgToggleMusic", {}, kSwitch, nullptr);
}

}  // namespace

void RegisterPopupTemplates(engine::Engine& engine, const IElementAssetConfig& elements) {
  auto& resources = engine.resources();
  resources.RegisterTemplate("Popups/PopupResult", [&elements](engine::SceneObject& root) {
    auto [window, card] = Window<PopupGameResult>(root, "result/title");
    ChemicalPicture(window, card, elements);
    window.stats = Stats(card);
    window.btnContinue = &Primary(card, "BtnContinue", "window/next_level");
    window.btnTryAgain = &Secondary(card, "BtnTryAgain", "window/retry");
    window.btnShowBest = &Secondary(card, "BtnShowBest", kShowBest);
  });
  // The same card as the result's: the figures, and a labelled way on besides the retry.
  resources.RegisterTemplate("Popups/PopupBestMove", [](engine::SceneObject& root) {
    auto [window, card] = Window<PopupBestMove>(root, "best_move/title");
    card.Text("TxtBody", Phrase(root.engine(), "best_move/body"));
    window.stats = Stats(card);
    window.btnRetry = &Primary(card, "BtnRetry", "window/retry");
    ClosingButton(window, Secondary(card, "BtnNext", "window/next_level"));
    window.btnShowBest = &Secondary(card, "BtnShowBest", kShowBest);
  });
  resources.RegisterTemplate("Popups/PopupTipsBuy", [](engine::SceneObject& root) {
    auto [window, card] = Window<PopupTipsBuy>(root, "hint/title");
    window.textHint = &card.Text("TextHint", "");
    ClosingButton(window, Primary(card, "BtnOk", "hint/ok"));
  });
  resources.RegisterTemplate("Popups/PopupPause", [](engine::SceneObject& root) {
    auto [window, card] = Window<PopupPause>(root, "pause/title");
    window.txtTaskName = &card.Text("TxtTaskName", "", Role::Emphasis);
    MusicRow(window, card);
    ClosingButton(window, Primary(card, "BtnResume", "pause/resume"));
    window.btnMenu = &Secondary(card, "BtnMenu", "pause/menu");
    window.btnFeedback = &Secondary(card, "BtnFeedback", "window/send_feedback");
  });
  resources.RegisterTemplate("Popups/PopupSetting", [](engine::SceneObject& root) {
    auto [window, card] = Window<Features::Popup::PopupGameSetting>(root, "settings/title");
    MusicRow(window, card);
    // In pairs where the card is wide enough: a phone turned on its side has room for
    // these rows only so.
    window.btnLanguage = &Secondary(card, "BtnLanguage", "settings/language");
    window.btnRateGame = &Secondary(card, "BtnRateGame", "settings/rate", Slot::BesideIfRoom);
    window.btnFeedback = &Secondary(card, "BtnFeedback", "window/send_feedback");
    ClosingButton(window, Primary(card, "BtnDone", "window/done", Slot::BesideIfRoom));
  });
  resources.RegisterTemplate("Popups/PopupAlertAppQuit", [](engine::SceneObject& root) {
    auto [window, card] = Window<Features::Popup::PopupAlertQuit>(root, "quit/title");
    card.Text("TxtBody", Phrase(root.engine(), "quit/body"));
    card.Picture("Mascot", "mascot-idle", {200, 240});
    window.btnQuit = &Primary(card, "BtnQuit", "quit/quit");
    ClosingButton(window, Secondary(card, "BtnStay", "quit/stay"));
  });
  // Windows that no scene of the game opens keep the base behaviour.
  const std::pair<const char*, const char*> plain[] = {
      {"Popups/PopupAlert", "window/alert"},
      {"Popups/PopupNewItem", "window/new_item"},
      {"Popups/PopupTipsUse", "window/use_tip"},
  };
  for (const auto& [path, title] : plain) {
    resources.RegisterTemplate(
        path, [title = title](engine::SceneObject& root) { Window<PopupView>(root, title); });
  }
}

}  // namespace slidelab::scenes
