/*
 * Fills and wires the pause window: the level's name, the music switch, feedback and the way to
 * the menu. The name is worked out once at the start, so it does not follow later changes of the
 * level.
 */
#include "game/popups/popup_pause.h"

#include <stdexcept>

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "game/services/stomt_manager.h"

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
  // A made level has no book name.
  if (game.hasGenerated()) {
    // The day tells the two kinds of made level apart: present for the daily one, absent for an
    // endless one.
    txtTaskName->text = engine().localization().Lookup(
        game.generated().day ? "menu/daily" : "menu/endless", engine().log());
    return;
  }
  // The current level is asked for only when there is one; otherwise the label is cleared, so no
  // template text is left in it.
  txtTaskName->text =
      game.hasLevel()
          ? GameLevelContextsExtension::toLevelName(GameContextsExtension::CurrentLevel(game))
          : std::string();
}

void PopupPause::SetupButtonFeedback() {
  if (!btnFeedback) return;
  btnFeedback->onClick.AddListener([this] {
    Close();
    StomtManager* stomt = StomtManager::OnTaggedObject(engine());
    if (!stomt) throw std::runtime_error("PopupPause: the scene has no feedback widget");
    stomt->ShowStomt();
  });
}

void PopupPause::backToMenu() {
  DestroyEntity();
  Contexts::sharedInstance().scene.ReplaceScene(SceneType::MENU);
}

}  // namespace slidelab
