// Object templates of the pop-up windows: a full-screen root with the window's behaviour,
// a white card that slides, its title and close button, and the window's own controls.

#include <cstddef>
#include <iterator>

#include "engine/animator.h"
#include "engine/ui.h"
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

constexpr engine::Vec2 kCard{900, 1000};
constexpr engine::Vec2 kTextArea{780, 200};
// The title's line and the close button keep these distances from the card's top edge.
constexpr float kTitleBelowTop = 140;
constexpr float kCloseBelowTop = 80;

engine::SceneObject& Panel(engine::SceneObject& root, const char* title, engine::Vec2 card) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto& panel = MakeRect(root, "Panel", {}, card);
  auto* image = panel.AddComponent<engine::Image>();
  image->sprite = FindSprite(root.engine(), "window-card");
  if (!image->sprite) image->color = palette::kCard;
  MakeLabel(panel, "Title", {0, card.y / 2 - kTitleBelowTop, 0}, {700, 120}, title, kTitleOnLight);
  return panel;
}

// A window with the base behaviour and its close button in the card's corner.
template <class TWindow>
TWindow& Window(engine::SceneObject& root, const char* title, engine::Vec2 card = kCard) {
  auto& panel = Panel(root, title, card);
  auto* window = root.AddComponent<TWindow>();
  window->animateTarget = &panel;
  window->btnClose = &MakeRoundButton(
      panel, "BtnClose", {card.x / 2 - 80, card.y / 2 - kCloseBelowTop, 0}, "icon-close");
  return *window;
}

// The element the result window's animator plays, as the designer's element picture.
void ChemicalPicture(PopupGameResult& window, engine::SceneObject& panel,
                     const IElementAssetConfig& elements) {
  constexpr ElementType kByState[] = {ElementType::C, ElementType::H, ElementType::N,
                                      ElementType::O, ElementType::S};
  static_assert(std::size(kByState) == PopupGameResult::kChemicalStates.size());
  auto& chemical = MakeRect(panel, "Chemical", {0, 60, 0}, {320, 320});
  window.animatorChemical = chemical.AddComponent<engine::Animator>();
  auto& picture = MakeImage(chemical, "Picture", {}, {320, 320}, nullptr);
  auto* clips = chemical.AddComponent<AnimatorSpriteClips>();
  clips->animator = window.animatorChemical;
  clips->image = &picture;
  for (std::size_t i = 0; i < std::size(kByState); ++i) {
    clips->clips.emplace_back(PopupGameResult::kChemicalStates[i], elements.GetSprite(kByState[i]));
  }
}

engine::TextLabel& Body(engine::SceneObject& panel, const char* name, engine::Vec3 position,
                        const char* text) {
  return MakeLabel(panel, name, position, kTextArea, text, kBodyOnLight);
}

// The switch row of the pause and settings windows: the label of what a press does, left
// of the switch. The window mirrors imgToggleMusic and shows one label at a time; each
// label carries the switch picture of its state, so the switch reads the right way round.
void MusicRow(MusicSwitchPopup& window, engine::SceneObject& panel, float y) {
  constexpr float kLabelX = -150;
  constexpr float kSwitchX = 230;
  constexpr engine::Vec2 kSwitch{200, 100};
  auto label = [&](const char* name, const char* text, const char* sprite) {
    auto& txt = MakeLabel(panel, name, {kLabelX, y, 0}, {440, 100}, text, kBodyOnLight);
    MakeImage(txt.gameObject(), "Switch", {kSwitchX - kLabelX, 0, 0}, kSwitch, sprite,
              palette::kAccent);
    return &txt;
  };
  window.txtMusicOn = label("TxtMusicOn", "Turn music on", "toggle-off");
  window.txtMusicOff = label("TxtMusicOff", "Turn music off", "toggle-on");
  auto& toggle = MakeRect(panel, "BtnToggleMusic", {kSwitchX, y, 0}, kSwitch);
  window.btnToggleMusic = toggle.AddComponent<engine::Button>();
  AddClickSfx(*window.btnToggleMusic);
  window.imgToggleMusic = &MakeImage(toggle, "ImgToggleMusic", {}, kSwitch, nullptr);
}

}  // namespace

