#include "game/levelbook/views/paper_card_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/window_kit.h"

namespace slidelab {
namespace {

namespace look = engine::window_look;

// The card's size and scale on the screens the game is laid out for: a tall screen shows
// the card one reference unit to the canvas's scale, a wide one fills 96 % of the safe
// area's height with the wide card.
struct Screen {
  const char* name;
  engine::Vec2 card;
  float pixelsPerUnit;
  float height;
};
constexpr Screen kScreens[] = {
    {"390x844", {860, 1676}, 390 / 1080.0f, 844},
    {"1170x2532", {860, 1676}, 1170 / 1080.0f, 2532},
    {"1080x1920", {860, 1580}, 1, 1920},
    {"320x568", {860, 1580}, 568 / 1920.0f, 568},
    {"768x1024", {860, 1580}, 1024 / 1920.0f, 1024},
    {"844x390", {1600, 1242}, 0.96f * 369 / 1242, 390},
    {"1280x800", {1600, 1242}, 0.96f * 800 / 1242, 800},
};

const std::vector<std::string> kNames = {"Oxygen", "Carbon monoxide", "Tetrasulfur tetranitride"};
const std::vector<std::string> kDescriptions = {
    "O2: two oxygen atoms. We breathe it, and fire needs it.",
    "CO: one carbon, one oxygen. Colourless, odourless and dangerous."};

float Bottom(const PaperCardLayout::Box& box) {
  return box.top + box.height;
}

float Needed(float share, float points, const Screen& screen) {
  return std::max(share * screen.height, points) / screen.pixelsPerUnit;
}

TEST(PaperCardLayout, EveryScreenGetsReadableTextsFingerSizedButtonsAndClearLines) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    const PaperCardLayout l =
        LayPaperCard(screen.card, screen.pixelsPerUnit, screen.height, {kNames, kDescriptions});
    // The name the largest; each text at its role's size on the screen.
    EXPECT_GT(l.name.fontSize, l.experiment.fontSize);
    EXPECT_GE(l.name.fontSize, Needed(look::kTitleShare, look::kMinTitlePoints, screen));
    for (const auto* body : {&l.experiment, &l.description}) {
      EXPECT_GE(body->fontSize, Needed(look::kBodyShare, look::kMinBodyPoints, screen));
    }
    // Each text holds the longest phrase, below the binder holes, in order, on the paper.
    EXPECT_GE(l.experiment.box.top, kPaperTextTop);
    EXPECT_LE(Bottom(l.experiment.box), l.name.box.top);
    EXPECT_LE(Bottom(l.name.box), l.description.box.top);
    for (const auto& [text, size, bold] :
         {std::tuple{&l.name, l.name.fontSize, true},
          std::tuple{&l.description, l.description.fontSize, false}}) {
      const auto& phrases = bold ? kNames : kDescriptions;
      for (const std::string& phrase : phrases) {
        const int lines = engine::EstimateTextLines(phrase, size, bold, text->box.width);
        EXPECT_LE(static_cast<float>(lines) * size, text->box.height) << phrase;
      }
      EXPECT_LE(std::abs(text->box.x) + text->box.width / 2, screen.card.x / 2);
    }
    // The ruled lines never reach a text: below the header, or beside it.
    for (const auto* text : {&l.experiment, &l.name, &l.description}) {
      const bool below = l.lines.top >= Bottom(text->box);
      const bool beside = l.lines.x - l.lines.width / 2 >= text->box.x + text->box.width / 2;
      EXPECT_TRUE(below || beside) << text->box.top;
    }
    // Five rows on the paper, clear of the header, each holding a finger-sized button.
    EXPECT_LE(Bottom(l.rows), screen.card.y);
    EXPECT_NEAR(l.rows.height, kPaperCardRows * l.rowHeight + (kPaperCardRows - 1) * l.rowSpacing,
                0.01f);
    const bool rowsBelow = l.rows.top >= Bottom(l.description.box);
    const bool rowsBeside =
        l.rows.x - l.rows.width / 2 >= l.description.box.x + l.description.box.width / 2;
    EXPECT_TRUE(rowsBelow || rowsBeside);
    EXPECT_GE(l.buttonSize * screen.pixelsPerUnit, look::kMinTouchPoints);
    EXPECT_LE(l.buttonSize, l.rowHeight);
    EXPECT_LE(l.iconSize, l.rowHeight);
  }
}

// A phrase far too long for any card shrinks the header's texts together rather than
// pushing the rows off the paper; the name stays the largest.
TEST(PaperCardLayout, ATooLongPhraseShrinksTheHeaderNotTheRows) {
  const std::vector<std::string> names = {std::string(300, 'x') + " " + std::string(300, 'y')};
  const std::vector<std::string> descriptions = {std::string(2000, 'a')};
  const Screen& screen = kScreens[3];
  const PaperCardLayout l =
      LayPaperCard(screen.card, screen.pixelsPerUnit, screen.height, {names, descriptions});
  EXPECT_GT(l.name.fontSize, l.experiment.fontSize);
  EXPECT_LE(Bottom(l.rows), screen.card.y);
  EXPECT_GE(l.buttonSize * screen.pixelsPerUnit, look::kMinTouchPoints);
}

}  // namespace
}  // namespace slidelab
