/*
 * Binds each cleanup system to the groups whose entities it destroys and bundles some of them into
 * features for a schedule's end. Some groups select by the Destroyed flag, others by a component
 * such as Input that marks an entity as lasting one frame.
 */
#include "game/frame/cleanup/cleanup_systems.h"

namespace slidelab {

DestroyDestroyedGameSystem::DestroyDestroyedGameSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.game.GetGroup(GameMatcher::Destroyed()),
                            &contexts.gameScore.GetGroup(GameScoreMatcher::Destroyed()),
                            &contexts.gameSave.GetGroup(GameSaveMatcher::Destroyed()),
                            &contexts.eventTracker.GetGroup(EventTrackerMatcher::Destroyed())}) {}

DestroyDestroyedPopupSystem::DestroyDestroyedPopupSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.popup.GetGroup(PopupMatcher::Destroyed())}) {}

DestroyInputInputSystem::DestroyInputInputSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.input.GetGroup(InputMatcher::Input())}) {}

// The whole entity goes, not just the record, so a move record needs an entity of its own: put on
// a character, it would take the character along.
DestroyTileSystem::DestroyTileSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.game.GetGroup(GameMatcher::TileMoved()),
                            &contexts.game.GetGroup(GameMatcher::TileUndone())}) {}

DestroyScreenSizeChangeSystem::DestroyScreenSizeChangeSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.game.GetGroup(GameMatcher::ScreenSizeChange())}) {}

// The group holds all the cards; the second argument narrows the destruction to those that also
// carry Destroyed.
GoLabsCleanupSystem::GoLabsCleanupSystem(Contexts& contexts)
    : DestroyCleanupSystem({&contexts.goLab.GetGroup(GoLabMatcher::MonsterCard())},
                           GoLabComponentsLookup::Destroyed) {}

InputCleanupSystems::InputCleanupSystems(Contexts& contexts) {
  Add<DestroyInputInputSystem>(contexts);
}

GameCleanupSystems::GameCleanupSystems(Contexts& contexts) {
  Add<DestroyDestroyedGameSystem>(contexts);
  Add<DestroyDestroyedPopupSystem>(contexts);
  Add<DestroyTileSystem>(contexts);
}

}  // namespace slidelab
