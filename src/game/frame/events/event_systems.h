/*
 * Joins components to listener calls at compile time: each SLIDELAB_EVENT row produces a traits
 * struct, and the aliases below hand that struct to ecs::EventSystem or ecs::AnyEventSystem. The
 * traits carry the entity type, the component and listener types, their lookup indexes and the
 * static Notify that makes the call. ItemSelect and Scene go through AnyEventSystem and pair with
 * listener components whose names begin with Any; the other rows use EventSystem. A new event
 * needs both a row and an alias here, and a schedule or group must then add the system.
 */
#pragma once

// The event systems: each forwards one component's changes to the views registered as its
// listeners. All share the generic event systems of the framework; a row here names the
// component, its listener component and the call.

#include "ecs/event_system.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

// Builds the names by token pasting: the row (TileEvent, Game, Tile, TileListener, ...) gives a
// struct TileEvent with GameEntity, TileComponent, GameComponentsLookup::Tile and a Notify that
// runs listener.OnTile(entity, component.value). Call is pasted as text, so a row must use the
// parameter names entity and component exactly as Notify spells them. Prefix picks the entity and
// the lookup table but not the component, which is how one DestroyedComponent serves several
// contexts. Those Destroyed rows never read component, hence maybe_unused.
#define SLIDELAB_EVENT(Traits, Prefix, Name, ListenerName, Call)                  \
  struct Traits {                                                                 \
    using EntityType = Prefix##Entity;                                            \
    using Component = Name##Component;                                            \
    using ListenerComponent = ListenerName##Component;                            \
    static constexpr int kComponent = Prefix##ComponentsLookup::Name;             \
    static constexpr int kListener = Prefix##ComponentsLookup::ListenerName;      \
    static void Notify(ListenerComponent::Listener& listener, EntityType& entity, \
                       [[maybe_unused]] const Component& component) {             \
      listener.Call;                                                              \
    }                                                                             \
  };

// clang-format off
SLIDELAB_EVENT(TileEvent, Game, Tile, TileListener, OnTile(entity, component.value))
SLIDELAB_EVENT(PositionEvent, Game, Position, PositionListener, OnPosition(entity, component.value))
SLIDELAB_EVENT(GlobalPositionEvent, Game, GlobalPosition, GlobalPositionListener, OnGlobalPosition(entity, component.value))
SLIDELAB_EVENT(ScreenSizeChangeEvent, Game, ScreenSizeChange, ScreenSizeChangeListener, OnScreenSizeChange(entity, component.value, component.size))
SLIDELAB_EVENT(GameDestroyedEvent, Game, Destroyed, GameDestroyedListener, OnDestroyed(entity))
SLIDELAB_EVENT(ScoreEvent, GameScore, Score, ScoreListener, OnScore(entity, component.currentMove, component.bestMove))
SLIDELAB_EVENT(GameScoreDestroyedEvent, GameScore, Destroyed, GameScoreDestroyedListener, OnDestroyed(entity))
SLIDELAB_EVENT(GameSaveDestroyedEvent, GameSave, Destroyed, GameSaveDestroyedListener, OnDestroyed(entity))
SLIDELAB_EVENT(PopupWindowEvent, Popup, PopupWindow, PopupWindowListener, OnPopupWindow(entity, component.value))
SLIDELAB_EVENT(PopupDestroyedEvent, Popup, Destroyed, PopupDestroyedListener, OnDestroyed(entity))
SLIDELAB_EVENT(MonsterCardEvent, GoLab, MonsterCard, MonsterCardListener, OnMonsterCard(entity, component.locked, component.numOfDex, component.name, component.chemicalType, component.completed))
SLIDELAB_EVENT(GoLabDestroyedEvent, GoLab, Destroyed, GoLabDestroyedListener, OnDestroyed(entity))
SLIDELAB_EVENT(AnyItemSelectEvent, GoLab, ItemSelect, AnyItemSelectListener, OnAnyItemSelect(entity, component.selected))
SLIDELAB_EVENT(AnySceneEvent, Scene, Scene, AnySceneListener, OnAnyScene(entity, component.sceneType))
// clang-format on

#undef SLIDELAB_EVENT

using TileEventSystem = ecs::EventSystem<TileEvent>;
using PositionEventSystem = ecs::EventSystem<PositionEvent>;
using GlobalPositionEventSystem = ecs::EventSystem<GlobalPositionEvent>;
using ScreenSizeChangeEventSystem = ecs::EventSystem<ScreenSizeChangeEvent>;
using GameDestroyedEventSystem = ecs::EventSystem<GameDestroyedEvent>;
using ScoreEventSystem = ecs::EventSystem<ScoreEvent>;
using GameScoreDestroyedEventSystem = ecs::EventSystem<GameScoreDestroyedEvent>;
using GameSaveDestroyedEventSystem = ecs::EventSystem<GameSaveDestroyedEvent>;
using PopupWindowEventSystem = ecs::EventSystem<PopupWindowEvent>;
using PopupDestroyedEventSystem = ecs::EventSystem<PopupDestroyedEvent>;
using MonsterCardEventSystem = ecs::EventSystem<MonsterCardEvent>;
using GoLabDestroyedEventSystem = ecs::EventSystem<GoLabDestroyedEvent>;
using AnyItemSelectEventSystem = ecs::AnyEventSystem<AnyItemSelectEvent>;
using AnySceneEventSystem = ecs::AnyEventSystem<AnySceneEvent>;

}  // namespace slidelab
