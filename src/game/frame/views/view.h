#pragma once

#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// The generic board view: follows its Game entity's Tile (as cell x cell width) and
// Position, and destroys its object when the entity is destroyed.
class View : public BaseView,
             public IView,
             public IPositionListener,
             public IGameDestroyedListener,
             public ITileListener {
 public:
  void Link(ecs::Entity& entity) override;
  void OnPosition(GameEntity& entity, Float2 value) override;
  void OnDestroyed(GameEntity& entity) override;
  void OnTile(GameEntity& entity, CellPair value) override;

 protected:
  virtual void UpdateLocalPosition(GameEntity& entity, Float3 position);
  virtual void UpdateGlobalPosition(GameEntity& entity, Float3 position);
  virtual void Destroy();

  // The board position of a cell: the cell scaled by the configured cell width.
  static Float2 CellPosition(CellPair cell);
};

// The base of the four scene views (menu, level book, board, lab); linked to the scene
// entity when the scene starts.
class MenuUiView : public BaseView, public IView {};

}  // namespace slidelab
