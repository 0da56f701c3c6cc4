#pragma once

#include <string>
#include <vector>

#include "engine/draw_list.h"

namespace sdl {

// A copy of the last drawn list, texts included, so that a frame whose list is the same
// need not be drawn again.
class DrawListSnapshot {
 public:
  // Same camera, screen and items (where the items came from aside).
  bool Matches(const engine::DrawList& list) const;
  void Take(const engine::DrawList& list);
  void Clear() { valid_ = false; }

 private:
  bool valid_ = false;
  engine::DrawList list_;
  std::string texts_;  // the items' texts point in here
};

}  // namespace sdl
