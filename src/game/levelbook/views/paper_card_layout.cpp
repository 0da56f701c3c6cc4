#include "game/levelbook/views/paper_card_layout.h"

#include <algorithm>

#include "engine/window_kit.h"

namespace slidelab {
namespace {

namespace look = engine::window_look;

// As the renderer spaces a text's lines, erring on the tall side.
constexpr float kLineHeight = 1.25f;
// A little over each size the art direction asks for, so that rounding never falls short.
constexpr float kSizeMargin = 1.03f;
// The sizes on a 1080 x 1920 screen, where the card is drawn one unit to a pixel.
constexpr float kDesignBody = 50;
constexpr float kDesignName = 88;
// The play button as the row sprite was drawn for, and the least that still reads as a
// button beside the row's icons; a row is this much taller than its button.
constexpr float kMostButton = 154;
constexpr float kLeastButton = 136;
constexpr float kRowPad = 12;
constexpr float kMostRow = kMostButton + kRowPad;
constexpr float kRowSpacing = 8;
constexpr float kMostIcon = 104;
// Paper kept clear at the card's sides and bottom, and between the header and the rows
// when they stand side by side.
constexpr float kSide = 40;
constexpr float kFoot = 22;
constexpr float kColumnGap = 60;
// From this width the header stands beside the rows.
constexpr float kSideBySideWidth = 1400;
// The lines' picture is drawn this wide about the rows.
constexpr float kLinesWidth = 860;
// When even the least rows leave the header too little room (a long name on a small
// screen), its texts shrink together by these steps, down to this share: the name stays the
// largest and nothing overflows.
constexpr float kShrinkStep = 0.05f;
constexpr float kLeastShrink = 0.6f;

float Needed(float share, float leastPoints, float screenHeight, float pixelsPerUnit) {
  return std::max(share * screenHeight, leastPoints) * kSizeMargin / pixelsPerUnit;
}

// The height of the tallest of the texts.
float TextHeight(std::span<const std::string> texts, float size, bool bold, float width) {
  int lines = 1;
  for (const std::string& text : texts) {
    lines = std::max(lines, engine::EstimateTextLines(text, size, bold, width));
  }
  return static_cast<float>(lines) * size * kLineHeight;
}

// The three texts one under the other from `top`; returns where the last one ends.
float Stack(PaperCardLayout& out, const PaperCardTexts& texts, float body, float title, float x,
            float width, float top) {
  out.experiment = {{x, top, width, body * kLineHeight}, body};
  const float nameTop = top + out.experiment.box.height + 0.1f * body;
  out.name = {{x, nameTop, width, TextHeight(texts.names, title, true, width)}, title};
  const float descriptionTop = nameTop + out.name.box.height + 0.2f * body;
  out.description = {{x, descriptionTop, width, TextHeight(texts.descriptions, body, false, width)},
                     body};
  return descriptionTop + out.description.box.height;
}

void Shift(PaperCardLayout& out, float by) {
  for (PaperCardLayout::Text* text : {&out.experiment, &out.name, &out.description}) {
    text->box.top += by;
  }
}

}  // namespace

PaperCardLayout LayPaperCard(engine::Vec2 cardSize, float pixelsPerUnit, float screenHeight,
                             const PaperCardTexts& texts) {
  const float ppu = std::max(pixelsPerUnit, 1e-3f);
  const float body =
      std::max(kDesignBody, Needed(look::kBodyShare, look::kMinBodyPoints, screenHeight, ppu));
  const float title =
      std::max(kDesignName, Needed(look::kTitleShare, look::kMinTitlePoints, screenHeight, ppu));
  const float leastButton = std::max(kLeastButton, look::kMinTouchPoints / ppu);
  const float leastRow = leastButton + kRowPad;
  const float paperBottom = cardSize.y - kFoot;
  auto rowsHeight = [](float row) {
    return kPaperCardRows * row + (kPaperCardRows - 1) * kRowSpacing;
  };
  auto rowFor = [&](float space) {
    return std::clamp((space - (kPaperCardRows - 1) * kRowSpacing) / kPaperCardRows, leastRow,
                      std::max(kMostRow, leastRow));
  };

  PaperCardLayout out;
  out.rowSpacing = kRowSpacing;
  const bool sideBySide = cardSize.x >= kSideBySideWidth;
  const float rowsX = sideBySide ? cardSize.x / 2 - kSide - kPaperRowWidth / 2 : 0;
  const float textLeft = -cardSize.x / 2 + kSide;
  const float textRight =
      sideBySide ? rowsX - kPaperRowWidth / 2 - kColumnGap : cardSize.x / 2 - kSide;
  const float textWidth = textRight - textLeft, textX = (textLeft + textRight) / 2;
  // Beside the rows the texts have the paper's height; above them, what the least rows
  // leave.
  const float textRoom =
      sideBySide ? paperBottom - kPaperTextTop : paperBottom - rowsHeight(leastRow) - kPaperTextTop;
  float end = 0, pad = 0;
  for (float shrink = 1;; shrink -= kShrinkStep) {
    pad = sideBySide ? 0 : 0.6f * body * shrink;
    end = Stack(out, texts, body * shrink, title * shrink, textX, textWidth, kPaperTextTop);
    if (end + pad - kPaperTextTop <= textRoom || shrink - kShrinkStep < kLeastShrink) break;
  }

  if (sideBySide) {
    out.rowHeight = rowFor(paperBottom - kPaperTextTop);
    const float height = rowsHeight(out.rowHeight);
    out.rows = {rowsX, kPaperTextTop + (paperBottom - kPaperTextTop - height) / 2, kPaperRowWidth,
                height};
    Shift(out, std::max(0.0f, textRoom - (end - kPaperTextTop)) / 2);
    out.lines = {rowsX, kPaperTextTop - 12, kLinesWidth, paperBottom - kPaperTextTop + 12};
  } else {
    out.rowHeight = rowFor(paperBottom - end - pad);
    const float height = rowsHeight(out.rowHeight);
    out.rows = {0, paperBottom - height, kPaperRowWidth, height};
    // Room the rows leave goes half above the texts, half below them.
    const float shift = std::max(0.0f, out.rows.top - end - pad) / 2;
    Shift(out, shift);
    const float textsEnd = end + shift;
    const float linesTop = std::max(textsEnd, (textsEnd + out.rows.top) / 2);
    out.lines = {0, linesTop, cardSize.x, paperBottom - linesTop};
  }
  out.buttonSize =
      std::clamp(out.rowHeight - kRowPad, leastButton, std::max(leastButton, kMostButton));
  out.iconSize = std::min(kMostIcon, out.rowHeight - 3 * kRowPad);
  return out;
}

}  // namespace slidelab