void RegisterPopupTemplates(engine::Engine& engine, const IElementAssetConfig& elements) {
  auto& resources = engine.resources();
  resources.RegisterTemplate("Popups/PopupResult", [&elements](engine::SceneObject& root) {
    auto& window = Window<PopupGameResult>(root, "Level complete");
    auto& panel = *window.animateTarget;
    ChemicalPicture(window, panel, elements);
    window.btnContinue = &MakeButton(root.engine(), panel, "BtnContinue", {0, -230, 0}, "Next");
    window.btnTryAgain = &MakeSecondaryButton(panel, "BtnTryAgain", {0, -390, 0}, "Retry");
  });
  // A question and one button: a smaller card (the card picture keeps its shape), so that
  // nothing floats in empty space.
  resources.RegisterTemplate("Popups/PopupBestMove", [](engine::SceneObject& root) {
    auto& window = Window<PopupBestMove>(root, "Solved!", {720, 800});
    auto& panel = *window.animateTarget;
    MakeLabel(panel, "TxtBody", {0, 70, 0}, {620, 180}, "Can you do it in fewer moves?",
              kBodyOnLight);
    window.btnRetry = &MakeButton(root.engine(), panel, "BtnRetry", {0, -210, 0}, "Retry");
  });
  resources.RegisterTemplate("Popups/PopupTipsBuy", [](engine::SceneObject& root) {
    auto& window = Window<PopupTipsBuy>(root, "Hint");
    window.textHint =
        &MakeLabel(*window.animateTarget, "TextHint", {0, -40, 0}, {780, 500}, "", kBodyOnLight);
  });
  resources.RegisterTemplate("Popups/PopupPause", [](engine::SceneObject& root) {
    auto& window = Window<PopupPause>(root, "Paused");
    auto& panel = *window.animateTarget;
    window.txtTaskName = &MakeLabel(panel, "TxtTaskName", {0, 230, 0}, {600, 100}, "",
                                    LabelStyle{kBodySize, palette::kTextOnLight, true});
    MusicRow(window, panel, 60);
    window.btnMenu = &MakeButton(root.engine(), panel, "BtnMenu", {0, -180, 0}, "Menu");
    window.btnFeedback = &MakeRoundButton(panel, "BtnFeedback", {0, -370, 0}, "icon-feedback");
  });
  resources.RegisterTemplate("Popups/PopupSetting", [](engine::SceneObject& root) {
    auto& window = Window<Features::Popup::PopupGameSetting>(root, "Settings");
    auto& panel = *window.animateTarget;
    MusicRow(window, panel, 150);
    window.btnRateGame = &MakeRoundButton(panel, "BtnRateGame", {-120, -200, 0}, "icon-rate");
    window.btnFeedback = &MakeRoundButton(panel, "BtnFeedback", {120, -200, 0}, "icon-feedback");
  });
  resources.RegisterTemplate("Popups/PopupAlertAppQuit", [](engine::SceneObject& root) {
    auto& window = Window<Features::Popup::PopupAlertQuit>(root, "Leave the lab?");
    Body(*window.animateTarget, "TxtBody", {0, 200, 0}, "Your progress is saved.");
    MakeImage(*window.animateTarget, "Mascot", {0, -40, 0}, {200, 240}, "mascot-idle");
    window.btnQuit =
        &MakeButton(root.engine(), *window.animateTarget, "BtnQuit", {0, -320, 0}, "Quit");
  });
  // Windows that no scene of the game opens keep the base behaviour.
  const std::pair<const char*, const char*> plain[] = {
      {"Popups/PopupAlert", "Alert"},
      {"Popups/PopupNewItem", "New item"},
      {"Popups/PopupTipsUse", "Use a tip"},
  };
  for (const auto& [path, title] : plain) {
    resources.RegisterTemplate(
        path, [title = title](engine::SceneObject& root) { Window<PopupView>(root, title); });
  }
}

}  // namespace slidelab::scenes
