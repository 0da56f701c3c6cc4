// The main menu: the title over its badge, the mascot, play and lab buttons, the pop-up
// root and the back handler.

#include "engine/ui.h"
#include "game/controllers/menu_controller.h"
#include "game/game.h"
#include "game/menu/ui_view.h"
#include "game/presentation/color_tween.h"
#include "game/presentation/wide_layout.h"
#include "game/scenes/scenes.h"
#include "game/services/remote_config_manager.h"

namespace slidelab::scenes {
namespace {

constexpr float kMenuTitleSize = 110;

}  // namespace

void BuildMenuScene(engine::Engine& engine, Game& game) {
  MakeCamera(engine);
  engine.CreateObject("MenuController")->AddComponent<MenuControllerBehavior>()->gameConfig =
      &game.gameConfig();

  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& safe = SafeArea(canvas);
  // The game's name at the title's share of the screen's height on a phone taller than
  // 16:9 as well, where the canvas follows the width; the badge under it grows with it.
  constexpr float kGrow = kMenuTitleSize / kTitleSize;
  auto& logo =
      MakeImage(safe, "Logo", {0, 600, 0}, {800 * kGrow, 300 * kGrow}, "logo").gameObject();
  // Right of the badge's flask, which stands at its left end.
  auto& title = MakeLabel(safe, "Title", {82 * kGrow, 600, 0}, {560 * kGrow, 140 * kGrow},
                          "Slide Lab", LabelStyle{kMenuTitleSize, palette::kTextOnDark, true})
                    .gameObject();
  auto& subtitle =
      MakeLabel(safe, "Subtitle", {0, 360, 0}, {900, 80}, Phrase(engine, "menu/subtitle"),
                LabelStyle{kLabelSize, palette::kTextOnDark, false})
          .gameObject();
  auto& mascot = MakeMascot(safe, {0, 60, 0}, "mascot-wave");

  auto& ui = MakeStretched(safe, "UiView");
  ui.AddComponent<MainMenuViewType>();
  auto* view = ui.AddComponent<UiView>();
  view->btnPlay = &MakeButton(engine, ui, "BtnPlay", {0, -300, 0}, Phrase(engine, "menu/play"));
  view->btnGoLabs = &MakeButton(engine, ui, "BtnGoLabs", {0, -470, 0}, Phrase(engine, "menu/lab"));
  const std::string daily = Phrase(engine, "menu/daily");
  view->btnDaily = &MakeButton(engine, ui, "BtnDaily", {0, -640, 0}, daily.c_str());
  // The endless lab: its caption over one button per difficulty.
  const std::string endless = Phrase(engine, "menu/endless");
  auto& caption = MakeLabel(ui, "EndlessCaption", {0, -757, 0}, {900, 80}, endless.c_str(),
                            LabelStyle{kLabelSize, palette::kTextOnDark, false})
                      .gameObject();
  constexpr const char* kBandNames[] = {"BtnEndlessEasy", "BtnEndlessMedium", "BtnEndlessHard"};
  constexpr const char* kBandPhrases[] = {"menu/endless/easy", "menu/endless/medium",
                                          "menu/endless/hard"};
  constexpr levels::EndlessBand kBands[] = {
      levels::EndlessBand::kEasy, levels::EndlessBand::kMedium, levels::EndlessBand::kHard};
  std::vector<engine::SceneObject*> bandButtons;
  for (int k = 0; k < 3; ++k) {
    const std::string label = Phrase(engine, kBandPhrases[k]);
    auto& button =
        MakeShortSecondaryButton(ui, kBandNames[k], {-330.0f + 330.0f * k, -875, 0}, label.c_str());
    const levels::EndlessBand band = kBands[k];
    button.onClick.AddListener([view, band] { view->StartEndless(band); });
    bandButtons.push_back(&button.gameObject());
  }
  view->menu = {&view->btnPlay->gameObject(), &view->btnGoLabs->gameObject(),
                &view->btnDaily->gameObject()};

  // On a wide screen the title, its line and the mascot stand on the left, the buttons on
  // the right.
  auto* wide = canvas.AddComponent<WideLayout>();
  constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
  constexpr float kLeft = -440, kRight = 460;
  // There the canvas follows the height, so the badge keeps its drawn size.
  wide->Place(logo, kMiddle, {kLeft, 260, 0}, std::nullopt, 1 / kGrow);
  wide->Place(title, kMiddle, {kLeft + 82, 260, 0}, std::nullopt, 1 / kGrow);
  wide->Place(subtitle, kMiddle, {kLeft, 40, 0});
  wide->Place(mascot, kMiddle, {kLeft, -230, 0});
  wide->Place(view->btnPlay->gameObject(), kMiddle, {kRight, 250, 0});
  wide->Place(view->btnGoLabs->gameObject(), kMiddle, {kRight, 80, 0});
  wide->Place(view->btnDaily->gameObject(), kMiddle, {kRight, -90, 0});
  wide->Place(caption, kMiddle, {kRight, -205, 0});
  for (int k = 0; k < 3; ++k) {
    wide->Place(*bandButtons[static_cast<std::size_t>(k)], kMiddle,
                {kRight - 330.0f + 330.0f * k, -320, 0});
  }
  // The play button breathes, so the eye finds it first.
  auto* pulse = view->btnPlay->gameObject().AddComponent<ColorTween>();
  pulse->toColor = engine::Color{0.86f, 0.86f, 0.86f, 1};
  pulse->looping = true;
  pulse->durationInSeconds = 0.9f;
  // The lab button's binding of the scene data.
  view->btnGoLabs->onClick.AddListener([view] { view->OpenGoLab(); });

  engine.CreateObject("RemoteConfig")->AddComponent<RemoteConfigManager>();

  MakePopupRoot(engine);
  MakeBackHandler(engine);
  MakeKeyboard(engine);
}

}  // namespace slidelab::scenes
