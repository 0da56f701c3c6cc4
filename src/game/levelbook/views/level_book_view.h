#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

class PaperCardView;

// The level book: the front card showing the current experiment and, behind it, the card
// of the next one. A drag tilts the front card; a quick release flings it away and the
// cards swap, moving the book on to the next experiment.
class LevelBookView : public BaseView {
 public:
  static constexpr std::string_view CARD_TEMPLATE = "LevelCard/LevelBookCard";
  // Where both cards stand under the book.
  static constexpr float CARD_POSITION_Y = -993;
  static constexpr const char* FRONT_CARD_NAME = "FrontCard";
  static constexpr const char* BACK_CARD_NAME = "BackCard";
  // A release flings the card only this fast (the input system's multiplier) ...
  static constexpr float FLING_MULTIPLIER = 1.5f;
  // ... and tilted more than this many degrees.
  static constexpr float FLING_MIN_ANGLE = 2;
  static constexpr float FLING_ANGLE = 20;
  static constexpr float FLING_SECONDS = 0.3f;
  static constexpr float RETURN_SECONDS = 0.3f;
  static constexpr float TILT_SECONDS = 0.1f;

  PaperCardView* paperCardView = nullptr;
  PaperCardView* nextPaperCardView = nullptr;

  // Tilts the front card by that many degrees more.
  void setRotation(float rotation);
  // The release of a drag: fling or return upright.
  void doComplete(float multiplier);
  // The fling's end: the card behind comes to the front.
  void SwappingCard();
  void UpdateToNextLevel();
  // Fill the front card and the card behind; the list, in row order, must not be empty.
  void AddLevel(const std::vector<LevelEntity*>& entities);
  void AddNextLevel(const std::vector<LevelEntity*>& entities);
  void ClearAllLevelsOnNextCard();

  // The front card's angle about z, in (-180, 180].
  float FrontCardAngle() const;

 protected:
  void Start() override { SetUpCards(); }

 private:
  void SetUpCards();
  void NameCards();
  PaperCardView* MakeCard();
  void Fill(PaperCardView& card, const std::vector<LevelEntity*>& entities);

  // A release reported twice in one frame flings once with one sound.
  std::int64_t _lastFlingFrame = -1;
};

}  // namespace slidelab
