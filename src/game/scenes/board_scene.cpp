// The puzzle board: camera, controller, the board's view root and overlay, the move count,
// the board's buttons, the pop-up root and the back handler.

#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/board/game_ui_view.h"
#include "game/board/text_view_score_step.h"
#include "game/board/views/overlay_view.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/controllers/game_controller.h"
#include "game/game.h"
#include "game/presentation/board_band.h"
#include "game/presentation/wide_layout.h"
#include "game/scenes/scenes.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_config_manager.h"
#include "game/services/stomt_manager.h"

namespace slidelab::scenes {

namespace {

// The world's half-height: the 16 rows of the grid, the move count above and the buttons
// below just fit, and a 320 x 568 phone gets cells of 28 pixels.
constexpr float kBoardCameraSize = 6.3f;
// Behind the board's pieces, in front of the backdrop.
constexpr int kBandSortingOrder = -900;
// On a wide screen, the buttons' column from the safe area's right edge: clear of the grid
// even on a screen barely wider than tall.
constexpr float kSideColumn = 300;

}  // namespace

void BuildBoardScene(engine::Engine& engine, Game& game) {
  MakeCamera(engine, kBoardCameraSize);
  MakeWorldBackground(engine, "bg-board");

  auto* controller = engine.CreateObject("GameController");
  auto* behaviour = controller->AddComponent<GameControllerBehaviour>();
  behaviour->gameConfig = &game.gameConfig();
  behaviour->levelConfig = &game.levelConfig();
  controller->AddComponent<AdsManager>();
  controller->AddComponent<RemoteConfigManager>();
  // The feedback widget that the pause window opens.
  StomtManager::AddToScene(engine);

  // The board's views go under "Views", which is scaled to fit narrow screens.
  auto* views = engine.CreateObject("Views");
  views->tag = "Views";
  views->AddComponent<ScreenSizeChangeView>();
  auto* band = engine.CreateObject("BoardBand", views);
  auto* bandRenderer = band->AddComponent<engine::SpriteRenderer>();
  bandRenderer->sprite = FindSprite(engine, "board-band");
  bandRenderer->sortingOrder = kBandSortingOrder;
  band->AddComponent<BoardBand>();

  auto* overlay = engine.CreateObject("OverlayGradient");
  overlay->localPosition = {0, 0, -5};
  // Stretched across screens up to four times as wide as tall, and as tall as the button bar
  // (its sprite is 0.64 units square).
  overlay->localScale = {80, 3.3f, 1};
  if (auto sprite = engine.resources().LoadSprite("overlay-gradient")) {
    overlay->AddComponent<engine::SpriteRenderer>()->sprite = *sprite;
  }
  overlay->AddComponent<OverlayView>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  auto& safe = SafeArea(canvas);
  auto& score = MakeRect(safe, "TextViewScoreStep", {0, 860, 0}, {600, 120});
  auto* label = score.AddComponent<engine::TextLabel>();
  label->fontSize = kCounterSize;
  label->bold = true;
  label->color = palette::kTextOnDark;
  label->alignment = engine::TextAlignment::MiddleCenter;
  score.AddComponent<TextViewScoreStep>()->textView = label;

  auto& ui = MakeStretched(safe, "GameUiView");
  auto* uiView = ui.AddComponent<GameUiView>();
  uiView->btnMenu = &MakeRoundButton(ui, "BtnTips", {-405, -860, 0}, "icon-tips");
  uiView->btnUndo = &MakeRoundButton(ui, "BtnUndo", {-135, -860, 0}, "icon-undo");
  uiView->btnReset = &MakeRoundButton(ui, "BtnReset", {135, -860, 0}, "icon-reset");
  uiView->btnNext = &MakeRoundButton(ui, "BtnPause", {405, -860, 0}, "icon-pause");

  // On a wide screen the grid fills the height in the middle; the move count and the
  // buttons stand in a column on its right, the other side left to the guides.
  auto* wide = canvas.AddComponent<WideLayout>();
  constexpr engine::Vec2 kRight{1, 0.5f};
  // Two buttons a row under the count.
  constexpr float kPair = 95;
  wide->Place(score, kRight, {-kSideColumn, 330, 0}, engine::Vec2{360, 100});
  wide->Place(uiView->btnMenu->gameObject(), kRight, {-kSideColumn - kPair, 110, 0});
  wide->Place(uiView->btnUndo->gameObject(), kRight, {-kSideColumn + kPair, 110, 0});
  wide->Place(uiView->btnReset->gameObject(), kRight, {-kSideColumn - kPair, -100, 0});
  wide->Place(uiView->btnNext->gameObject(), kRight, {-kSideColumn + kPair, -100, 0});

  MakePopupRoot(engine);
  MakeBackHandler(engine);
  MakeKeyboard(engine);
}

}  // namespace slidelab::scenes
