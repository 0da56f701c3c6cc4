/*
 * Remembers a draw list so that a later one can be compared with it. Take copies the list and
 * moves the texts its items view into one buffer of its own, so the copy outlives the caller's
 * strings. Matches then compares field by field, and answers false until the first Take and again
 * after Clear.
 */
#include "platform/sdl/draw_list_snapshot.h"

namespace sdl {
namespace {

// Numbers are compared exactly, so the smallest movement counts as a change.
bool SameItem(const engine::DrawItem& a, const engine::DrawItem& b) {
  for (int i = 0; i < 4; ++i) {
    if (a.corners[i] != b.corners[i]) return false;
  }
  return a.kind == b.kind && a.space == b.space && a.color == b.color && a.sprite == b.sprite &&
         a.text == b.text && a.fontSize == b.fontSize && a.bold == b.bold &&
         a.alignment == b.alignment && a.sortingOrder == b.sortingOrder;
}

bool SameCamera(const engine::DrawCamera& a, const engine::DrawCamera& b) {
  return a.present == b.present && a.position == b.position &&
         a.orthographicSize == b.orthographicSize && a.background == b.background;
}

}  // namespace

bool DrawListSnapshot::Matches(const engine::DrawList& list) const {
  // Equal item counts are settled here, which keeps the index into list_.items in range below.
  if (!valid_ || list.screenWidth != list_.screenWidth || list.screenHeight != list_.screenHeight ||
      list.items.size() != list_.items.size() || !SameCamera(list.camera, list_.camera)) {
    return false;
  }
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (!SameItem(list.items[i], list_.items[i])) return false;
  }
  return true;
}

void DrawListSnapshot::Take(const engine::DrawList& list) {
  std::size_t length = 0;
  for (const auto& item : list.items) length += item.text.size();
  texts_.clear();
  texts_.reserve(length);  // no reallocation below: the views stay valid
  list_.camera = list.camera;
  list_.screenWidth = list.screenWidth;
  list_.screenHeight = list.screenHeight;
  // The copied items still view the caller's texts until the loop below points them into texts_.
  list_.items = list.items;
  for (auto& item : list_.items) {
    if (item.text.empty()) continue;
    // Texts "Play" and "Score" end up at offsets 0 and 4 of the buffer.
    const std::size_t at = texts_.size();
    texts_.append(item.text);
    item.text = std::string_view(texts_).substr(at, item.text.size());
  }
  valid_ = true;
}

}  // namespace sdl
