/*
 * Checks a kit for window cards by what ends up on the screen. The first test covers the text
 * estimates alone; the rest build a canvas, add titles, texts, buttons or shapes, run a frame, and
 * then measure rectangles, font sizes or draw items. Layout happens in the frame, so sizes read
 * before RunFrames would not yet count. The fixture's Card makes the canvas and an empty card,
 * while the last two tests use a bare canvas to look at one label or one shape.
 */
#include "engine/window_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/draw_list.h"
#include "engine/rounded_rect.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

TEST(TextEstimate, WrapsBetweenWordsAndAtLineBreaks) {
  struct Case {
    const char* text;
    float width;
    int lines;
  };
  // At size 10 "abcd" is 24.3 wide, a space 3.2.
  const Case cases[] = {
      {"", 100, 1},
      {"abc", 100, 1},
      {"abc\ndef", 100, 2},
      {"abc\n\ndef", 100, 3},
      {"abcd abcd abcd", 60, 2},       // two words fit a line, the third wraps
      {"abcd abcd abcd abcd", 53, 3},  // as the renderer wraps: the space after a word fits too
      {"abcd abcd abcd", 20, 3},       // one word a line
      {"abcdefghijklmnop", 20, 1},     // a word longer than the line stays on its own
      {"abcd abcd\nabcd abcd", 30, 4},
  };
  // At width 53 a word counts with the space after it: two words and two spaces take 24.3 + 3.2 +
  // 24.3 + 3.2 = 55, so the first two words get a line each. The last word has no space after it,
  // so the final two take 51.8 and share the third line.
  for (const Case& c : cases) {
    EXPECT_EQ(engine::EstimateTextLines(c.text, 10, false, c.width), c.lines) << c.text;
  }
  EXPECT_GT(engine::EstimateTextWidth("Settings", 50, true),
            engine::EstimateTextWidth("Settings", 50, false));
}

// Whether inner lies within outer, touching edges included. Half a unit of slack on each side
// absorbs rounding in the layout.
bool Holds(engine::Rect outer, engine::Rect inner) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// A window root on an overlay canvas scaled from the 1080 x 1920 reference, as the game's.
class WindowKit : public EngineTest {
 protected:
  // Each call sets the screen size and adds another canvas to the scene. A test that loops over
  // sizes therefore destroys the root and runs a frame before it calls this again. The card
  // belongs to the scene, so the reference is no use after that.
  engine::WindowCard& Card(int width, int height) {
    platform_.SetScreenSize(width, height);
    auto* canvas = engine().CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->expand = true;
    auto* root = engine().CreateObject("Window", canvas);
    auto* rect = root->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the window over the whole canvas.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return engine::MakeWindowCard(*root);
  }

  // Corner 0 has the smallest x and y and corner 2 lies opposite, so their difference is the size,
  // as long as the object is not rotated. The object must have a RectTransform.
  static engine::Rect OnScreen(const engine::SceneObject& object) {
    engine::Vec3 c[4];
    object.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
};

TEST_F(WindowKit, TheCardFollowsATextSetAfterItWasBuilt) {
  engine::WindowCard& card = Card(390, 844);
  card.Title("Hint");
  card.CloseButton();
  engine::TextLabel& text = card.Text("TextHint", "Short.");
  card.PrimaryButton("BtnOk", "Got it");
  RunFrames(1);
  const float before = OnScreen(card.gameObject()).height;
  // Set straight on the label, without telling the card, so the card has to notice the new text
  // when the next frame lays it out.
  text.text =
      "A far longer text that takes several lines of the card, as a hint that explains "
      "which character to move and where it stops does.";
  RunFrames(1);
  const engine::Rect after = OnScreen(card.gameObject());
  EXPECT_GT(after.height, before);
  // The text's box grew with it, and the button moved down under it.
  const engine::Rect box = OnScreen(text.gameObject());
  const engine::Rect button = OnScreen(*card.gameObject().FindChild("BtnOk"));
  // The font size and the box's width are both in canvas units here, so no scale comes into it.
  EXPECT_GE(engine::EstimateTextLines(
                text.text, text.fontSize, false,
                text.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x),
            3);
  // y grows upwards: the button's top edge lies below the text's bottom edge, and its own bottom
  // edge above the card's.
  EXPECT_LT(button.yMax(), box.y);
  EXPECT_GT(button.y, after.y);
}

TEST_F(WindowKit, TextsTakeTheirShareOfTheScreenAndButtonsAFingersSize) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{390, 844}, Case{320, 568}, Case{844, 390}, Case{1280, 800}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::WindowCard& card = Card(c.width, c.height);
    engine::TextLabel& title = card.Title("Settings");
    engine::Button& close = card.CloseButton();
    engine::TextLabel& body = card.Text("Body", "Your progress is saved.");
    engine::Button& button = card.SecondaryButton("BtnNo", "No, thanks");
    RunFrames(1);
    // Sizes on the screen (the canvas scale turns units into pixels): the art direction's
    // shares of the height, never below a readable size.
    const float h = static_cast<float>(c.height);
    const float scale = card.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
    // On a screen 844 high the title is 0.045 * 844 = 38 pixels and the body 0.026 * 844 = 21.9.
    // On one 390 high the shares would be 17.6 and 10.1, so the floors of 22 and 14 apply.
    EXPECT_NEAR(title.fontSize * scale, std::max(0.045f * h, 22.0f), 0.5f);
    EXPECT_NEAR(body.fontSize * scale, std::max(0.026f * h, 14.0f), 0.5f);
    for (const engine::Button* b : {&close, &button}) {
      const engine::Rect r = OnScreen(b->gameObject());
      // The shorter side counts, so a button that is wide but flat does not pass.
      EXPECT_GE(std::min(r.width, r.height), 44.0f) << b->gameObject().name;
    }
    // The root is the canvas, so the card and all its items go with it. The frame completes this
    // before the next size is built.
    card.gameObject().root().Destroy();
    RunFrames(1);
  }
}

