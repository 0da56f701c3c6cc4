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
  // Works the entity's GlobalPosition out again from its Position, after something above the
  // view (the board's fitting) has moved or scaled it.
  void RefreshGlobalPosition(GameEntity& entity);

 protected:
  virtual void UpdateLocalPosition(GameEntity& entity, Float3 position);
  virtual void UpdateGlobalPosition(GameEntity& entity, Float3 position);
  virtual void Destroy();
  // The world position the view has once it stands at `value` under its parent.
  Float3 WorldPosition(Float2 value) const;

  // The board position of a cell: the cell scaled by the configured cell width.
  static Float2 CellPosition(CellPair cell);
};

// The base of the four scene views (menu, level book, board, lab); linked to the scene
// entity when the scene starts.
class MenuUiView : public BaseView, public IView {
 protected:
  // Navigation: replaces Scene on the scene entity the view is linked to, or on the Scene
  // context's own entity when the view is not linked.
  void ReplaceLinkedScene(SceneType type);
};

}  // namespace slidelab
