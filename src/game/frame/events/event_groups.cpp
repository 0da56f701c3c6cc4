/*
 * Fills each feature with the event systems of one context, so a schedule that adds the feature
 * gets that context's listener calls. Each constructor hands its systems the single context they
 * watch, and adds them in a fixed sequence: where a group has a Destroyed event system, it goes in
 * first.
 */
#include "game/frame/events/event_groups.h"

#include "game/frame/events/event_systems.h"

namespace slidelab {

GameEventSystems::GameEventSystems(Contexts& contexts) {
  Add<GameDestroyedEventSystem>(contexts.game);
  Add<GlobalPositionEventSystem>(contexts.game);
  Add<PositionEventSystem>(contexts.game);
  Add<ScreenSizeChangeEventSystem>(contexts.game);
  Add<TileEventSystem>(contexts.game);
}

SceneEventSystems::SceneEventSystems(Contexts& contexts) {
  Add<AnySceneEventSystem>(contexts.scene);
}

PopupEventSystems::PopupEventSystems(Contexts& contexts) {
  Add<PopupDestroyedEventSystem>(contexts.popup);
  Add<PopupWindowEventSystem>(contexts.popup);
}

GameScoreEventSystems::GameScoreEventSystems(Contexts& contexts) {
  Add<GameScoreDestroyedEventSystem>(contexts.gameScore);
  Add<ScoreEventSystem>(contexts.gameScore);
}

GoLabEventSystems::GoLabEventSystems(Contexts& contexts) {
  Add<GoLabDestroyedEventSystem>(contexts.goLab);
  Add<AnyItemSelectEventSystem>(contexts.goLab);
  Add<MonsterCardEventSystem>(contexts.goLab);
}

}  // namespace slidelab
