#pragma once

#include <vector>

#include "engine/sprite.h"
#include "engine/ui.h"
#include "game/config/asset_configs.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"
#include "game/levelbook/views/paper_card_layout.h"
#include "game/progress/level_completion_state.h"

namespace slidelab {

// One row of a book card: the level's name, the icons of its elements and the button that
// starts it, whose look tells how far the level is solved.
class LevelCardRowView : public BaseView {
 public:
  static constexpr engine::Color kBestMoveTint = engine::Color::FromRGBA8(255, 233, 0, 255);

  const IElementAssetConfig* monsterAssetConfig = nullptr;
  engine::Image* monster1 = nullptr;
  engine::Image* monster2 = nullptr;
  engine::Image* monster3 = nullptr;
  const engine::Sprite* spriteNewPlay = nullptr;
  const engine::Sprite* spriteFinishPlay = nullptr;
  engine::TextLabel* experimentName = nullptr;
  engine::Button* btnStart = nullptr;
  // Shown only on a level solved within its target; optional.
  engine::SceneObject* bestMark = nullptr;

  // One to three elements, else "Out of index exception" and nothing further is bound.
  // The name reads chapter-row ("8-1" for the first row of 801 .. 805).
  void BindData(const std::vector<ElementType>& elementTypes, GameLevel value, int position,
                LevelCompletionState state);
  void setButtonState(LevelCompletionState state);
  // The start button now starts this level, and only this one.
  void setupPlay(GameLevel level);
  void startGameWithLevel(GameLevel level);
  // Takes the height and place of row `index` of the layout; its pieces stay centred on it.
  void FitHeight(const PaperCardLayout& layout, int index);
};

}  // namespace slidelab
