/*
 * Drives the level book scene with scripted touches and checks which experiment its cards show,
 * what the rows say of each level and where the buttons lead. The fixture starts the scene with a
 * given progress and, if wanted, a folder of replaced assets, then waits until touches reach the
 * cards. Its drags note the card's angle just before the release, because the release decides
 * between a flip and a swing back. The tests then wait for that movement to end before they read
 * the experiment from the entities and the texts from the scene, so that both sides are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/levelbook/game_level_contexts_extension.h"
#include "game/levelbook/views/level_book_view.h"
#include "game/levelbook/views/paper_card_view.h"
#include "scene_scenario.h"

namespace slidelab::scenario {
namespace {

// The order of these three matters: the card paths are built from kBook at start-up, and objects
// like these are initialised from top to bottom within a file.
const std::string kBook = "Canvas/SafeArea/LevelBookView";
const std::string kFront = kBook + "/FrontCard/PaperCard";
const std::string kBack = kBook + "/BackCard/PaperCard";

// Rows are numbered from 1, as in the scene's object names.
std::string CardRow(const std::string& card, int row) {
  return card + "/ContainerRows/Row" + std::to_string(row);
}

class Book : public SceneScenario {
 public:
  // An empty progress stands for a player who has solved nothing. A null folder leaves the shipped
  // levels and texts in place.
  explicit Book(const std::string& progress = "", const LevelFolder* folder = nullptr)
      : SceneScenario(kLevelBookScene, progress, folder) {
    // Until the pop-up overlay has faded out at the start, it takes the touches.
    Play("wait 0.4");
  }

  // Asks the entities rather than the card's labels. If the book entity is gone, the failure is
  // recorded and O2 returned so that the test can go on; as many tests expect O2 anyway, the
  // recorded failure is what tells the two apart.
  ChemicalType Experiment() {
    LevelEntity* book =
        GameLevelContextsExtension::getExperimentBookEntity(contexts().level, engine().log());
    EXPECT_NE(book, nullptr);
    return book ? book->experiment().value : ChemicalType::O2;
  }
  std::string Text(const std::string& path) { return Get<engine::TextLabel>(path).text; }
  // The front card's angle about z in (-180, 180].
  float Angle() { return engine().FindObjectOfType<LevelBookView>()->FrontCardAngle(); }

  // A drag from x0 to x1 in steps of `step` pixels a frame at height y, held for `hold`
  // frames, then released where it stopped.
  void Drag(float x0, float x1, float step, float y = 800, int hold = 0) {
    // The whole gesture up to the release is collected as one script, so no other frames slip in
    // between the moves and change the finger's speed.
    std::string script = Touch("began", x0, y);
    const float dir = x1 > x0 ? 1.0f : -1.0f;
    float x = x0;
    while ((x1 - x) * dir > 0) {
      // The last step is cut short so that the drag stops exactly at x1: from 540 to 100 in steps
      // of 150 the finger goes to 390, 240 and then 100. Multiplying by dir keeps the remaining
      // distance positive both ways.
      x += dir * std::min(step, (x1 - x) * dir);
      script += Touch("moved", x, y);
    }
    // Frames without movement take the speed out of the gesture, so a held drag does not end as a
    // fling.
    for (int i = 0; i < hold; ++i) script += Touch("stationary", x, y);
    Play(script);
    // Read while the finger is still down; after the release the card starts to move by itself.
    angleBeforeRelease = Angle();
    Play(Touch("ended", x, y));
  }
  // Covers 600 pixels in four steps of 150, fast enough to flip the card. It returns right after
  // the release, so a caller has to wait for the flip before it reads the new front card or flings
  // again.
  void Fling(bool left) {
    if (left) {
      // Right of the rows' start buttons, on the card's margin.
      Drag(950, 350, 150);
    } else {
      Drag(180, 780, 150);
    }
  }
  // Belongs to the latest drag; each one overwrites it.
  float angleBeforeRelease = 0;
};

TEST(LevelBook, OpensOnTheFirstExperimentWithAnUnsolvedLevel) {
  // The flag says whether the level was solved in its best number of moves. The mixed values show
  // that a level counts as solved either way when the book looks for its opening page.
  std::initializer_list<std::pair<int, bool>> allOfO2 = {
      {101, true}, {102, false}, {103, true}, {104, true}, {105, false}};
  std::initializer_list<std::pair<int, bool>> allButThird = {
      {101, true}, {102, true}, {104, true}, {105, true}};
  // Forty records, eight chapters of five levels, with the flag alternating. With nothing left
  // unsolved the book opens at its beginning.
  std::vector<std::pair<int, bool>> everything;
  for (int chapter = 1; chapter <= 8; ++chapter) {
    for (int i = 1; i <= 5; ++i) everything.push_back({chapter * 100 + i, i % 2 == 0});
  }
  // Writes the saved progress for a list that is filled in a loop, which an initializer list
  // cannot be. The first record becomes {"move":9,"level":101,"isBestMoved":false}.
  auto text = [](const std::vector<std::pair<int, bool>>& records) {
    std::string t = "{\"value\":[";
    for (std::size_t i = 0; i < records.size(); ++i) {
      t += (i ? "," : "") + std::string("{\"move\":9,\"level\":") +
           std::to_string(records[i].first) +
           ",\"isBestMoved\":" + (records[i].second ? "true" : "false") + "}";
    }
    return t + "]}";
  };
  struct Case {
    const char* what;
    std::string progress;
    ChemicalType expected;
    const char* header;
    const char* name;
  };
  const Case cases[] = {
      {"no progress", "", ChemicalType::O2, "Experiment 1", "Oxygen"},
      {"first experiment solved", Progress(allOfO2), ChemicalType::H2, "Experiment 2", "Hydrogen"},
      {"only 1-3 unsolved", Progress(allButThird), ChemicalType::O2, "Experiment 1", "Oxygen"},
      {"everything solved", text(everything), ChemicalType::O2, "Experiment 1", "Oxygen"},
  };
  for (const Case& c : cases) {
    Book book(c.progress);
    EXPECT_EQ(book.Experiment(), c.expected) << c.what;
    EXPECT_EQ(book.Text(kFront + "/TvExperimentName"), c.header) << c.what;
    EXPECT_EQ(book.Text(kFront + "/TvChemicalName"), c.name) << c.what;
  }
}

TEST(LevelBook, AmmoniaShowsItsOwnNumberAndTheBookGoesOnToOxygen) {
  std::string progress = "{\"value\":[";
  // Solving chapters 1 to 7 leaves the eighth as the first with an unsolved level.
  for (int chapter = 1; chapter <= 7; ++chapter) {
    for (int i = 1; i <= 5; ++i) {
      // The sum is 2 for level 1-1 alone, so every record but the first gets a comma before it.
      progress += (chapter + i > 2 ? "," : "") + std::string("{\"move\":3,\"level\":") +
                  std::to_string(chapter * 100 + i) + ",\"isBestMoved\":true}";
    }
  }
  progress += "]}";
  Book book(progress);
  ASSERT_EQ(book.Experiment(), ChemicalType::NH3);
  // Its value, 10, not its place in the book, 8.
  EXPECT_EQ(book.Text(kFront + "/TvExperimentName"), "Experiment 10");
  EXPECT_EQ(book.Text(kFront + "/TvChemicalName"), "Ammonia");
  // The rows count by the place in the book, 8, while the header above them shows 10.
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(book.Text(CardRow(kFront, row) + "/ExperimentName"), "8-" + std::to_string(row));
  }
  // The back card already holds the experiment that comes next, and after the last one that is the
  // first again.
  EXPECT_EQ(book.Text(kBack + "/TvExperimentName"), "Experiment 1");
  book.Fling(true);
  book.Play("wait 0.4");
  EXPECT_EQ(book.Experiment(), ChemicalType::O2);
  EXPECT_EQ(book.Text(kFront + "/TvChemicalName"), "Oxygen");
}

TEST(LevelBook, RowsShowTheCompletionStateOfTheirLevel) {
  // One level solved within its target, one solved with more moves, and 1-3 with no record at all.
  Book book(Progress({{101, true}, {102, false}}));
  struct Case {
    int row;
    const char* sprite;
    engine::Color color;
    bool star;  // the state reads by shape too: a star only within the target
  };
  const Case cases[] = {
      {1, "row-play-finish", engine::Color::FromRGBA8(255, 233, 0, 255), true},
      {2, "row-play-finish", engine::Color::White(), false},
      {3, "row-play-new", engine::Color::White(), false},
  };
  for (const Case& c : cases) {
    auto& image = book.Get<engine::Image>(CardRow(kFront, c.row) + "/BtnStart");
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->name, c.sprite) << "row " << c.row;
    EXPECT_EQ(image.color, c.color) << "row " << c.row;
    // Looked up as a child of the button, because the mark must be found in rows 2 and 3 too,
    // where it is expected to be inactive.
    engine::SceneObject* star =
        book.Object(CardRow(kFront, c.row) + "/BtnStart").FindChild("BestMark");
    ASSERT_NE(star, nullptr) << "row " << c.row;
    EXPECT_EQ(star->activeSelf(), c.star) << "row " << c.row;
  }
  // Level 1-1's grid holds end cells of one kind: one icon, the others hidden.
  EXPECT_TRUE(book.Object(CardRow(kFront, 1) + "/Monster1").activeSelf());
  EXPECT_EQ(book.engine().FindByPath(CardRow(kFront, 1) + "/Monster3"), nullptr);
}

TEST(LevelBook, ASlowDragTiltsTheCardAndReturnsItUprightSilently) {
  Book book;
  // 700 pixels in 25 steps of 28, then ten frames at rest. That is farther than a fling's 600, so
  // it is the speed and not the distance that keeps the card from flipping.
  book.Drag(950, 250, 28, 800, 10);
  EXPECT_GT(book.angleBeforeRelease, 5) << "a drag to the left turns the card anticlockwise";
  book.Play("wait 0.35");
  EXPECT_NEAR(book.Angle(), 0, 1e-3);
  EXPECT_EQ(book.SoundCount("swipe-sfx"), 0);
  EXPECT_EQ(book.Experiment(), ChemicalType::O2);
}

TEST(LevelBook, AQuickFlingEitherWayFlipsForwardWithOneSound) {
  Book book;
  book.Fling(true);
  EXPECT_GT(book.angleBeforeRelease, 2);
  // The sound belongs to the release, so it is counted before the flip has ended.
  EXPECT_EQ(book.SoundCount("swipe-sfx"), 1);
  book.Play("wait 0.35");
  EXPECT_EQ(book.Experiment(), ChemicalType::H2);
  EXPECT_NEAR(book.Angle(), 0, 1e-3);
  EXPECT_EQ(book.Text(kFront + "/TvChemicalName"), "Hydrogen");
  EXPECT_EQ(book.Text(kBack + "/TvChemicalName"), "Carbon monoxide");

  // A fling to the right does not turn back to Oxygen: from Hydrogen it goes on to Carbon
  // monoxide, the one the back card showed.
  book.Fling(false);
  EXPECT_LT(book.angleBeforeRelease, -2) << "a drag to the right turns the card clockwise";
  // The count runs from the start of the scene, hence two after the second fling.
  EXPECT_EQ(book.SoundCount("swipe-sfx"), 2);
  book.Play("wait 0.35");
  EXPECT_EQ(book.Experiment(), ChemicalType::CO);
}

TEST(LevelBook, ATouchThatBeginsOnAButtonNeverTiltsTheCard) {
  Book book;
  const engine::Vec2 start = book.ScreenCenter(CardRow(kFront, 2) + "/BtnStart");
  // The same step and distance as a fling, so only the place where the touch began can keep the
  // card still.
  book.Drag(start.x, start.x - 600, 150, start.y);
  book.Play("wait 0.35");
  EXPECT_EQ(book.angleBeforeRelease, 0);
  EXPECT_EQ(book.SoundCount("swipe-sfx"), 0);
  EXPECT_EQ(book.Experiment(), ChemicalType::O2);
  EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::LEVEL) << "no click either";
  // The release cleared the hover, so the next drag works.
  book.Fling(true);
  book.Play("wait 0.35");
  EXPECT_EQ(book.Experiment(), ChemicalType::H2);
}

TEST(LevelBook, ATouchThatBeginsOnTheSettingsOrBackButtonNeverMovesTheCard) {
  const std::string settings = "Canvas/SafeArea/GameLevelUiView/BtnSetting";
  const std::string back = "Canvas/SafeArea/GameLevelUiView/BtnBack";
  // True if one of the pop-up entities is the settings window; other pop-ups, and entities without
  // a window, do not count.
  auto settingsOpen = [](Book& book) {
    for (PopupEntity* e : book.contexts().popup.GetEntities()) {
      if (e->hasPopupWindow() && e->popupWindow().value == PopupWindowComponent::Window::SETTINGS) {
        return true;
      }
    }
    return false;
  };
  // Each button gets a fresh book, since the plain press at the end opens a window or leaves the
  // scene.
  for (const std::string& button : {settings, back}) {
    Book book;
    // Down from the button onto the card, then a quick fling across it.
    const engine::Vec2 at = book.ScreenCenter(button);
    const engine::Vec2 card = book.ScreenCenter(kFront);
    std::string script = Touch("began", at.x, at.y) + Touch("moved", at.x, card.y);
    // Runs towards the card's side of the screen. The moves lie at 0, 150, 300 and 450 pixels from
    // the button; 600 ends the loop and is where the release below takes place.
    for (float x = at.x; std::fabs(x - at.x) < 600; x += at.x < card.x ? 150 : -150) {
      script += Touch("moved", x, card.y);
    }
    book.Play(script);
    // Checked with the finger still down, when a drag that had taken hold would show as a tilt.
    EXPECT_EQ(book.Angle(), 0) << button;
    book.Play(Touch("ended", at.x < card.x ? at.x + 600 : at.x - 600, card.y) + "wait 0.35");
    EXPECT_EQ(book.SoundCount("swipe-sfx"), 0) << button;
    EXPECT_EQ(book.Experiment(), ChemicalType::O2) << button;
    EXPECT_FALSE(settingsOpen(book)) << "released away from " << button;
    EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::LEVEL) << button;

    // A plain press of the same button still does its work.
    book.Play(Touch("began", at.x, at.y) + Touch("ended", at.x, at.y) + "frames 2");
    if (button == settings) {
      EXPECT_TRUE(settingsOpen(book));
    } else {
      EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::MENU);
    }
  }
}

TEST(LevelBook, ATouchOutsideTheBookIsIgnored) {
  Book book;
  // Quick enough for a fling, but at height 100 instead of the usual 800, which is off the cards.
  book.Drag(540, 100, 150, 100);
  book.Play("wait 0.35");
  EXPECT_EQ(book.angleBeforeRelease, 0);
  EXPECT_EQ(book.Experiment(), ChemicalType::O2);
}

TEST(LevelBook, ARowStartsExactlyTheLevelItShowsAfterSeveralFlips) {
  Book book;
  // Left, right, left: each fling goes one experiment forward, from O2 by H2 and CO to N2, the
  // fourth in the book. Its fourth row is therefore 4-4.
  for (int i = 0; i < 3; ++i) {
    book.Fling(i % 2 == 0);
    book.Play("wait 0.35");
  }
  ASSERT_EQ(book.Experiment(), ChemicalType::N2);
  const std::string button = CardRow(kFront, 4) + "/BtnStart";
  EXPECT_EQ(book.Text(CardRow(kFront, 4) + "/ExperimentName"), "4-4");
  const engine::Vec2 at = book.ScreenCenter(button);
  book.Play(Touch("began", at.x, at.y) + Touch("ended", at.x, at.y));
  EXPECT_EQ(book.SoundCount("click-sfx"), 1);
  // The level is already chosen here, before the scene changes; the frames below let the board
  // scene take over.
  EXPECT_EQ(book.contexts().game.levelEntity()->level().value, GameLevel::LEVEL_4_4);
  book.Play("frames 3");
  EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::GAME);
  EXPECT_EQ(book.contexts().game.boardEntity()->level().value, GameLevel::LEVEL_4_4);
  EXPECT_EQ(book.contexts().level.count(), 0) << "the book's entities go with the scene";
}

TEST(LevelBook, TheBackButtonLeadsToTheMenuAndSettingsOpenTheSettingsWindow) {
  Book book;
  book.Play("click Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 1");
  bool settings = false;
  for (PopupEntity* e : book.contexts().popup.GetEntities()) {
    settings = settings || (e->hasPopupWindow() &&
                            e->popupWindow().value == PopupWindowComponent::Window::SETTINGS);
  }
  EXPECT_TRUE(settings);
  // The open window's overlay takes the drag: the card underneath stays.
  book.Play("wait 0.4");
  book.Fling(true);
  book.Play("wait 0.35");
  EXPECT_EQ(book.Experiment(), ChemicalType::O2);
  book.Play("click Canvas/SafeArea/GameLevelUiView/BtnBack\nframes 2");
  EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::MENU);
}

TEST(LevelBook, ALevelWithoutElementsFailsItsRowAndTheSceneGoesOn) {
  LevelFolder folder;
  // The grid has no negative cell, and so no end cell to take an element from.
  folder.Write("Setup/103", Grid({{5, Row({{2, 4}})}}));
  Book book("", &folder);
  EXPECT_TRUE(book.Logged(engine::LogLevel::Error, "Out of index exception"));
  // Rows are filled from the top, so the second already has its text when the third one fails.
  EXPECT_EQ(book.Text(CardRow(kFront, 2) + "/ExperimentName"), "1-2");
  // The refresh stopped at that row; the scene still takes touches.
  book.Fling(true);
  book.Play("wait 0.35");
  EXPECT_EQ(book.Experiment(), ChemicalType::H2);
}

TEST(LevelBook, ElementsAreTheEndCellKindsInElementOrder) {
  LevelFolder folder;
  // The negative cells are the end cells. The two of -3 count as one kind and the 4 adds none,
  // which leaves two kinds and two icons.
  folder.Write("Setup/101", Grid({{5, Row({{1, -3}, {2, 4}, {6, -1}, {7, -3}})}}));
  Book book("", &folder);
  for (LevelEntity* e : book.contexts().level.GetEntities()) {
    if (!e->hasGameLevelElement() || e->gameLevelElement().value != GameLevel::LEVEL_1_1) continue;
    EXPECT_EQ(e->gameLevelElement().elementTypes,
              (std::vector<ElementType>{ElementType::C, ElementType::N}));
  }
  EXPECT_TRUE(book.Object(CardRow(kFront, 1) + "/Monster2").activeSelf());
}

TEST(LevelBook, AMissingTextIsReportedOnceAndShownAsItsKey) {
  LevelFolder folder;
  // Only these two phrases exist, so the description under the name has none.
  folder.Write("text/en",
               "{\"level/experiment\": \"Experiment\", \"chemical/oxygen\": \"Oxygen\"}");
  Book book("", &folder);
  EXPECT_EQ(book.Text(kFront + "/TvChemicalShortDescription"), "chemical/oxygen/description");
  // Eight flips go once round the book, back to Oxygen. Its description is needed again then, yet
  // the log must still hold a single entry for it.
  for (int i = 0; i < 8; ++i) {
    book.Fling(true);
    book.Play("wait 0.35");
  }
  ASSERT_EQ(book.Experiment(), ChemicalType::O2);
  EXPECT_EQ(book.LogCount("Missing text: chemical/oxygen/description"), 1);
}

TEST(LevelBook, WithoutTheBookEntityARefreshWarnsAndDoesNothing) {
  Book book;
  LevelEntity* entity = GameLevelContextsExtension::getExperimentBookEntity(book.contexts().level,
                                                                            book.engine().log());
  ASSERT_NE(entity, nullptr);
  // With a Rotation added, the lookup no longer takes this entity for the book, though it still
  // exists.
  entity->AddRotation(Float2{});
  // Any Experiment replaced asks for a refresh.
  for (LevelEntity* e : book.contexts().level.GetEntities()) {
    if (e->hasGameLevelElement()) e->ReplaceExperiment(ChemicalType::H2);
  }
  book.Play("frames 1");
  EXPECT_TRUE(book.Logged(engine::LogLevel::Warning,
                          "Level entity with experiment book couldn't be found"));
  // The front card keeps its old text even though the experiments have been changed to H2.
  EXPECT_EQ(book.Text(kFront + "/TvChemicalName"), "Oxygen");
  EXPECT_EQ(book.contexts().scene.scene().sceneType, SceneType::LEVEL);
}

}  // namespace
}  // namespace slidelab::scenario

namespace slidelab::scenario {
namespace {

TEST(LevelBook, ComingBackAfterAWinShowsTheLevelSolved) {
  Book book;
  const std::string start = CardRow(kFront, 1) + "/BtnStart";
  // Makes sure the row starts out unsolved, otherwise the sprite at the end would prove nothing.
  ASSERT_EQ(book.Get<engine::Image>(start).sprite->name, "row-play-new");
  book.Play("click " + start + "\nframes 5");
  ASSERT_EQ(book.contexts().scene.scene().sceneType, SceneType::GAME);
  // The shipped 1-1 in its target of two moves, then back by the pause window and the menu.
  book.Play(
      "swipe 5 6 left\nswipe 3 11 down\nframes 40\n"
      "click Canvas/SafeArea/GameUiView/BtnPause\nframes 30\n"
      "click PopupCanvas/PopupMain/PopupPause/Panel/BtnMenu\nframes 5\n"
      "click Canvas/SafeArea/UiView/BtnPlay\nframes 5");
  ASSERT_EQ(book.contexts().scene.scene().sceneType, SceneType::LEVEL);
  // Fetched anew by its path, because the book has been left and opened again since the first
  // look.
  auto& image = book.Get<engine::Image>(start);
  EXPECT_EQ(image.sprite->name, "row-play-finish");
  // This colour marks a solution within the target, as the two swipes were.
  EXPECT_EQ(image.color, engine::Color::FromRGBA8(255, 233, 0, 255));
  EXPECT_EQ(book.Get<engine::Image>(CardRow(kFront, 2) + "/BtnStart").sprite->name, "row-play-new");
}

}  // namespace
}  // namespace slidelab::scenario