TEST_F(WindowKit, ACardTooTallForTheScreenShrinksWholeToFit) {
  engine::WindowCard& card = Card(844, 390);
  card.Title("Many");
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"}) card.SecondaryButton(name, name);
  RunFrames(1);
  const engine::Rect r = OnScreen(card.gameObject());
  // The card fits by scaling its own object: a scale below 1 shows that it did shrink, and the two
  // bounds that it now lies between the screen's bottom and top.
  EXPECT_LT(card.gameObject().localScale.x, 1.0f);
  EXPECT_GE(r.y, 0.0f);
  EXPECT_LE(r.yMax(), 390.0f);
}

TEST_F(WindowKit, ACardThatMustShrinkKeepsAFingersSizeAndReadableTexts) {
  // A window of many rows on a phone turned on its side: it shrinks to fit, but its
  // buttons stay a finger's size and its title and body stay readable on the screen.
  engine::WindowCard& card = Card(844, 390);
  card.Picture("Icon", nullptr, {140, 140});
  engine::TextLabel& title =
      card.Text("Title", "Personal ads?", engine::WindowCard::TextRole::Title);
  engine::TextLabel& body =
      card.Text("Body",
                "Ads keep the game free. May our partners use data from this device to pick ads "
                "for you?");
  card.PrimaryButton("BtnYes", "Yes, please");
  card.SecondaryButton("BtnNo", "No, thanks");
  card.SecondaryButton("BtnPrivacy", "Privacy policy");
  card.CloseButton();
  RunFrames(1);
  const engine::Rect r = OnScreen(card.gameObject());
  EXPECT_GE(r.y, 0.0f);
  EXPECT_LE(r.yMax(), 390.0f);
  // Pixels for each unit inside the card: the canvas scale times the card's own shrinking. Without
  // the second factor the sizes below would come out too large.
  const float scale = card.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor() *
                      card.gameObject().localScale.x;
  // These floors are a little lower than the 22 and 14 pixels of a card that need not shrink.
  EXPECT_GE(title.fontSize * scale, 20.0f);
  EXPECT_GE(body.fontSize * scale, 12.0f);
  // BtnClose is the name that CloseButton gives its object; the others were named above.
  for (const char* name : {"BtnClose", "BtnYes", "BtnNo", "BtnPrivacy"}) {
    const engine::Rect b = OnScreen(*card.gameObject().FindChild(name));
    EXPECT_GE(std::min(b.width, b.height), 44.0f) << name;
  }
}

