#include "game/popups/popup_pause.h"

#include "game/board/game_contexts_extension.h"
#include "game/levelbook/game_level_contexts_extension.h"

namespace slidelab {

void PopupPause::Start() {
  MusicSwitchPopup::Start();
  if (btnMenu) btnMenu->onClick.AddListener([this] { backToMenu(); });
  ReadMusicState();
  setupTaskName();
  SetupButtonMusic();
  SetupButtonFeedback();
}

void PopupPause::setupTaskName() {
  if (!txtTaskName) return;
  GameContext& game = Contexts::sharedInstance().game;
  txtTaskName->text =
      game.hasLevel()
          ? GameLevelContextsExtension::toLevelName(GameContextsExtension::CurrentLevel(game))
          : std::string();
}

void PopupPause::SetupButtonFeedback() {
  // The feedback widget (StomtManager on the object tagged "StomtPopup") comes here.
}

void PopupPause::backToMenu() {
  DestroyEntity();
  Contexts::sharedInstance().scene.ReplaceScene(SceneType::MENU);
}

}  // namespace slidelab
