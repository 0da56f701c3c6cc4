/*
 * Binds one level to a row of the book card and sizes the row to the card's layout. BindData sets
 * the icons and the name, then the button's look through setButtonState and its click through
 * setupPlay; a click ends in startGameWithLevel, which passes the level on through the shared
 * contexts. FitHeight touches only sizes and the vertical place, so it does not depend on what is
 * bound.
 */
#include "game/levelbook/views/level_card_row_view.h"

#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "game/board/game_contexts_extension.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void LevelCardRowView::BindData(const std::vector<ElementType>& elementTypes, GameLevel value,
                                int position, LevelCompletionState state) {
  // Checked before anything is changed, so a refused list leaves the row as it was. The upper
  // limit is the number of icon slots below.
  if (elementTypes.empty() || elementTypes.size() > 3) {
    throw std::out_of_range("Out of index exception");
  }
  if (!monsterAssetConfig) throw std::runtime_error("The level row has no element icons");
  engine::Image* icons[] = {monster1, monster2, monster3};
  // All three are hidden first, because a row bound again with fewer elements would keep old
  // icons: C and O fill the first two slots and the third stays hidden.
  for (engine::Image* icon : icons) icon->gameObject().SetActive(false);
  for (std::size_t i = 0; i < elementTypes.size(); ++i) {
    icons[i]->sprite = monsterAssetConfig->GetSprite(elementTypes[i]);
    // An icon the resources lack (logged when the table was read) stays hidden.
    icons[i]->gameObject().SetActive(icons[i]->sprite != nullptr);
  }
  // Integer division gives the chapter and the zero-based position gives the row: 805 at position
  // 4 reads "8-5".
  experimentName->text = std::to_string(ToInt(value) / 100) + "-" + std::to_string(position + 1);
  setButtonState(state);
  setupPlay(value);
}

void LevelCardRowView::setButtonState(LevelCompletionState state) {
  auto* image = btnStart->GetComponent<engine::Image>();
  if (!image) return;
  switch (state) {
    case LevelCompletionState::NEW:
      image->sprite = spriteNewPlay;
      // White clears the tint that an earlier BEST state may have left on the image.
      image->color = engine::Color::White();
      break;
    case LevelCompletionState::COMPLETE:
      image->sprite = spriteFinishPlay;
      image->color = engine::Color::White();
      break;
    case LevelCompletionState::BEST:
      image->sprite = spriteFinishPlay;
      image->color = kBestMoveTint;
      break;
  }
  if (bestMark) bestMark->SetActive(state == LevelCompletionState::BEST);
}

void LevelCardRowView::setupPlay(GameLevel level) {
  // Without this, binding the row again would add a second listener, and one click would start the
  // earlier level too.
  btnStart->onClick.RemoveAllListeners();
  btnStart->onClick.AddListener([this, level] {
    engine().audio().PlaySound(ConfigConstants::SFX_BUTTON_CLICK_START_GAME, 1.0f);
    startGameWithLevel(level);
  });
}

void LevelCardRowView::startGameWithLevel(GameLevel level) {
  Contexts& contexts = Contexts::sharedInstance();
  contexts.scene.ReplaceScene(SceneType::GAME);
  GameContextsExtension::PlayLevel(contexts.game, level, engine().log());
}

void LevelCardRowView::FitHeight(const PaperCardLayout& layout, int index) {
  auto resize = [](engine::SceneObject& object, engine::Vec2 size) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) rect->sizeDelta = size;
  };
  auto& row = gameObject();
  if (auto* rect = row.GetComponent<engine::RectTransform>()) {
    rect->sizeDelta.y = layout.rowHeight;
  }
  // Rows run downwards from y = 0: with a height of 166 and a spacing of 8, row 2 stands at -348.
  row.localPosition.y = -static_cast<float>(index) * (layout.rowHeight + layout.rowSpacing);
  for (engine::Image* icon : {monster1, monster2, monster3}) {
    if (icon) resize(icon->gameObject(), {layout.iconSize, layout.iconSize});
  }
  if (btnStart) resize(btnStart->gameObject(), {layout.buttonSize, layout.buttonSize});
}

}  // namespace slidelab
