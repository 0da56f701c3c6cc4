// The level book: the controller, the book of paper cards between the back and settings
// buttons, and the pop-up root; and the card template with its five rows.

#include <string>

#include "engine/ui.h"
#include "game/controllers/game_level_controller.h"
#include "game/game.h"
#include "game/levelbook/views/game_level_ui_view.h"
#include "game/levelbook/views/level_book_view.h"
#include "game/levelbook/views/level_card_row_view.h"
#include "game/levelbook/views/paper_card_view.h"
#include "game/presentation/wide_layout.h"
#include "game/scenes/layout_pieces.h"
#include "game/scenes/scenes.h"
#include "game/services/stomt_manager.h"

namespace slidelab::scenes {
namespace {

// The card and its rows at the sprites' aspect: paper 900 x 1300, rows 820 x 180.
constexpr engine::Vec2 kCardSize{860, 1242};
constexpr engine::Vec2 kRowSize{760, 166};
constexpr float kRowSpacing = 8;
constexpr int kRows = 5;
// Below the header, which keeps clear of the binder holes at the top of the paper.
constexpr float kRowsTop = -350;
// Sized so that the longest chemical's name stays on one line and its description on two.
constexpr float kExperimentSize = 40;
constexpr float kChemicalNameSize = 56;
constexpr float kDescriptionSize = 40;
// On a wide screen: the card's share of the safe area's height, and the buttons' centres
// from its corners.
constexpr float kWideCardShare = 0.96f;
constexpr float kWideCornerInset = 110;

engine::Image& RowIcon(engine::SceneObject& row, const char* name, float x) {
  auto* icon = row.engine().CreateObject(name, &row);
  PlaceRect(*icon, {0, 0.5f}, {104, 104}, {x, 0, 0});
  return *icon->AddComponent<engine::Image>();
}

void BuildRow(engine::SceneObject& container, int index, const IElementAssetConfig& elements) {
  auto& engine = container.engine();
  auto* row = engine.CreateObject("Row" + std::to_string(index + 1), &container);
  PlaceRect(*row, {0.5f, 1}, kRowSize,
            {0, -static_cast<float>(index) * (kRowSize.y + kRowSpacing), 0}, {0.5f, 1});
  SpriteImage(*row, "level-row");
  auto* view = row->AddComponent<LevelCardRowView>();
  view->monsterAssetConfig = &elements;

  auto* name = engine.CreateObject("ExperimentName", row);
  PlaceRect(*name, {0, 0.5f}, {150, 100}, {105, 0, 0});
  view->experimentName = &Label(*name, LabelStyle{kLabelSize, palette::kTextOnLight, true});

  view->monster1 = &RowIcon(*row, "Monster1", 250);
  view->monster2 = &RowIcon(*row, "Monster2", 366);
  view->monster3 = &RowIcon(*row, "Monster3", 482);

  auto* start = engine.CreateObject("BtnStart", row);
  // A finger's 44 points on the smallest phone and on a landscape one.
  PlaceRect(*start, {1, 0.5f}, {154, 154}, {-95, 0, 0});
  view->spriteNewPlay = SpriteImage(*start, "row-play-new").sprite;
  view->spriteFinishPlay = FindSprite(engine, "row-play-finish");
  view->btnStart = start->AddComponent<engine::Button>();
  // A star on the button of a level solved within its target, where a solved level has its
  // tick: the state reads by shape, not by the row's tint alone.
  auto* best = engine.CreateObject("BestMark", start);
  PlaceRect(*best, {1, 1}, {64, 64}, {-22, -20, 0});
  SpriteImage(*best, "row-best-mark");
  best->SetActive(false);
  view->bestMark = best;
}

void BuildCard(engine::SceneObject& root, const IElementAssetConfig& elements) {
  auto& engine = root.engine();
  // The card hangs from the top of the book, its pivot where the book puts it.
  PlaceRect(root, {0.5f, 1}, kCardSize, {0, 0, 0},
            {0.5f, 1 + LevelBookView::CARD_POSITION_Y / kCardSize.y});
  auto* view = root.AddComponent<PaperCardView>();

  // The visual card turns about its bottom edge, like a card flicked off a pile.
  auto* card = engine.CreateObject("PaperCard", &root);
  StretchRect(*card, {0.5f, 0});
  SpriteImage(*card, "paper-card");
  view->mainObj = card;

  // The header lies between the binder holes and the first ruled line of the paper.
  auto* experiment = engine.CreateObject("TvExperimentName", card);
  PlaceRect(*experiment, {0.5f, 1}, {760, 56}, {0, -92, 0});
  view->tvExperimentName =
      &Label(*experiment, LabelStyle{kExperimentSize, palette::kTextOnLight, true});
  auto* chemical = engine.CreateObject("TvChemicalName", card);
  PlaceRect(*chemical, {0.5f, 1}, {760, 76}, {0, -160, 0});
  view->tvChemicalName =
      &Label(*chemical, LabelStyle{kChemicalNameSize, palette::kTextOnLight, true});
  auto* description = engine.CreateObject("TvChemicalShortDescription", card);
  PlaceRect(*description, {0.5f, 1}, {760, 104}, {0, -252, 0});
  view->tvChemicalShortDescription =
      &Label(*description, LabelStyle{kDescriptionSize, palette::kTextOnLight, false});

  auto* rows = engine.CreateObject("ContainerRows", card);
  PlaceRect(*rows, {0.5f, 1}, {kRowSize.x, kRows * kRowSize.y + (kRows - 1) * kRowSpacing},
            {0, kRowsTop, 0}, {0.5f, 1});
  view->containerRows = rows;
  for (int i = 0; i < kRows; ++i) BuildRow(*rows, i, elements);

  auto* overlay = engine.CreateObject("CardOverlay", card);
  StretchRect(*overlay);
  view->cardOverlay = &SpriteImage(*overlay, "paper-card-overlay");
  // Clear until a scene asks for the veil.
  view->cardOverlay->color = engine::Color::Clear();
}

void BuildLevelBookScene(engine::Engine& engine, Game& game) {
  MakeCamera(engine);

  auto* controller = engine.CreateObject("GameLevelController");
  controller->AddComponent<GameLevelControllerBehavior>()->levelConfig = &game.levelConfig();

  auto& canvas = MakeCanvas(engine, "Canvas");
  MakeBackground(canvas, "bg-lab");
  auto& safeArea = SafeArea(canvas);

  auto& ui = MakeStretched(safeArea, "GameLevelUiView");
  auto* uiView = ui.AddComponent<GameLevelUiView>();
  uiView->btnBack = &MakeRoundButton(ui, "BtnBack", {-430, 850, 0}, "icon-back");
  uiView->btnSetting = &MakeRoundButton(ui, "BtnSetting", {430, 850, 0}, "icon-settings");

  auto* book = engine.CreateObject("LevelBookView", &safeArea);
  PlaceRect(*book, {0.5f, 0.5f}, kCardSize, {0, -70, 0});
  book->AddComponent<LevelBookView>();

  // On a wide screen the card takes the height in the middle, the buttons the top corners.
  auto* wide = canvas.AddComponent<WideLayout>();
  wide->PlaceFilling(*book, {0.5f, 0.5f}, {0, 0, 0}, WideLayout::Fill::Height, kWideCardShare);
  wide->Place(uiView->btnBack->gameObject(), {0, 1}, {kWideCornerInset, -kWideCornerInset, 0});
  wide->Place(uiView->btnSetting->gameObject(), {1, 1}, {-kWideCornerInset, -kWideCornerInset, 0});

  // The feedback widget that the settings window opens.
  StomtManager::AddToScene(engine);
  MakePopupRoot(engine);
  MakeBackHandler(engine);
  MakeKeyboard(engine);
}

}  // namespace

engine::SceneBuilder LevelBookScene(engine::Engine& engine, Game& game) {
  const IElementAssetConfig& elements = game.elementAssetConfig();
  engine.resources().RegisterTemplate(
      LevelBookView::CARD_TEMPLATE,
      [&elements](engine::SceneObject& root) { BuildCard(root, elements); });
  return [&game](engine::Engine& e) { BuildLevelBookScene(e, game); };
}

}  // namespace slidelab::scenes
