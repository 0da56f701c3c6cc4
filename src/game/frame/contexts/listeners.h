/*
 * Lets views hear about component changes without the notifying code knowing their classes. A view
 * implements the interfaces for the components it follows, and listener components on entities
 * refer to views through these types. The callbacks return nothing, so a view cannot answer
 * through the call itself.
 */
#pragma once

// The listener interfaces that views implement, one operation each, called with the entity
// and the component's field values in field order.

#include <string>

#include "game/frame/contexts/components.h"

namespace ecs {
class Entity;
}

namespace slidelab {

// A view binds itself to an entity.
class IView {
 public:
  // Virtual, as in the other interfaces here, so that deleting a view through an interface pointer
  // runs its full destructor.
  virtual ~IView() = default;
  // Takes the general entity class, which keeps the interface independent of a single context.
  virtual void Link(ecs::Entity& entity) = 0;
};

// Each entity type yields a distinct interface, so one view can listen in two contexts and tell
// the calls apart by the parameter type.
template <class TEntity>
class IDestroyedListener {
 public:
  virtual ~IDestroyedListener() = default;
  virtual void OnDestroyed(TEntity& entity) = 0;
};

class IAnyItemSelectListener {
 public:
  virtual ~IAnyItemSelectListener() = default;
  virtual void OnAnyItemSelect(GoLabEntity& entity, int selected) = 0;
};

class IAnySceneListener {
 public:
  virtual ~IAnySceneListener() = default;
  virtual void OnAnyScene(SceneEntity& entity, SceneType sceneType) = 0;
};

class IGlobalPositionListener {
 public:
  virtual ~IGlobalPositionListener() = default;
  virtual void OnGlobalPosition(GameEntity& entity, Float3 value) = 0;
};

class IMonsterCardListener {
 public:
  virtual ~IMonsterCardListener() = default;
  // The name arrives by reference; a view that needs it after the call should keep its own copy,
  // since the card may be replaced or destroyed.
  virtual void OnMonsterCard(GoLabEntity& entity, bool locked, int numOfDex,
                             const std::string& name, ChemicalType chemicalType,
                             bool completed) = 0;
};

class IPopupWindowListener {
 public:
  virtual ~IPopupWindowListener() = default;
  // A nested enum cannot be named through a forward declaration of its struct, so this header
  // needs the full components.h.
  virtual void OnPopupWindow(PopupEntity& entity, PopupWindowComponent::Window value) = 0;
};

class IPositionListener {
 public:
  virtual ~IPositionListener() = default;
  virtual void OnPosition(GameEntity& entity, Float2 value) = 0;
};

class IRotationListener {
 public:
  virtual ~IRotationListener() = default;
  virtual void OnRotation(LevelEntity& entity, Float2 value) = 0;
};

class IScoreListener {
 public:
  virtual ~IScoreListener() = default;
  virtual void OnScore(GameScoreEntity& entity, int currentMove, int bestMove) = 0;
};

class IScreenSizeChangeListener {
 public:
  virtual ~IScreenSizeChangeListener() = default;
  virtual void OnScreenSizeChange(GameEntity& entity, CellPair value, Float2 size) = 0;
};

class ITileListener {
 public:
  virtual ~ITileListener() = default;
  virtual void OnTile(GameEntity& entity, CellPair value) = 0;
};

}  // namespace slidelab
