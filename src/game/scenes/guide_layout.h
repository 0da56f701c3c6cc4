#pragma once

// Places an onboarding guide's steps where they hide nothing the player needs: in a free
// area of the screen beside, above or below the board, or in a part of the board's grid
// that the level leaves empty; never over the move count, a board cell or a button.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace slidelab::scenes {

// A block of grid cells, from (x0, y0) to (x1, y1) inclusive; rows below 0 lie under the
// grid.
struct CellBlock {
  int x0, y0, x1, y1;
};

// How many lines the text takes, wrapped at the width, with glyphs about `advance` font
// sizes wide; 0 when a word is wider than the line.
int WrappedLineCount(std::string_view text, float fontSize, float width, float advance);

struct TextFit {
  float font = 0;
  float width = 0;  // of the box the texts are wrapped in
};

// The largest font, from `largest` down in half steps, at which every text wraps into an area
// of the size given, with the box width that goes with it; none when even the smallest font
// does not fit. It ends for any size, however large.
std::optional<TextFit> FitTexts(const std::vector<std::string_view>& texts, float areaWidth,
                                float areaHeight, float largest);

class GuideLayout : public engine::Behaviour {
 public:
  // Set on the template: blocks of the level's grid that hold no piece.
  std::vector<CellBlock> emptyCells;

  // Lays the steps out again now (the frame does it whenever the screen or the board moved).
  void Refresh();

 protected:
  void Awake() override { Refresh(); }
  void Update() override;

 private:
  // What the layout was made for; a change asks for a new one.
  struct Key {
    float width = 0, height = 0, scale = 0;
    engine::Rect safeArea;
    engine::Vec3 gridMin, gridMax;
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey() const;
  Key key_;
};

}  // namespace slidelab::scenes
