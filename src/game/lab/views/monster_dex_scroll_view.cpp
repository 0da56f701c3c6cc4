/*
 * Computes grid positions for a scroll area's children, centred horizontally and growing downwards
 * from the top edge.
 */
#include "game/lab/views/monster_dex_scroll_view.h"

namespace slidelab {

void GridLayout::Arrange() {
  const auto& children = gameObject().children();
  const float width =
      static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
  int i = 0;
  for (engine::SceneObject* child : children) {
    if (!child->activeSelf() || child->isDestroyed()) continue;
    // Columns must be at least 1, as it divides here. With the defaults the width is 4 * 230 + 3 *
    // 16 = 968, so the sixth active child (i = 5) goes to column 1, row 1, at (-123, -452.5).
    const int column = i % columns;
    const int row = i / columns;
    child->localPosition = {
        -width / 2 + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
        -cellSize.y / 2 - static_cast<float>(row) * (cellSize.y + spacing.y), 0};
    ++i;
  }
}

}  // namespace slidelab
