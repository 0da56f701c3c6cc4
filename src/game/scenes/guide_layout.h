#pragma once

// Places an onboarding guide's steps on the game's card, in a band of their own: beside the
// board when the screen leaves room there, else between the move count and the board, which
// then moves down and shrinks as far as the card needs. The card never covers the move
// count, a cell of the board's grid or a button, and its text is body size.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace slidelab::scenes {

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
  // Lays the steps out again now (the frame does it whenever the screen or the board moved).
  void Refresh();

 protected:
  void Awake() override { Refresh(); }
  void Update() override;
  // The board goes back to its own place, unless another guide already holds it.
  void OnDestroy() override;

 private:
  // What the layout was made for; a change asks for a new one.
  struct Key {
    float width = 0, height = 0, scale = 0;
    engine::Rect safeArea;
    engine::Vec3 viewsOrigin, viewsUnit;
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey() const;
  Key key_;
};

}  // namespace slidelab::scenes
