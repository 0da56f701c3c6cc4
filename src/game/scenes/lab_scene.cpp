// The monster lab: the controller, the dex of twenty cards, the assistant with its next
// button, the back and tips buttons, and the pop-up root; and the card template.

#include <algorithm>

#include "engine/engine.h"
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

// At the card sprite's aspect, 300 x 380; four to a row across the width, five rows.
constexpr engine::Vec2 kCardSize{248, 314};
constexpr engine::Vec2 kCardSpacing{10, 10};
constexpr int kColumns = 4;
constexpr int kRows = 5;
// Upright, the dex stands in the middle of the band between the buttons at the safe
// area's top and the assistant at its bottom, shrunk where the band is lower than it.
constexpr float kTopBand = 215;
constexpr float kBottomBand = 265;
constexpr float kCornerY = 110;
constexpr float kAssistantY = 145;
// On a wide screen: ten cards to a row, the rows' share of the safe area's width, the
// buttons' centres from its top corners and the assistant's middle from its bottom.
constexpr int kWideColumns = 10;
constexpr float kWideDexShare = 0.95f;
constexpr float kWideCornerInset = 110;
constexpr float kWideAssistantY = 130;
// Body size on the tallest phones once the dex is fitted to the band (which shrinks it
// the least there). The name is not bold, so that "H3NO4" fits the card's width.
constexpr LabelStyle kCardNumber{62, palette::kTextOnLight, true};
constexpr LabelStyle kCardName{62, palette::kTextOnLight, false};

void BuildMonsterCard(engine::SceneObject& root, const IMonsterAssetConfig& pictures) {
  auto& engine = root.engine();
  PlaceRect(root, {0.5f, 1}, kCardSize, {0, 0, 0});
  SpriteImage(root, "monster-card");
  auto* view = root.AddComponent<MonsterCardView>();
  view->monsterAssetConfig = &pictures;
  view->button = root.AddComponent<engine::Button>();

  auto* chemical = engine.CreateObject("Chemical", &root);
  PlaceRect(*chemical, {0.5f, 0.5f}, {170, 170}, {0, 10, 0});
  view->chemical = &SpriteImage(*chemical, "monster-unknown");

  // The lock veils the picture only: drawn before the labels, it leaves them readable.
  auto* locker = engine.CreateObject("Locker", &root);
  StretchRect(*locker);
  SpriteImage(*locker, "monster-lock");
  view->locker = locker;

  auto* number = engine.CreateObject("MonsterDexNumber", &root);
  PlaceRect(*number, {0, 1}, {100, 76}, {60, -44, 0});
  view->monsterDexNumber = &Label(*number, kCardNumber);

  auto* name = engine.CreateObject("MonsterName", &root);
  PlaceRect(*name, {0.5f, 0}, {236, 76}, {0, 44, 0});
  view->monsterName = &Label(*name, kCardName);

  auto* frame = engine.CreateObject("Frame", &root);
  StretchRect(*frame);
  SpriteImage(*frame, "monster-frame");
  view->frame = frame;

  auto* remark = engine.CreateObject("Remark", &root);
  PlaceRect(*remark, {1, 1}, {56, 56}, {-36, -36, 0});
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
  // From the top, so that a taller phone gives its extra height to the dex.
  for (engine::SceneObject* button :
       {&uiView->btnBack->gameObject(), &uiView->btnSetting->gameObject()}) {
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    button->localPosition.y = -kCornerY;
  }

  const engine::Vec2 dexSize{kColumns * kCardSize.x + (kColumns - 1) * kCardSpacing.x,
                             kRows * kCardSize.y + (kRows - 1) * kCardSpacing.y};
  auto* dex = engine.CreateObject("MonsterDexScrollView", &safeArea);
  PlaceRect(*dex, {0.5f, 1}, dexSize, {0, -kTopBand, 0}, {0.5f, 1});
  auto* dexView = dex->AddComponent<MonsterDexScrollView>();
  auto* content = engine.CreateObject("Content", dex);
  StretchRect(*content, {0.5f, 1});
  auto* grid = content->AddComponent<GridLayout>();
  grid->columns = kColumns;
  grid->cellSize = kCardSize;
  grid->spacing = kCardSpacing;
  dexView->contentContainer = content;

  auto& assistant = MakeRect(safeArea, "GoLabAssistant", {0, kAssistantY, 0}, {960, 240});
  assistant.GetComponent<engine::RectTransform>()->anchorMin =
      assistant.GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0};
  MakeMascot(assistant, {-330, 0, 0}).localScale = {0.6f, 0.6f, 1};
  assistant.AddComponent<GoLabAssistant>()->btnNext =
      &MakeButton(engine, assistant, "BtnNext", {180, 0, 0}, Phrase(engine, "lab/next"));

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
  wide->onShape = [grid, dex, dexSize, &canvas](bool isWide) {
    grid->columns = isWide ? kWideColumns : kColumns;
    if (isWide) return;
    const auto* scaled = canvas.GetComponent<engine::Canvas>();
    const float unit = scaled && scaled->scaleFactor() > 0 ? scaled->scaleFactor() : 1;
    const engine::Rect safe = dex->engine().screen().safeArea();
    if (safe.width <= 0 || safe.height <= 0) return;
    const float band = safe.height / unit - kTopBand - kBottomBand;
    const float scale = std::min({1.0f, band / dexSize.y, safe.width / unit / dexSize.x});
    dex->localScale = {scale, scale, 1};
    dex->localPosition.y = -kTopBand - std::max(0.0f, band - dexSize.y * scale) / 2;
  };

  MakePopupRoot(engine);
  MakeBackHandler(engine);
  MakeKeyboard(engine);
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
