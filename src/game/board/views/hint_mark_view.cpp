#include "game/board/views/hint_mark_view.h"

#include <algorithm>
#include <cstdlib>

#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {
namespace {

// The board object that the view-creation system makes for the pieces.
constexpr const char* kBoardObject = "Board";

// In front of the end cells (which stand 1.2 in front of the board) and, by their sorting
// order, under the characters, so that the arrow starts beneath the one that moves.
constexpr float kDepth = -1.3f;

// The arrow's sprites on their 128-unit cell grid: the head's tip and base from its centre,
// how far the tip stops short of the stop mark's centre, and how far the shaft reaches into
// the head so that no gap shows between them.
constexpr float kGrid = 128;
constexpr float kHeadTip = 46;
constexpr float kHeadBase = 14;
constexpr float kTipShortOfStop = 24;
constexpr float kShaftIntoHead = 10;

float CellWidth() {
  auto& config = Contexts::sharedInstance().config;
  return config.hasGameConfig() && config.gameConfig().value ? config.gameConfig().value->Tile_W()
                                                             : ScriptableGameConfig::kTileWidth;
}

// The arrow is drawn pointing up; these turn it about z onto the slide.
float DegreesFor(CellPair step) {
  if (step.x < 0) return 90;
  if (step.y < 0) return 180;
  if (step.x > 0) return 270;
  return 0;
}

}  // namespace

void HintMarkView::Raise(engine::Engine& engine, CellPair from, CellPair to) {
  Clear(engine);
  engine::SceneObject* board = engine.Find(kBoardObject);
  if (!board) {
    engine.log().Warning("The hint's move is not marked: there is no board on the screen");
    return;
  }
  auto instance = engine.resources().Instantiate(kTemplate, board);
  HintMarkView* view = instance ? (*instance)->GetComponent<HintMarkView>() : nullptr;
  if (!view) {
    if (instance) (*instance)->Destroy();
    engine.log().Error(std::string(kTemplate) + " cannot be found.");
    return;
  }
  view->Show(from, to);
}

void HintMarkView::Clear(engine::Engine& engine) {
  for (HintMarkView* mark : engine.FindObjectsOfType<HintMarkView>(true)) {
    mark->gameObject().Destroy();
  }
}

void HintMarkView::Show(CellPair from, CellPair to) {
  const float w = CellWidth();
  const float unit = w / kGrid;
  gameObject().localPosition = {w * static_cast<float>(from.x), w * static_cast<float>(from.y),
                                kDepth};
  const CellPair step{to.x - from.x, to.y - from.y};
  const float distance = w * static_cast<float>(std::abs(step.x) + std::abs(step.y));

  if (stop) {
    stop->localPosition = {w * static_cast<float>(step.x), w * static_cast<float>(step.y), 0};
  }
  if (arrow) arrow->localEulerAngles = {0, 0, DegreesFor(step)};
  const float tip = distance - kTipShortOfStop * unit;
  if (head) head->localPosition = {0, tip - kHeadTip * unit, 0};
  if (shaft) {
    // One cell long at scale 1; it starts under the character and ends inside the head.
    const float end = std::max(0.0f, tip - (kHeadTip + kHeadBase - kShaftIntoHead) * unit);
    shaft->localPosition = {0, end / 2, 0};
    shaft->localScale = {1, end / w, 1};
  }
  if (ring) {
    engine()
        .tweens()
        .Scale(*ring, {kPulseScale, kPulseScale, 1}, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

}  // namespace slidelab
