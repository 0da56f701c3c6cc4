/*
 * Connects the buttons of the board scene to the game. The handlers do not touch pieces or windows
 * directly: they create Popup entities, flag the board entity or replace its level, and other
 * systems react to that.
 */
#include "game/board/game_ui_view.h"

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/frame/contexts/popup_contexts_extension.h"
#include "game/frame/views/entity_link.h"
#include "game/services/ads_manager.h"

namespace slidelab {
namespace {

// Each call adds an entity of its own, so CheckIfNoPopupsAppear is false from here until the Popup
// context is empty again.
void OpenWindow(PopupWindowComponent::Window window) {
  Contexts::sharedInstance().popup.CreateEntity().AddPopupWindow(window);
}

}  // namespace

void GameUiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  AddClickHandler(btnMenu, &GameUiView::showTips);
  AddClickHandler(btnReset, &GameUiView::ResetBoard);
  AddClickHandler(btnNext, &GameUiView::showSettings);
  AddClickHandler(btnUndo, &GameUiView::UndoMove);
}

void GameUiView::showTips() {
  OpenWindow(PopupWindowComponent::Window::BUY_TIPS);
}

void GameUiView::showSettings() {
  OpenWindow(PopupWindowComponent::Window::PAUSE);
}

void GameUiView::ResetBoard() {
  GameContextsExtension::ResetCurrentLevel(Contexts::sharedInstance());
  ShowAvailableAdsGuarded(engine().log());
}

// Only sets a flag on the board entity; without a board entity nothing happens.
void GameUiView::UndoMove() {
  GameContextsExtension::UndoLastMove(Contexts::sharedInstance().game);
}

// Windows are cleared even when there is no board to move on.
void GameUiView::NextLevel() {
  Contexts& contexts = Contexts::sharedInstance();
  if (contexts.game.hasBoard()) GameContextsExtension::PlayNextLevel(contexts.game, engine().log());
  PopupContextsExtension::Clear(contexts.popup);
}

void GameUiView::BackToMenu() {
  ReplaceLinkedScene(SceneType::MENU);
}

}  // namespace slidelab
