#pragma once

// Board queries and level-flow operations on the Game context.

#include "engine/log.h"
#include "engine/scene_object.h"
#include "game/frame/contexts/contexts.h"
#include "levels/generator.h"

namespace slidelab::GameContextsExtension {

// ---- board state ----
bool CheckIfBoardHasCompleted(GameContext& game);
// True when the Popup context holds no entity at all, flagged or not.
bool CheckIfNoPopupsAppear(Contexts& contexts);
void markBoardStatusCompleted(GameContext& game);

// ---- the sliding rule ----
// The cell's obstacle if it has one, else a character at the cell, else null.
GameEntity* FindObstacle(GameContext& game, CellPair tileXY);
// True when a board piece stands at the cell.
bool IsBlock(GameContext& game, CellPair tileXY);
bool HasPlayer(GameContext& game, CellPair tileXY);
// The cell where a slide from tileXY in the direction ends.
CellPair GetAvailableTileXYByDirection(Contexts& contexts, CellPair direction, CellPair tileXY);
// The Tile of the entity whose GlobalPosition is nearest the point; (0, 0) with none.
CellPair GetTileXYByPosition(GameContext& game, Float3 position);

// ---- level flow ----
// Replaces the board's Level with the next one (805 is followed by 101).
void PlayNextLevel(GameContext& game, engine::Log& log);
// After a win: the book's next level, the endless lab's next one, or back to the menu after
// the day's experiment.
void PlayOnAfterWin(Contexts& contexts, engine::Log& log);
// The day's experiment (`day` set) or an endless level to make for the board, in place of a
// book level.
void PlayMadeLevel(GameContext& game, const levels::GeneratorRequest& request,
                   std::optional<std::int64_t> day);
// Flags the board Reset, closes every window and raises "reset".
void ResetCurrentLevel(Contexts& contexts);
// Asks for the board's last move to be taken back (see UndoSystem).
void UndoLastMove(GameContext& game);
// Puts the level on the level entity (made when there is none) for the board to build.
void PlayLevel(GameContext& game, GameLevel level, engine::Log& log);
GameLevel CurrentLevel(GameContext& game);
// Shows or hides every direct child of the object.
engine::SceneObject& ActiveChild(engine::SceneObject& object, bool active);

}  // namespace slidelab::GameContextsExtension
