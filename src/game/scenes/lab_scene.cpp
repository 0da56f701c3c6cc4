// The monster lab: the controller, the dex of twenty cards, the assistant with its next
// button, the back and tips buttons, and the pop-up root; and the card template.

#include "engine/ui.h"
#include "game/game.h"
#include "game/lab/go_lab_controller.h"
#include "game/lab/monster_dex_system.h"
#include "game/lab/views/go_lab_assistant.h"
#include "game/lab/views/go_lab_ui_view.h"
#include "game/lab/views/monster_card_view.h"
#include "game/lab/views/monster_dex_scroll_view.h"
#include "game/popups/popup_main.h"
#include "game/scenes/layout_pieces.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

// At the card sprite's aspect, 300 x 380; four to a row, five rows.
constexpr engine::Vec2 kCardSize{216, 274};
constexpr engine::Vec2 kCardSpacing{16, 14};
constexpr int kColumns = 4;
constexpr int kRows = 5;

void BuildMonsterCard(engine::SceneObject& root, const IMonsterAssetConfig& pictures) {
  auto& engine = root.engine();
  PlaceRect(root, {0.5f, 1}, kCardSize, {0, 0, 0});
  SpriteImage(root, "monster-card");
  auto* view = root.AddComponent<MonsterCardView>();
  view->monsterAssetConfig = &pictures;
  view->button = root.AddComponent<engine::Button>();

  auto* number = engine.CreateObject("MonsterDexNumber", &root);
  PlaceRect(*number, {0, 1}, {90, 60}, {55, -38, 0});
  view->monsterDexNumber = &Label(*number, kBodyFontSize * 0.8f, kInkColor, true);

  auto* chemical = engine.CreateObject("Chemical", &root);
  PlaceRect(*chemical, {0.5f, 0.5f}, {150, 150}, {0, 8, 0});
  view->chemical = &SpriteImage(*chemical, "monster-unknown");

  auto* name = engine.CreateObject("MonsterName", &root);
  PlaceRect(*name, {0.5f, 0}, {200, 60}, {0, 38, 0});
  view->monsterName = &Label(*name, kBodyFontSize * 0.8f, kInkColor, true);

  auto* locker = engine.CreateObject("Locker", &root);
  StretchRect(*locker);
  SpriteImage(*locker, "monster-lock");
  view->locker = locker;

  auto* frame = engine.CreateObject("Frame", &root);
  StretchRect(*frame);
  SpriteImage(*frame, "monster-frame");
  view->frame = frame;

  auto* remark = engine.CreateObject("Remark", &root);
  PlaceRect(*remark, {1, 1}, {48, 48}, {-30, -30, 0});
  SpriteImage(*remark, "monster-remark");
  view->remark = remark;
}

void BuildLabScene(engine::Engine& engine) {
  MakeCamera(engine);

  auto* controller = engine.CreateObject("GoLabController");
  controller->AddComponent<GoLabControllerBehaviour>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  auto* background = engine.CreateObject("Background", &canvas);
  StretchRect(*background);
  SpriteImage(*background, "bg-lab");
  auto* safeArea = engine.CreateObject("SafeArea", &canvas);
  StretchRect(*safeArea);

  auto* ui = engine.CreateObject("GoLabUiView", safeArea);
  StretchRect(*ui);
  auto* uiView = ui->AddComponent<GoLabUiView>();
  uiView->btnBack = &IconButton(*ui, "BtnBack", "icon-back", {0, 1}, {110, -110, 0});
  uiView->btnSetting = &IconButton(*ui, "BtnSetting", "icon-tips", {1, 1}, {-110, -110, 0});

  const engine::Vec2 dexSize{kColumns * kCardSize.x + (kColumns - 1) * kCardSpacing.x,
                             kRows * kCardSize.y + (kRows - 1) * kCardSpacing.y};
  auto* dex = engine.CreateObject("MonsterDexScrollView", safeArea);
  PlaceRect(*dex, {0.5f, 1}, dexSize, {0, -215, 0}, {0.5f, 1});
  auto* dexView = dex->AddComponent<MonsterDexScrollView>();
  auto* content = engine.CreateObject("Content", dex);
  StretchRect(*content, {0.5f, 1});
  auto* grid = content->AddComponent<GridLayout>();
  grid->columns = kColumns;
  grid->cellSize = kCardSize;
  grid->spacing = kCardSpacing;
  dexView->contentContainer = content;

  auto* assistant = engine.CreateObject("GoLabAssistant", safeArea);
  PlaceRect(*assistant, {0.5f, 0}, {960, 230}, {0, 130, 0});
  auto* mascot = engine.CreateObject("Mascot", assistant);
  PlaceRect(*mascot, {0, 0.5f}, {180, 216}, {100, 0, 0});
  SpriteImage(*mascot, "mascot-idle");
  auto* next = engine.CreateObject("BtnNext", assistant);
  PlaceRect(*next, {1, 0.5f}, {360, 108}, {-190, 0, 0});
  SpriteImage(*next, "btn-primary");
  auto* icon = engine.CreateObject("Icon", next);
  PlaceRect(*icon, {0.5f, 0.5f}, {80, 80}, {0, 0, 0});
  SpriteImage(*icon, "icon-next");
  assistant->AddComponent<GoLabAssistant>()->btnNext = next->AddComponent<engine::Button>();

  auto& popupCanvas = MakeCanvas(engine, "PopupCanvas");
  popupCanvas.GetComponent<engine::Canvas>()->sortingOrder = 10;
  auto* popupRoot = engine.CreateObject("PopupMain", &popupCanvas);
  StretchRect(*popupRoot);
  auto* dim = engine.CreateObject("Overlay", popupRoot);
  StretchRect(*dim);
  dim->AddComponent<engine::Image>()->color = engine::Color::Clear();
  popupRoot->AddComponent<PopupMain>()->overlay = dim;
}

}  // namespace

engine::SceneBuilder LabScene(engine::Engine& engine, Game& game) {
  const IMonsterAssetConfig& pictures = game.monsterAssetConfig();
  engine.resources().RegisterTemplate(
      MonsterDexSystem::CARD_TEMPLATE,
      [&pictures](engine::SceneObject& root) { BuildMonsterCard(root, pictures); });
  return [](engine::Engine& e) { BuildLabScene(e); };
}

}  // namespace slidelab::scenes
