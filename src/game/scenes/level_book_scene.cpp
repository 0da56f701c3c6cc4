// The level book: the controller, the book of paper cards between the back and settings
// buttons, and the pop-up root; and the card template with its five rows.

#include <string>

#include "engine/rounded_rect.h"
#include "engine/ui.h"
#include "game/controllers/game_level_controller.h"
#include "game/game.h"
#include "game/levelbook/views/game_level_ui_view.h"
#include "game/levelbook/views/level_book_view.h"
#include "game/levelbook/views/level_card_row_view.h"
#include "game/levelbook/views/paper_card_layout.h"
#include "game/levelbook/views/paper_card_view.h"
#include "game/presentation/wide_layout.h"
#include "game/scenes/layout_pieces.h"
#include "game/scenes/scenes.h"
#include "game/services/stomt_manager.h"

namespace slidelab::scenes {
namespace {

// The card until its view gives it the book's size, which is this on a 16:9 screen; the
// view lays the header and the rows out for the screen.
constexpr engine::Vec2 kCardSize{860, 1580};
// The book's top this far over the screen's middle, its bottom this far over the safe
// area's bottom.
constexpr float kBookTop = 740;
constexpr float kBookFoot = 120;
constexpr float kBookReach = kBookTop - kBookFoot;
// On a wide screen, where the card stands its header beside the rows.
constexpr engine::Vec2 kWideCardSize{1600, 1242};
constexpr engine::Color kPaper = engine::Color::FromRGBA8(0xFB, 0xF8, 0xF1);
constexpr engine::Color kPaperEdge = engine::Color::FromRGBA8(0xD8, 0xCC, 0xB2);
constexpr float kPaperRadius = 34;
constexpr float kPaperLip = 14;
constexpr engine::Vec2 kRowSize{kPaperRowWidth, 166};
constexpr float kRowSpacing = 8;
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
  // Drawn, not a picture, so that its corners stay round at the card's every shape.
  auto* paper = card->AddComponent<engine::RoundedRect>();
  paper->color = kPaper;
  paper->radius = kPaperRadius;
  paper->shadeDepth = kPaperLip;
  paper->shadeColor = kPaperEdge;
  view->mainObj = card;
  auto* holes = engine.CreateObject("BinderHoles", card);
  PlaceRect(*holes, {0.5f, 1}, {344, 48}, {0, -10, 0}, {0.5f, 1});
  SpriteImage(*holes, "paper-card-holes");

  // Under the header's texts; the view starts it below them.
  auto* lines = engine.CreateObject("PaperLines", card);
  StretchRect(*lines);
  SpriteImage(*lines, "paper-card-lines");
  view->paperLines = lines;

  auto header = [&](const char* name, bool bold) -> engine::TextLabel& {
    auto* text = engine.CreateObject(name, card);
    PlaceRect(*text, {0.5f, 1}, {kCardSize.x - 80, 100}, {0, -kPaperTextTop, 0}, {0.5f, 1});
    return Label(*text, LabelStyle{kBodySize, palette::kTextOnLight, bold});
  };
  view->tvExperimentName = &header("TvExperimentName", true);
  view->tvChemicalName = &header("TvChemicalName", true);
  view->tvChemicalShortDescription = &header("TvChemicalShortDescription", false);

  auto* rows = engine.CreateObject("ContainerRows", card);
  PlaceRect(*rows, {0.5f, 1},
            {kRowSize.x, kPaperCardRows * kRowSize.y + (kPaperCardRows - 1) * kRowSpacing},
            {0, -kPaperTextTop, 0}, {0.5f, 1});
  view->containerRows = rows;
  for (int i = 0; i < kPaperCardRows; ++i) BuildRow(*rows, i, elements);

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
  // Its top under the buttons, which stand from the middle; its bottom above the screen's,
  // so that on a taller phone the card grows.
  auto& bookRect =
      PlaceRect(*book, {0.5f, 0}, {kCardSize.x, kBookReach}, {0, kBookFoot, 0}, {0.5f, 0});
  bookRect.anchorMax = {0.5f, 0.5f};
  book->AddComponent<LevelBookView>();

  // On a wide screen the card takes the height in the middle, the buttons the top corners.
  auto* wide = canvas.AddComponent<WideLayout>();
  wide->PlaceFilling(*book, {0.5f, 0.5f}, {0, 0, 0}, WideLayout::Fill::Height, kWideCardShare,
                     kWideCardSize, engine::Vec2{0.5f, 0.5f});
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
