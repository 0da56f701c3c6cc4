/*
 * Builds small interface scenes in a headless engine and checks what the survey makes of them:
 * boxes of texts, windows and their cards, buttons, and which pieces hide or cover a text. Scenes
 * are placed in pixels up from the bottom-left, while the survey counts down from the top-left, so
 * expected boxes have y flipped against the height of 800. A test builds its whole scene before it
 * calls Take, because Take runs the frame whose draw list the survey reads.
 */
#include "survey.h"

#include <gtest/gtest.h>

#include "engine/ui.h"
#include "engine/window_kit.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace layout {
namespace {

// A 400 x 800 screen; objects on overlay canvases, placed in pixels from the bottom-left.
class SurveyFixture : public ::testing::Test {
 protected:
  // The members are already built when this runs, but no frame has been drawn yet, so the first
  // one has this size.
  SurveyFixture() { platform_.SetScreenSize(400, 800); }

  engine::SceneObject& Root(const char* name, int order) {
    auto* root = engine_.CreateObject(name);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {400, 800};
    // A canvas of higher order is drawn over the lower ones; the tests use this to lay one canvas
    // on top of another.
    root->AddComponent<engine::Canvas>()->sortingOrder = order;
    return *root;
  }
  engine::SceneObject& Piece(engine::SceneObject& parent, const char* name, engine::Rect r) {
    auto* object = engine_.CreateObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the size itself, and with the pivot in the same
    // corner, localPosition is the offset of the piece's bottom-left corner from its parent's.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {r.width, r.height};
    object->localPosition = {r.x, r.y, 0};
    return *object;
  }
  void Picture(engine::SceneObject& parent, const char* name, engine::Rect r) {
    Piece(parent, name, r).AddComponent<engine::Image>()->color = engine::Color::White();
  }
  void Label(engine::SceneObject& parent, const char* name, engine::Rect r) {
    auto* label = Piece(parent, name, r).AddComponent<engine::TextLabel>();
    label->text = "Hello";
    label->fontSize = 20;
  }
  Survey Take() {
    // The draw list passed on below is the one this frame leaves in the platform.
    runner_.RunFrames(1);
    // Every text measures 50 x 20 and is drawn at the top-left of its box.
    const TextMeasure measure = [](std::string_view, int, bool, int) {
      // A fixed extent keeps the expected boxes independent of any font.
      return std::optional<TextExtent>(TextExtent{50, 20, 40});
    };
    return TakeSurvey(engine_, platform_.lastDrawList(), 1, measure, std::nullopt);
  }
  // Throws on a wrong path, so the test fails with that path in the message. The result refers
  // into the survey passed in, so keep the survey in a variable and do not pass a temporary.
  const SurveyText& Text(const Survey& survey, const std::string& path) {
    for (const SurveyText& t : survey.texts) {
      if (t.path == path) return t;
    }
    throw std::runtime_error("no text " + path);
  }

  // The order of these three members matters: the engine is built on the platform and the runner
  // on the engine, and they are destroyed in reverse.
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, [] {
                           engine::EngineOptions o;
                           o.logToConsole = false;
                           return o;
                         }()};
  headless::HeadlessRunner runner_{engine_};
};

TEST_F(SurveyFixture, TextsAreInScreenPixelsFromTheTopLeft) {
  auto& canvas = Root("Canvas", 0);
  Label(canvas, "Title", {100, 700, 200, 40});
  const Survey survey = Take();
  const SurveyText& title = Text(survey, "Canvas/Title");
  // The label spans 700 to 740 from the bottom, so its top is 800 - 740 = 60 and its bottom 800 -
  // 700 = 100.
  EXPECT_EQ(title.box, (Box{100, 60, 300, 100}));
  EXPECT_EQ(title.drawn, (Box{100, 60, 150, 80}));
  EXPECT_EQ(title.role, TextRole::Title);
  EXPECT_EQ(title.window, "-");
  EXPECT_EQ(survey.screen, (Box{0, 0, 400, 800}));
}