// Whether a draw item's quad (two triangles: 0-1-2 and 0-2-3) covers the point.
bool Covers(const engine::DrawItem& item, float x, float y) {
  auto inTriangle = [&](const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c) {
    // The cross product tells by its sign on which side of the line from p to q the point lies.
    // For p (0, 0), q (10, 0) and the point (5, 5) it is 10 * 5 - 0 * 5 = 50.
    auto side = [&](const engine::Vec3& p, const engine::Vec3& q) {
      return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    // Inside, all three signs agree, whichever way round the corners run. A zero counts for
    // neither sign, so a point on an edge is covered.
    return !(negative && positive);
  };
  const auto& p = item.corners;
  return inTriangle(p[0], p[1], p[2]) || inTriangle(p[0], p[2], p[3]);
}

TEST_F(WindowKit, ATitleWordTooLongBesideTheCloseButtonGoesUnderItAtFullSize) {
  engine::WindowCard& card = Card(390, 844);
  // Added before the close button, so the title's place can only be settled once the card knows
  // both.
  engine::TextLabel& title = card.Title("Ergebnisse");
  engine::Button& close = card.CloseButton();
  card.Text("Body", "Your progress is saved.");
  RunFrames(1);
  const float scale = card.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
  EXPECT_NEAR(title.fontSize * scale, 0.045f * 844, 0.5f) << "not shrunk";
  // The title's top edge is no higher than the button's bottom edge, give or take half a pixel.
  EXPECT_LE(OnScreen(title.gameObject()).yMax(), OnScreen(close.gameObject()).y + 0.5f);
  EXPECT_TRUE(Holds(OnScreen(card.gameObject()), OnScreen(title.gameObject())));
}

TEST_F(WindowKit, AnItemBesideIfRoomSharesTheRowOnlyWhenItFits) {
  struct Case {
    float width;
    bool sameRow;
  };
  // Two items of 300 need 600 of the 1080 units across. Two of 500 need 1000, which leaves too
  // little for the gap and the card's margins.
  for (const Case c : {Case{300, true}, Case{500, false}}) {
    SCOPED_TRACE(c.width);
    engine::WindowCard& card = Card(1080, 1920);
    auto& a = *engine().CreateObject("A", &card.gameObject());
    auto& b = *engine().CreateObject("B", &card.gameObject());
    card.Place(a, {c.width, 100});
    card.Place(b, {c.width, 100}, engine::WindowCard::Slot::BesideIfRoom);
    RunFrames(1);
    // Both items are 100 high, so equal bottom edges mean the same row.
    EXPECT_EQ(OnScreen(a).y == OnScreen(b).y, c.sameRow);
    EXPECT_TRUE(Holds(OnScreen(card.gameObject()), OnScreen(b)));
    card.gameObject().root().Destroy();
    RunFrames(1);
  }
}

TEST_F(WindowKit, ALabelDrawsATextTooWideForItsBoxSmallerDownToAFloor) {
  platform_.SetScreenSize(1080, 1920);
  auto* canvas = engine().CreateObject("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  struct Case {
    const char* text;
    float least, most;
  };
  // At 100 px a fifth smaller at most.
  const Case cases[] = {
      {"Monster", 100, 100}, {"Monsterlabor", 85, 99}, {"Tetraschwefeltetranitrid", 80, 80}};
  for (const Case& c : cases) {
    auto* object = engine().CreateObject(c.text, canvas);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {640, 140};
    auto* label = object->AddComponent<engine::TextLabel>();
    label->text = c.text;
    label->fontSize = 100;
  }
  RunFrames(1);
  // Counts the labels found in the draw list. Without it, a label that was never drawn would pass,
  // since the loop would check nothing for it.
  int seen = 0;
  for (const engine::DrawItem& item : platform_.lastDrawList().items) {
    if (item.kind != engine::DrawKind::Text) continue;
    for (const Case& c : cases) {
      // Labels are told apart by their text, so the texts in the table must differ.
      if (item.text != c.text) continue;
      ++seen;
      EXPECT_GE(item.fontSize, c.least - 0.01f) << c.text;
      EXPECT_LE(item.fontSize, c.most + 0.01f) << c.text;
    }
  }
  EXPECT_EQ(seen, 3);
}

TEST_F(WindowKit, ARoundedRectKeepsItsRadiusAtAnyShape) {
  platform_.SetScreenSize(1000, 1000);
  auto* canvas = engine().CreateObject("Canvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  auto* shape = engine().CreateObject("Shape", canvas);
  for (const engine::Vec2 size : {engine::Vec2{600, 200}, engine::Vec2{200, 700}}) {
    SCOPED_TRACE(size.x);
    shape->AddComponent<engine::RectTransform>()->sizeDelta = size;
    auto* rounded = shape->AddComponent<engine::RoundedRect>();
    rounded->radius = 40;
    RunFrames(1);
    // The shape sits in the middle of a 1000 x 1000 screen. The first size therefore spans 200 to
    // 800 across and 400 to 600 up.
    const float x0 = 500 - size.x / 2, x1 = 500 + size.x / 2;
    const float y0 = 500 - size.y / 2, y1 = 500 + size.y / 2;
    // Whether one of this shape's own quads covers the point; items of other objects do not count.
    auto covered = [&](float x, float y) {
      for (const engine::DrawItem& item : engine().drawList().items) {
        if (item.objectId == shape->id() && Covers(item, x, y)) return true;
      }
      return false;
    };
    // The corners are cut on the arc of radius 40; the edges and the middle are filled.
    for (const engine::Vec2 corner : {engine::Vec2{x0, y0}, engine::Vec2{x1, y1}}) {
      // Steps that lead from the corner into the shape, so the same offsets serve both corners.
      const float dx = corner.x < 500 ? 1 : -1, dy = corner.y < 500 ? 1 : -1;
      // The arc's centre lies 40 in from both edges. A point 4 in is 36 from it each way, a
      // distance of 50.9, beyond the radius and so cut off. The next point, 14 in, is 26 away each
      // way, a distance of 36.8, and so filled. The third lies where the arc meets the straight
      // edge, one unit in.
      EXPECT_FALSE(covered(corner.x + 4 * dx, corner.y + 4 * dy));
      EXPECT_TRUE(covered(corner.x + 40 * dx - 26 * dx, corner.y + 40 * dy - 26 * dy));
      EXPECT_TRUE(covered(corner.x + 40 * dx, corner.y + 1 * dy));
    }
    EXPECT_TRUE(covered(500, 500));
    EXPECT_TRUE(covered(x0 + 1, 500));
    EXPECT_FALSE(covered(x0 - 3, 500));
    // The loop adds the components itself, so each size needs a new object. The frame takes the
    // old one away first.
    shape->Destroy();
    RunFrames(1);
    shape = engine().CreateObject("Shape", canvas);
  }
}

}  // namespace
}  // namespace enginetest
