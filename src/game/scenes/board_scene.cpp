// The puzzle board: camera, controller, the board's view root and overlay, the move count,
// the board's buttons and the pop-up root.

#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/board/game_controller.h"
#include "game/board/game_ui_view.h"
#include "game/board/text_view_score_step.h"
#include "game/board/views/overlay_view.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/frame/config_constants.h"
#include "game/game.h"
#include "game/popups/popup_main.h"
#include "game/scenes/scenes.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_config_manager.h"
#include "game/services/stomt_manager.h"

namespace slidelab::scenes {

void BuildBoardScene(engine::Engine& engine, Game& game) {
  MakeCamera(engine);

  auto* controller = engine.CreateObject("GameController");
  auto* behaviour = controller->AddComponent<GameControllerBehaviour>();
  behaviour->gameConfig = &game.gameConfig();
  behaviour->levelConfig = &game.levelConfig();
  controller->AddComponent<AdsManager>();
  controller->AddComponent<RemoteConfigManager>();
  // The feedback widget that the pause window opens.
  auto* stomt = engine.CreateObject("StomtPopup");
  stomt->tag = ConfigConstants::TAG_STOMT_POPUP;
  stomt->AddComponent<StomtManager>();

  // The board's views go under "Views", which is scaled to fit narrow screens.
  auto* views = engine.CreateObject("Views");
  views->tag = "Views";
  views->AddComponent<ScreenSizeChangeView>();

  auto* overlay = engine.CreateObject("OverlayGradient");
  overlay->localPosition = {0, 0, -5};
  if (auto sprite = engine.resources().LoadSprite("overlay-gradient")) {
    overlay->AddComponent<engine::SpriteRenderer>()->sprite = *sprite;
  }
  overlay->AddComponent<OverlayView>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  auto* score = engine.CreateObject("TextViewScoreStep", &canvas);
  score->localPosition = {0, 860, 0};
  auto* label = score->AddComponent<engine::TextLabel>();
  label->fontSize = 64;
  label->alignment = engine::TextAlignment::MiddleCenter;
  score->AddComponent<TextViewScoreStep>()->textView = label;

  auto* ui = engine.CreateObject("GameUiView", &canvas);
  auto* uiView = ui->AddComponent<GameUiView>();
  uiView->btnMenu = &MakeButton(engine, *ui, "BtnTips", {-380, -860, 0}, "Tips");
  uiView->btnReset = &MakeButton(engine, *ui, "BtnReset", {0, -860, 0}, "Reset");
  uiView->btnNext = &MakeButton(engine, *ui, "BtnPause", {380, -860, 0}, "Pause");

  auto& popupCanvas = MakeCanvas(engine, "PopupCanvas");
  popupCanvas.GetComponent<engine::Canvas>()->sortingOrder = 10;
  auto* popupRoot = engine.CreateObject("PopupMain", &popupCanvas);
  auto* rootRect = popupRoot->AddComponent<engine::RectTransform>();
  rootRect->anchorMin = {0, 0};
  rootRect->anchorMax = {1, 1};
  rootRect->sizeDelta = {0, 0};
  auto* dim = engine.CreateObject("Overlay", popupRoot);
  auto* dimRect = dim->AddComponent<engine::RectTransform>();
  dimRect->anchorMin = {0, 0};
  dimRect->anchorMax = {1, 1};
  dimRect->sizeDelta = {0, 0};
  dim->AddComponent<engine::Image>()->color = engine::Color::Clear();
  popupRoot->AddComponent<PopupMain>()->overlay = dim;
}

}  // namespace slidelab::scenes
