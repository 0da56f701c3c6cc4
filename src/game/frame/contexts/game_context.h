#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_GAME_COMPONENTS(X) \
  X(DATA,     Asset,                    asset,                    AssetComponent)                    \
  X(DATA,     AssignParent,             assignParent,             AssignParentComponent)             \
  X(UNIQUE,   Board,                    board,                    BoardComponent)                    \
  X(DATA,     BoardStatus,              boardStatus,              BoardStatus)                       \
  X(FLAG,     Destroyed,                destroyed,                DestroyedComponent)                \
  X(LISTENER, GameDestroyedListener,    gameDestroyedListener,    GameDestroyedListenerComponent)    \
  X(DATA,     GlobalPosition,           globalPosition,           GlobalPositionComponent)           \
  X(LISTENER, GlobalPositionListener,   globalPositionListener,   GlobalPositionListenerComponent)   \
  X(FLAG,     Interactive,              interactive,              InteractiveComponent)              \
  X(UNIQUE,   Level,                    level,                    LevelComponent)                    \
  X(FLAG,     Movable,                  movable,                  MovableComponent)                  \
  X(DATA,     Obstacle,                 obstacle,                 ObstacleComponent)                 \
  X(FLAG,     Piece,                    piece,                    PieceComponent)                    \
  X(DATA,     Player,                   player,                   PlayerComponent)                   \
  X(DATA,     PlayerEnd,                playerEnd,                PlayerEndComponent)                \
  X(DATA,     PlayerState,              playerState,              PlayerStateComponent)              \
  X(DATA,     Position,                 position,                 PositionComponent)                 \
  X(LISTENER, PositionListener,         positionListener,         PositionListenerComponent)         \
  X(FLAG,     Reset,                    reset,                    ResetComponent)                    \
  X(UNIQUE,   ScreenSizeChange,         screenSizeChange,         ScreenSizeChangeComponent)         \
  X(LISTENER, ScreenSizeChangeListener, screenSizeChangeListener, ScreenSizeChangeListenerComponent) \
  X(DATA,     Tile,                     tile,                     TileComponent)                     \
  X(LISTENER, TileListener,             tileListener,             TileListenerComponent)             \
  X(DATA,     TileMoved,                tileMoved,                TileMovedComponent)                \
  X(DATA,     TileUndone,               tileUndone,               TileUndoneComponent)               \
  X(FLAG,     Undo,                     undo,                     UndoComponent)                     \
  X(DATA,     UndoHistory,              undoHistory,              UndoHistoryComponent)              \
  X(FLAG,     UndoSlide,                undoSlide,                UndoSlideComponent)                \
  X(DATA,     View,                     view,                     ViewComponent)                     \
  /* The made levels' own, after the board's: the indices above stay as they are. */       \
  X(UNIQUE,   Generated,                generated,                GeneratedComponent)                \
  X(UNIQUE,   MakeLevel,                makeLevel,                MakeLevelComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Game, "Game", SLIDELAB_GAME_COMPONENTS)

}  // namespace slidelab
