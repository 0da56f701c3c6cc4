// The monster lab: the controller, the dex of twenty cards, the assistant with its next
// button, the back and tips buttons, and the pop-up root; and the card template.

#include "engine/ui.h"
#include "game/controllers/go_lab_controller.h"
#include "game/game.h"
#include "game/lab/monster_dex_system.h"
#include "game/lab/views/go_lab_assistant.h"
#include "game/lab/views/go_lab_ui_view.h"
#include "game/lab/views/monster_card_view.h"
#include "game/lab/views/monster_dex_scroll_view.h"
#include "game/presentation/wide_layout.h"
#include "game/scenes/layout_pieces.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

// At the card sprite's aspect, 300 x 380; four to a row, five rows.
constexpr engine::Vec2 kCardSize{216, 274};
constexpr engine::Vec2 kCardSpacing{16, 14};
constexpr int kColumns = 4;
constexpr int kRows = 5;
// On a wide screen: ten cards to a row, the rows' share of the safe area's width, the
// buttons' centres from its top corners and the assistant's middle from its bottom.
constexpr int kWideColumns = 10;
constexpr float kWideDexShare = 0.95f;
constexpr float kWideCornerInset = 110;
constexpr float kWideAssistantY = 130;
// A little under body size, so that "H2SO4" fits a card.
constexpr LabelStyle kCardLabel{kBodySize * 0.8f, palette::kTextOnLight, true};

void BuildMonsterCard(engine::SceneObject& root, const IMonsterAssetConfig& pictures) {
  auto& engine = root.engine();
  PlaceRect(root, {0.5f, 1}, kCardSize, {0, 0, 0});
  SpriteImage(root, "monster-card");
  auto* view = root.AddComponent<MonsterCardView>();
  view->monsterAssetConfig = &pictures;
  view->button = root.AddComponent<engine::Button>();

  auto* chemical = engine.CreateObject("Chemical", &root);
  PlaceRect(*chemical, {0.5f, 0.5f}, {150, 150}, {0, 8, 0});
  view->chemical = &SpriteImage(*chemical, "monster-unknown");

  // The lock veils the picture only: drawn before the labels, it leaves them readable.
  auto* locker = engine.CreateObject("Locker", &root);
  StretchRect(*locker);
  SpriteImage(*locker, "monster-lock");
  view->locker = locker;

  auto* number = engine.CreateObject("MonsterDexNumber", &root);
  PlaceRect(*number, {0, 1}, {90, 60}, {55, -38, 0});
  view->monsterDexNumber = &Label(*number, kCardLabel);

  auto* name = engine.CreateObject("MonsterName", &root);
  PlaceRect(*name, {0.5f, 0}, {200, 60}, {0, 38, 0});
  view->monsterName = &Label(*name, kCardLabel);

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
  engine.CreateObject("GoLabController")->AddComponent<GoLabControllerBehaviour>();

  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& safeArea = SafeArea(canvas);

  auto& ui = MakeStretched(safeArea, "GoLabUiView");
  auto* uiView = ui.AddComponent<GoLabUiView>();
  uiView->btnBack = &MakeRoundButton(ui, "BtnBack", {-430, 850, 0}, "icon-back");
  // The tips shop, as the lab's settings-style button opens it.
  uiView->btnSetting = &MakeRoundButton(ui, "BtnSetting", {430, 850, 0}, "icon-tips");

  const engine::Vec2 dexSize{kColumns * kCardSize.x + (kColumns - 1) * kCardSpacing.x,
                             kRows * kCardSize.y + (kRows - 1) * kCardSpacing.y};
  auto* dex = engine.CreateObject("MonsterDexScrollView", &safeArea);
  // Under the buttons, which sit at a fixed height above the middle, on screens of every
  // shape: anchored to the top, a tall phone would slide the cards up over them.
  PlaceRect(*dex, {0.5f, 0.5f}, dexSize, {0, 745, 0}, {0.5f, 1});
  auto* dexView = dex->AddComponent<MonsterDexScrollView>();
  auto* content = engine.CreateObject("Content", dex);
  StretchRect(*content, {0.5f, 1});
  auto* grid = content->AddComponent<GridLayout>();
  grid->columns = kColumns;
  grid->cellSize = kCardSize;
  grid->spacing = kCardSpacing;
  dexView->contentContainer = content;

  auto& assistant = MakeRect(safeArea, "GoLabAssistant", {0, -815, 0}, {960, 240});
  MakeMascot(assistant, {-330, 0, 0}).localScale = {0.6f, 0.6f, 1};
  assistant.AddComponent<GoLabAssistant>()->btnNext =
      &MakeButton(engine, assistant, "BtnNext", {180, 0, 0}, "Next");

  // On a wide screen the cards lie in two long rows across the width, the buttons in the
  // top corners and the assistant below.
  auto* wide = canvas.AddComponent<WideLayout>();
  wide->Place(uiView->btnBack->gameObject(), {0, 1}, {kWideCornerInset, -kWideCornerInset, 0});
  wide->Place(uiView->btnSetting->gameObject(), {1, 1}, {-kWideCornerInset, -kWideCornerInset, 0});
  const float wideRows = (kColumns * kRows + kWideColumns - 1) / kWideColumns;
  wide->PlaceFilling(*dex, {0.5f, 0.5f}, {0, 0, 0}, WideLayout::Fill::Width, kWideDexShare,
                     engine::Vec2{kWideColumns * kCardSize.x + (kWideColumns - 1) * kCardSpacing.x,
                                  wideRows * kCardSize.y + (wideRows - 1) * kCardSpacing.y},
                     engine::Vec2{0.5f, 0.5f});
  wide->Place(assistant, {0.5f, 0}, {0, kWideAssistantY, 0});
  wide->onShape = [grid](bool isWide) { grid->columns = isWide ? kWideColumns : kColumns; };

  MakePopupRoot(engine);
  MakeBackHandler(engine);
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