TEST_F(SurveyFixture, StackedCardsHideWhatIsUnderThemAndAnotherCanvasCoversIt) {
  auto& canvas = Root("Canvas", 0);
  auto& back = Piece(canvas, "BackCard", {50, 300, 300, 300});
  Picture(back, "Paper", {0, 0, 300, 300});
  Label(back, "Name", {20, 200, 200, 40});
  // The same rectangle as the back card, so its paper covers the other card's name completely.
  auto& front = Piece(canvas, "FrontCard", {50, 300, 300, 300});
  Picture(front, "Paper", {0, 0, 300, 300});
  Label(front, "Name", {20, 200, 200, 40});
  // A veil over a card of its own leaves its text readable.
  Picture(front, "Veil", {0, 0, 300, 300});
  Label(canvas, "Counter", {100, 700, 200, 40});
  auto& guide = Root("Guide", 5);
  // Covers the right 30 of the 50 pixels drawn for the counter, over their full height: enough to
  // be reported as covering it, while the text does not count as hidden.
  Picture(guide, "Box", {120, 710, 100, 30});
  const Survey survey = Take();
  EXPECT_TRUE(Text(survey, "Canvas/BackCard/Name").hidden);
  EXPECT_FALSE(Text(survey, "Canvas/FrontCard/Name").hidden);
  EXPECT_FALSE(Text(survey, "Canvas/Counter").hidden);
  EXPECT_EQ(Text(survey, "Canvas/Counter").coveredBy, "Guide/Box");
  EXPECT_EQ(Text(survey, "Canvas/FrontCard/Name").coveredBy, "");
}

TEST_F(SurveyFixture, PlatformWindowsAreWindowsAndTheirButtonsAreNoCards) {
  auto& ad = Root("HouseAd", 1000);
  Picture(ad, "Backdrop", {0, 0, 400, 800});
  Picture(ad, "Logo", {50, 100, 300, 120});
  auto& close = Piece(ad, "BtnClose", {300, 700, 90, 90});
  // The button has an image too, yet it must not be taken for the ad's card.
  close.AddComponent<engine::Image>();
  close.AddComponent<engine::Button>();
  auto& rate = Root("RatePrompt", 900);
  Picture(rate, "Card", {40, 300, 320, 200});
  Label(rate, "Question", {60, 420, 280, 40});
  const Survey survey = Take();
  EXPECT_EQ(survey.cards.count("HouseAd"), 0u) << "a full-screen ad has no card";
  ASSERT_EQ(survey.cards.count("RatePrompt"), 1u);
  // The card lies at mid-height, so flipping y gives the same numbers: 800 - 500 = 300 and 800 -
  // 300 = 500.
  EXPECT_EQ(survey.cards.at("RatePrompt"), (Box{40, 300, 360, 500}));
  EXPECT_EQ(Text(survey, "RatePrompt/Question").window, "RatePrompt");
  ASSERT_EQ(survey.buttons.size(), 1u);
  EXPECT_EQ(survey.buttons[0].window, "HouseAd");
  EXPECT_EQ(survey.buttons[0].touch, (Box{300, 10, 390, 100}));
}

// A platform window built from the kit has the kit's card as its card, not the largest
// piece of the card's rounded drawing.
TEST_F(SurveyFixture, APlatformWindowOfTheKitHasTheKitsCard) {
  auto& root = Root("FeedbackWidget", 900);
  root.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.5f};
  // With the pivot now in the middle, the root has to stand at the screen's centre to go on
  // filling the screen.
  root.localPosition = {200, 400, 0};
  engine::WindowCard& card =
      engine::MakeWindowCard(root, "Panel", engine::WindowCard::Pieces::BesideCard);
  card.Title("Feedback");
  card.Text("Question", "What do you think?");
  const Survey survey = Take();
  engine::Vec3 c[4];
  card.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  ASSERT_EQ(survey.cards.count("FeedbackWidget"), 1u);
  // Corner 0 is the bottom-left and corner 2 the top-right; world y grows upward, so the box's top
  // comes from corner 2.
  EXPECT_EQ(survey.cards.at("FeedbackWidget"), (Box{c[0].x, 800 - c[2].y, c[2].x, 800 - c[0].y}));
  EXPECT_EQ(Text(survey, "FeedbackWidget/Title").window, "FeedbackWidget");
}

}  // namespace
}  // namespace layout
