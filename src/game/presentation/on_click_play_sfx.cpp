#include "game/presentation/on_click_play_sfx.h"

#include "engine/engine.h"
#include "engine/ui.h"
#include "game/frame/config_constants.h"

namespace slidelab::Utils {

void OnClickPlaySfx::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  // The audio manager outlives every scene object, so the handler may outlive this one.
  engine::AudioManager* audio = &engine().audio();
  button->onClick.AddListener([audio] { audio->PlaySound(ConfigConstants::SFX_BUTTON_CLICK); });
}

}  // namespace slidelab::Utils
