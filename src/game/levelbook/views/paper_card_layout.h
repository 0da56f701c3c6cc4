#pragma once

#include <span>
#include <string>

#include "engine/math.h"

namespace slidelab {

// How a book card shares its paper between the header (the experiment's number, the
// chemical's name and its description) and the five level rows, for the card's size and
// its scale on the screen: texts keep the share of the screen's height their role asks
// for, the play buttons a finger's size, and the rows take what the header leaves. A card
// wide enough has the header beside the rows instead of above them.
struct PaperCardLayout {
  // In card units: the centre's x from the card's centre, the top from the card's top
  // edge downwards.
  struct Box {
    float x = 0, top = 0, width = 0, height = 0;
  };
  struct Text {
    Box box;
    float fontSize = 0;
  };
  Text experiment, name, description;
  // The ruled lines and the margin: never under a text of the header.
  Box lines;
  Box rows;
  float rowHeight = 0, rowSpacing = 0;
  float buttonSize = 0;
  float iconSize = 0;
};

// Every name and description a card may show: the header is laid for the longest, so
// that every card of the book looks the same and nothing moves when one is turned.
struct PaperCardTexts {
  std::span<const std::string> names, descriptions;
};

inline constexpr int kPaperCardRows = 5;
inline constexpr float kPaperRowWidth = 760;
// The binder holes lie above this line; the header and the rows start below it.
inline constexpr float kPaperTextTop = 76;

// pixelsPerUnit: the card's scale on the screen; screenHeight in pixels.
PaperCardLayout LayPaperCard(engine::Vec2 cardSize, float pixelsPerUnit, float screenHeight,
                             const PaperCardTexts& texts);

}  // namespace slidelab
