#pragma once

#include "engine/scene_object.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The dex's scrolling area. The cards are placed under contentContainer, which lays them
// out in rows.
class MonsterDexScrollView : public BaseView, public IView {
 public:
  engine::SceneObject* contentContainer = nullptr;

  // The dex needs no entity of its own.
  void Link(ecs::Entity&) override {}
};

// Lays out the active children of its object in a grid from the top left, in sibling
// order, each at the cell size (a card's RectTransform keeps its own size).
class GridLayout : public engine::Behaviour {
 public:
  int columns = 4;
  engine::Vec2 cellSize{230, 291};
  engine::Vec2 spacing{16, 16};

  // Places the children now; runs every frame, as cards come and go.
  void Arrange();

 protected:
  void Update() override { Arrange(); }
};

}  // namespace slidelab
