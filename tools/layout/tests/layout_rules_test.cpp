/*
 * Feeds hand-built surveys to CheckLayout and compares the faults it returns with an expected
 * list. The fixture starts with a screen, a safe area and one card, and its helpers append texts
 * and buttons to the survey. A text is made to pass the size, fit and contrast rules unless the
 * test then changes a field. The expected lists are ordered, so the order in which a test adds its
 * items matters.
 */
#include "layout_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace layout {
namespace {

// A 400 x 800 portrait screen at one pixel a point, with a window's card in the middle.
struct Fixture {
  Survey survey;

  Fixture() {
    survey.screen = {0, 0, 400, 800};
    survey.safeArea = {0, 40, 400, 770};
    survey.cards["PopupPause"] = {50, 200, 350, 600};
  }

  // The reference returned points into survey.texts, and the next call to Text may move that
  // vector's storage. Change the fields before adding another text; adding a button does no harm.
  SurveyText& Text(std::string path, Box drawn, std::string window = "PopupPause") {
    SurveyText t;
    t.path = std::move(path);
    t.window = std::move(window);
    t.box = drawn;
    t.drawn = drawn;
    // The extent equals the drawn box, so the text fits exactly until a test enlarges one of its
    // numbers.
    t.extent = TextExtent{static_cast<int>(drawn.width()), static_cast<int>(drawn.height()), 10};
    // Above the least size of a title on this screen: 4.5 % of 800 is 36.
    t.pixelSize = 40;
    t.bold = true;
    t.role = TextRole::Title;
    t.contrast = 10;
    // An id of its own from 100 up, clear of the small ids the tests give their buttons, so a text
    // belongs to a button only where a test says so.
    t.lineage = {survey.texts.size() + 100};
    survey.texts.push_back(std::move(t));
    return survey.texts.back();
  }
  SurveyButton& Button(std::string path, Box touch, std::uint64_t id,
                       std::string window = "PopupPause") {
    survey.buttons.push_back({std::move(path), std::move(window), touch, id, false});
    return survey.buttons.back();
  }

  std::vector<std::string> Kinds(const std::string& window = "PopupPause") const {
    std::vector<std::string> kinds;
    for (const Fault& f : CheckLayout(survey, window)) kinds.push_back(f.path + ": " + f.kind);
    return kinds;
  }
};

TEST(LayoutRules, AWellLaidOutWindowHasNoFault) {
  Fixture f;
  f.Text("Pause/Title", {100, 220, 300, 260});
  SurveyText& label = f.Text("Pause/BtnMenu/Label", {150, 420, 250, 460});
  f.Button("Pause/BtnMenu", {120, 400, 280, 480}, 7);
  label.lineage.push_back(7);  // the button's own label
  label.role = TextRole::Body;
  f.Button("Overlay", {0, 0, 400, 800}, 8);  // the dimmed backdrop takes any press
  EXPECT_EQ(f.Kinds(), std::vector<std::string>{});
}

TEST(LayoutRules, TheCloseButtonOverATitleAndTextsOnTextsAreFaults) {
  Fixture f;
  f.Text("Pause/Title", {100, 220, 300, 260});
  f.Button("Pause/BtnClose", {280, 210, 340, 270}, 9);
  // Shares the rows from 250 to 260 with the title, but ends at x 280, where the close button
  // begins, so only the overlap with the text is a fault.
  f.Text("Pause/Body", {120, 250, 280, 290});
  EXPECT_EQ(f.Kinds(), (std::vector<std::string>{
                           "Pause/Title: overlaps-button Pause/BtnClose",
                           "Pause/Body: overlaps-text Pause/Title",
                       }));
}

TEST(LayoutRules, TextsAreCheckedForFitPlaceSizeAndContrast) {
  Fixture f;
  f.Text("Pause/Cut", {100, 220, 300, 260}).extent->height = 80;
  f.Text("Pause/Wide", {100, 300, 300, 340}).extent->widestWord = 250;
  f.Text("Pause/Out", {20, 400, 120, 440});
  // Crosses the screen's right edge at 400 and lies beyond the card's at 350, hence two faults for
  // one text.
  f.Text("Pause/Gone", {380, 500, 420, 540});
  SurveyText& small = f.Text("Pause/Small", {100, 460, 300, 480});
  small.role = TextRole::Body;
  small.pixelSize = 16;  // 2.6 % of 800 is 20.8
  SurveyText& pale = f.Text("Pause/Pale", {100, 520, 300, 560});
  pale.contrast = 2.9f;  // large and bold: 3:1 will do, this is less
  // Its top at 340 is the bottom of "Pause/Wide"; a shared edge is no overlap.
  f.Text("Pause/Under", {100, 340, 300, 380}).coveredBy = "Guide/Box";
  SurveyText& greyBody = f.Text("Pause/Grey", {100, 560, 300, 590});
  greyBody.role = TextRole::Body;
  // Just over the 20.8 pixels body text needs, so contrast is its only fault.
  greyBody.pixelSize = 21;
  greyBody.bold = false;
  greyBody.contrast = 4.0f;  // body text needs 4.5:1
  EXPECT_EQ(f.Kinds(), (std::vector<std::string>{
                           "Pause/Cut: lines-cut",
                           "Pause/Wide: word-cut",
                           "Pause/Out: outside-card",
                           "Pause/Gone: off-screen",
                           "Pause/Gone: outside-card",
                           "Pause/Small: small-text",
                           "Pause/Pale: low-contrast",
                           "Pause/Under: covered-by Guide/Box",
                           "Pause/Grey: low-contrast",
                       }));
}

TEST(LayoutRules, ButtonsNeedTouchAreaInsideTheSafeAreaAndTheCard) {
  Fixture f;
  f.Button("Pause/BtnRate", {100, 300, 140, 340}, 1);
  // Large enough at 60 x 60, but it reaches past the card's right edge at 350 and above its top at
  // 200.
  f.Button("Pause/BtnPrivacy", {320, 180, 380, 240}, 2);
  // The window "-" has no card in this survey, so the button answers only to the safe area, whose
  // top is at 40.
  f.Button("Corner", {340, 10, 390, 60}, 3, "-");
  f.survey.pixelsPerPoint = 1;
  EXPECT_EQ(f.Kinds(), (std::vector<std::string>{"Pause/BtnRate: small-touch-area",
                                                 "Pause/BtnPrivacy: outside-card"}))
      << "in the survey's order";
  EXPECT_EQ(f.Kinds("-"), std::vector<std::string>{"Corner: outside-safe-area"});
  f.survey.pixelsPerPoint = 3;  // the same pixels are a third as many points
  // Its 50 pixels are now under 17 points, so a second fault joins the one about the safe area.
  EXPECT_EQ(f.Kinds("-").size(), 2u);
}

TEST(LayoutRules, HiddenOffScreenAndOtherWindowsItemsAreLeftAlone) {
  Fixture f;
  // Lies exactly where the visible title below does, so it would be reported as an overlap if
  // hidden texts were compared.
  f.Text("Back/Title", {100, 220, 300, 260}).hidden = true;
  f.Text("Content/Far", {100, 900, 300, 940});  // scrolled out of sight
  f.Text("Scene/Title", {100, 220, 300, 260}, "-");
  f.Button("Back/Btn", {100, 220, 120, 240}, 5).hidden = true;
  f.Text("Pause/Title", {100, 220, 300, 260});
  EXPECT_EQ(f.Kinds(), std::vector<std::string>{});
}

}  // namespace
}  // namespace layout
