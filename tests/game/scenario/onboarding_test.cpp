/*
 * Plays real levels headless and checks the onboarding guide: which step is shown after a slide,
 * what the frame draws, where it lies on screens of many shapes, and when the guide comes and
 * goes. The tests build a BoardScenario on an empty LevelFolder, run script text through Play,
 * then read the live scene again through Guides and ShownStep. The drawing helpers match items of
 * the frame's draw list to the steps' labels by object id, so they need at least one played frame.
 * PixelBox and BoxOf bring interface rectangles and pieces to one pixel space, where overlaps can
 * be tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/board/game_ui_view.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/text_view_score_step.h"
#include "game/frame/views/view.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab::scenario {
namespace {

// Ends in a slash so that a button's name can be appended to make the full click path.
constexpr const char* kResult = "PopupCanvas/PopupMain/PopupResult/Panel/";

// The guides alive in the scene (a destroyed one is already gone for the search).
std::vector<TipsGuideStepView*> Guides(BoardScenario& board) {
  // The vector holds plain pointers into the scene, so they are good only while the guide lives.
  // After a reset or a level change, search again.
  return board.game().engine().FindObjectsOfType<TipsGuideStepView>(true);
}

// The index of the one step shown by the one guide; -1 for none shown, -2 for several steps
// shown, -3 for no guide or more than one.
int ShownStep(BoardScenario& board) {
  // The three failure values are negative, so no real step index can equal them, and a test that
  // expects a step also proves that exactly one guide exists.
  const auto guides = Guides(board);
  if (guides.size() != 1) return -3;
  int shown = -1;
  const auto& steps = guides.front()->steps;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (!steps[static_cast<std::size_t>(i)]->activeSelf()) continue;
    // Once -2 is set it stays, because only -1 is replaced by an index. With steps 0, 1 and 2 all
    // active, the value goes -1, 0, -2, -2.
    shown = shown == -1 ? i : -2;
  }
  return shown;
}

// shownAfter is the step index expected once the slide has ended, not a count of swipes: a swipe
// may leave the step as it was or lead back to an earlier one.
struct Swipe {
  const char* line;  // a script line: "swipe X Y DIRECTION"
  int shownAfter;
};

TEST(OnboardingGuide, MovesOnWhenASlideEndsOnTheCellItAsksFor) {
  struct Case {
    const char* name;
    int level;
    const char* root;
    std::vector<Swipe> swipes;
  };
  // In the last case the index goes 0, 2, 1: a slide ending on a later step's cell skips ahead,
  // and one ending on an earlier step's cell goes back. The swipe "8 12 up" leads to step 3 as the
  // third move of the solution but to step 1 here, so the result hangs on the cell reached and not
  // on the order of moves.
  const std::vector<Case> cases = {
      {"1-1 solved optimally",
       101,
       "Canvas-TipsGuide-Level1",
       {{"swipe 5 6 left", 1}, {"swipe 3 11 down", 2}}},
      // (2,11) is asked for by no step; (3,6) still is after a detour.
      {"1-1 with a detour",
       101,
       "Canvas-TipsGuide-Level1",
       {{"swipe 3 11 left", 0}, {"swipe 5 6 left", 1}}},
      {"2-1 solved optimally",
       201,
       "Canvas-TipsGuide-Level2",
       {{"swipe 8 3 up", 1}, {"swipe 7 12 right", 2}, {"swipe 8 12 up", 3}}},
      // Either H may finish a step: the guide looks at the cell only.
      {"2-1 out of order",
       201,
       "Canvas-TipsGuide-Level2",
       {{"swipe 7 12 right", 2}, {"swipe 8 12 up", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFolder assets;  // empty: the game's own levels and templates
    BoardScenario board(assets, c.level);
    board.Play("frames 2");
    const auto guides = Guides(board);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides.front()->gameObject().name, c.root);
    // Made at the top of the scene, over the board.
    EXPECT_EQ(guides.front()->gameObject().parent(), nullptr);
    EXPECT_EQ(ShownStep(board), 0);
    for (const Swipe& s : c.swipes) {
      // The half second lets the slide end, since the guide moves on at the end of a slide and not
      // at the touch.
      board.Play(std::string(s.line) + "\nwait 0.5");
      EXPECT_EQ(ShownStep(board), s.shownAfter) << s.line;
    }
  }
}

TEST(OnboardingGuide, TheLastStepOfEachGuideCongratulatesAndNeedsNoCell) {
  for (int level : {101, 201}) {
    SCOPED_TRACE(level);
    LevelFolder assets;
    BoardScenario board(assets, level);
    board.Play("frames 2");
    const auto guides = Guides(board);
    ASSERT_EQ(guides.size(), 1u);
    const TipsGuideStepView& guide = *guides.front();
    // Finishing the step at index i shows step i + 1, so n cells need n + 1 steps. The extra one
    // at the back has no cell and stays until the guide goes away.
    ASSERT_EQ(guide.steps.size(), guide.matchesInTile.size() + 1);
    // The last step is still hidden at this point, so the search has to take in inactive objects,
    // which is what the true argument is for.
    auto* text = guide.steps.back()->GetComponentInChildren<engine::TextLabel>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("Well done"), std::string::npos) << text->text;
  }
}

// The texts of the guide's steps that the frame drew, each checked to lie on the screen.
std::vector<std::string> DrawnStepTexts(BoardScenario& board, const TipsGuideStepView& guide) {
  std::vector<std::string> drawn;
  const engine::DrawList& list = board.game().engine().drawList();
  for (const engine::DrawItem& item : list.items) {
    if (item.kind != engine::DrawKind::Text) continue;
    for (const engine::SceneObject* step : guide.steps) {
      auto* text = step->GetComponentInChildren<engine::TextLabel>(true);
      // Draw items carry the id of the object that drew them. Comparing ids and not strings keeps
      // other texts of the scene out, even if one had the same wording.
      if (!text || text->gameObject().id() != item.objectId) continue;
      // These are EXPECT checks because the ASSERT macros return without a value and so cannot
      // stand in a function that returns a vector.
      EXPECT_EQ(item.space, engine::DrawSpace::Screen);
      for (const engine::Vec3& corner : item.corners) {
        EXPECT_GE(corner.x, 0);
        EXPECT_LE(corner.x, static_cast<float>(list.screenWidth));
        EXPECT_GE(corner.y, 0);
        EXPECT_LE(corner.y, static_cast<float>(list.screenHeight));
      }
      drawn.emplace_back(item.text);
    }
  }
  return drawn;
}

TEST(OnboardingGuide, OnlyTheShownStepIsDrawnAndItFitsTheScreen) {
  struct Case {
    int width, height;
  };
  // Width over height is 0.5625, 0.75 and about 0.46: the usual phone shape, a wider tablet and a
  // narrower phone.
  for (const Case& c : {Case{1080, 1920}, Case{1536, 2048}, Case{720, 1560}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    LevelFolder assets;
    BoardScenario board(assets, 101, c.width, c.height);
    board.Play("frames 3");
    // The temporary vector is gone after this line, but the guide itself belongs to the scene. The
    // reference holds through the swipe below because the level is neither reset nor left.
    const TipsGuideStepView& guide = *Guides(board).front();
    auto text = [&](int step) {
      return guide.steps[static_cast<std::size_t>(step)]
          ->GetComponentInChildren<engine::TextLabel>(true)
          ->text;
    };
    // Comparing whole vectors checks two things at once: the shown step's text is drawn exactly
    // once, and no hidden step adds a text of its own.
    EXPECT_EQ(DrawnStepTexts(board, guide), std::vector<std::string>{text(0)});
    board.Play("swipe 5 6 left\nwait 0.5");
    EXPECT_EQ(DrawnStepTexts(board, guide), std::vector<std::string>{text(1)});
  }
}

// Where the frame drew the guide's step texts, in draw-list order.
std::vector<engine::Vec3> DrawnStepCorners(BoardScenario& board, const TipsGuideStepView& guide) {
  std::vector<engine::Vec3> corners;
  for (const engine::DrawItem& item : board.game().engine().drawList().items) {
    for (const engine::SceneObject* step : guide.steps) {
      auto* text = step->GetComponentInChildren<engine::TextLabel>(true);
      if (text && text->gameObject().id() == item.objectId) {
        // Four corners are added per matching item, so a single drawn label gives a list of four.
        corners.insert(corners.end(), std::begin(item.corners), std::end(item.corners));
      }
    }
  }
  return corners;
}

// The board scene's first frame already shows the step where it stays, on screens whose
// shape gives the guide another resolution than its template's as well.
TEST(OnboardingGuide, TheFirstFrameShowsTheStepWhereItStays) {
  struct Shape {
    int width, height;
  };
  for (int level : {101, 201}) {
    for (const Shape& shape : {Shape{1280, 720}, Shape{2400, 1080}, Shape{1080, 2400}}) {
      SCOPED_TRACE(std::to_string(level) + " at " + std::to_string(shape.width) + "x" +
                   std::to_string(shape.height));
      LevelFolder assets;
      BoardScenario board(assets, level, shape.width, shape.height);
      board.Play("frames 1");
      const TipsGuideStepView& guide = *Guides(board).front();
      const std::vector<engine::Vec3> first = DrawnStepCorners(board, guide);
      // Two more frames bring the total to three, which gives any late layout the chance to move
      // the text away from where the first frame put it.
      board.Play("frames 2");
      const std::vector<engine::Vec3> later = DrawnStepCorners(board, guide);
      // Exactly four corners means one label drawn in the very first frame. With an empty list the
      // loop below would compare nothing and pass.
      ASSERT_EQ(first.size(), 4u);
      ASSERT_EQ(later.size(), first.size());
      for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(first[i].x, later[i].x, 0.5f) << "corner " << i;
        EXPECT_NEAR(first[i].y, later[i].y, 0.5f) << "corner " << i;
      }
    }
  }
}

// A rectangle in screen pixels.
struct PixelBox {
  float x0, y0, x1, y1;
  bool Overlaps(const PixelBox& o) const {
    // The comparisons are strict, so boxes that merely share an edge do not overlap: for x from 0
    // to 10 against 10 to 20, the test 10 < 10 fails.
    return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
};

PixelBox BoxOf(const engine::Vec3 (&c)[4]) {
  // Starting from the first corner and widening makes the result independent of the order in which
  // the corners come.
  PixelBox b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vec3& p : c) {
    b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  }
  return b;
}

PixelBox BoxOf(const engine::SceneObject& object) {
  engine::Vec3 c[4];
  // The object must have a RectTransform. Its corners are used as pixels as they are, while the
  // pieces have to go through the camera first.
  object.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  return BoxOf(c);
}

TEST(OnboardingGuide, NoStepHidesTheMoveCountACellOrAButtonOnAnyScreenShape) {
  struct Shape {
    int width, height;
  };
  const Shape shapes[] = {{540, 960},  {1080, 2400}, {1536, 2048}, {1280, 800},
                          {390, 844},  {2400, 1080}, {320, 568},   {844, 390},
                          {768, 1024}, {1170, 2532}, {1080, 1920}};
  for (int level : {101, 201}) {
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::to_string(level) + " at " + std::to_string(shape.width) + "x" +
                   std::to_string(shape.height));
      LevelFolder assets;
      BoardScenario board(assets, level, shape.width, shape.height);
      board.Play("frames 3");
      engine::Engine& engine = board.game().engine();
      std::vector<std::pair<std::string, PixelBox>> keepClear;
      keepClear.emplace_back("the move count",
                             BoxOf(engine.FindObjectOfType<TextViewScoreStep>()->gameObject()));
      auto* ui = engine.FindObjectOfType<GameUiView>();
      for (engine::Button* button : {ui->btnMenu, ui->btnReset, ui->btnNext}) {
        keepClear.emplace_back(button->gameObject().name, BoxOf(button->gameObject()));
      }
      // Every piece the frame drew, from the board's world to the screen.
      const engine::Camera* camera = engine::Camera::Main(engine);
      // The ids are gathered first because the draw list mixes the pieces with everything else the
      // frame drew.
      std::set<std::uint64_t> pieces;
      for (auto* renderer : engine.Find("Views")
                                ->FindChild("Board")
                                ->GetComponentsInChildren<engine::SpriteRenderer>()) {
        pieces.insert(renderer->gameObject().id());
      }
      for (const engine::DrawItem& item : engine.drawList().items) {
        if (!pieces.count(item.objectId)) continue;
        engine::Vec3 c[4];
        for (int i = 0; i < 4; ++i) c[i] = camera->WorldToScreenPoint(item.corners[i]);
        keepClear.emplace_back("a piece", BoxOf(c));
      }
      // The move count and the three buttons make 4 entries, so more than 40 means at least 37
      // drawn pieces. Without this guard, a failed match of ids would leave almost nothing to
      // cover and the test would pass for no reason.
      ASSERT_GT(keepClear.size(), 40u);

      const TipsGuideStepView& guide = *Guides(board).front();
      const float scale = guide.GetComponent<engine::Canvas>()->scaleFactor();
      // The interface's body text, on the canvas that fits 1080 x 1920 into the screen.
      const float bodyPixels =
          scenes::kBodySize * std::min(shape.width / 1080.0f, shape.height / 1920.0f);
      // Hidden steps are measured as well, by their rectangles and not by what was drawn, so no
      // swipes are needed to reach them.
      for (const engine::SceneObject* step : guide.steps) {
        const PixelBox box = BoxOf(*step);
        EXPECT_GE(box.x0, 0) << step->name;
        EXPECT_GE(box.y0, 0) << step->name;
        EXPECT_LE(box.x1, static_cast<float>(shape.width)) << step->name;
        EXPECT_LE(box.y1, static_cast<float>(shape.height)) << step->name;
        for (const auto& [what, other] : keepClear) {
          EXPECT_FALSE(box.Overlaps(other)) << step->name << " covers " << what;
        }
        const auto* text = step->GetComponentInChildren<engine::TextLabel>(true);
        // The font size is in canvas units, and the guide's own scale factor turns it into pixels.
        // The bounds are tightest at 844 x 390, where the text must lie between 12 and 390 / 25 =
        // 15.6 pixels.
        const float pixels = text->fontSize * scale;
        EXPECT_GE(pixels, 12) << step->name << " is too small to read";
        EXPECT_GE(pixels, bodyPixels - 0.5f) << step->name << " is smaller than body text";
        EXPECT_LE(pixels, shape.height / 25.0f) << step->name << " is too large";
        // Dark text on the game's white card, which spans the whole step.
        EXPECT_EQ(text->color, scenes::palette::kTextOnLight) << step->name;
        const engine::SceneObject* card = step->FindChild("Card/Fill/Wide");
        ASSERT_NE(card, nullptr) << step->name;
        EXPECT_EQ(card->GetComponent<engine::Image>()->color, scenes::palette::kCard);
        EXPECT_NEAR(BoxOf(*card).x0, box.x0, 0.5f) << step->name;
        EXPECT_NEAR(BoxOf(*card).x1, box.x1, 0.5f) << step->name;
      }
      // Wherever the board stands to make room, touches find the pieces where they are drawn.
      for (GameEntity* e : board.contexts().game.GetEntities()) {
        auto* view = e->hasView() ? dynamic_cast<View*>(e->view().value) : nullptr;
        // Entities without a View or a global position have nothing to compare and are skipped.
        if (!view || !e->hasGlobalPosition()) continue;
        const engine::Vec3 drawn = view->gameObject().position();
        EXPECT_NEAR(e->globalPosition().value.x, drawn.x, 1e-3f);
        EXPECT_NEAR(e->globalPosition().value.y, drawn.y, 1e-3f);
      }
    }
  }
}

TEST(OnboardingGuide, AResetStartsTheGuideAgainFromItsFirstStep) {
  struct Case {
    int level;
    const char* swipe;
  };
  for (const Case& c : {Case{101, "swipe 5 6 left"}, Case{201, "swipe 8 3 up"}}) {
    SCOPED_TRACE(c.level);
    LevelFolder assets;
    BoardScenario board(assets, c.level);
    board.Play("frames 2\n" + std::string(c.swipe) + "\nwait 0.5");
    ASSERT_EQ(ShownStep(board), 1);
    const std::uint64_t before = Guides(board).front()->gameObject().id();
    board.Play("click Canvas/SafeArea/GameUiView/BtnReset\nframes 3");
    EXPECT_EQ(ShownStep(board), 0);
    // A new id proves that the guide was made anew and not just set back. The old one is gone too,
    // as two guides would have given -3 above.
    EXPECT_NE(Guides(board).front()->gameObject().id(), before);
    // The fresh guide follows the replayed first move again.
    board.Play(std::string(c.swipe) + "\nwait 0.5");
    EXPECT_EQ(ShownStep(board), 1);
  }
}

TEST(OnboardingGuide, OnlyTheTeachingLevelsHaveOne) {
  // 102 and 202 directly follow the two levels that do have a guide, so a guide chosen by chapter
  // and not by level would show up here.
  for (int level : {102, 105, 202, 805}) {
    SCOPED_TRACE(level);
    LevelFolder assets;
    BoardScenario board(assets, level);
    board.Play("frames 2");
    EXPECT_TRUE(Guides(board).empty());
  }
}

TEST(OnboardingGuide, GoingOnFromTheFirstLevelRemovesItsGuide) {
  LevelFolder assets;
  BoardScenario board(assets, 101);
  // The same two swipes solve level 1-1 in the first test, and they leave the guide on its last
  // step.
  board.Play("frames 2\nswipe 5 6 left\nwait 0.5\nswipe 3 11 down\nwait 0.5");
  ASSERT_EQ(ShownStep(board), 2);
  ASSERT_EQ(board.Status(), BoardStatus::State::COMPLETED);
  // A solved level keeps its guide until the level changes.
  board.Play("wait 1");
  EXPECT_EQ(ShownStep(board), 2);
  // The wait gives the level change time to run. The level is asserted first, so that an empty
  // search means the guide left with its level.
  board.Play(std::string("click ") + kResult + "BtnContinue\nwait 0.5");
  ASSERT_EQ(ToInt(board.contexts().game.level().value), 102);
  EXPECT_TRUE(Guides(board).empty());
}

}  // namespace
}  // namespace slidelab::scenario
