/*
 * Fades the overlay in and out and switches it off after a fade-out, unless another fade has been
 * asked for meanwhile.
 */
#include "game/popups/popup_main.h"

#include "engine/engine.h"
#include "game/frame/config_constants.h"

namespace slidelab {

void PopupMain::Awake() {
  Image();
}

engine::Image* PopupMain::Image() {
  if (!_imageOverlay && overlay) _imageOverlay = overlay->GetComponent<engine::Image>();
  return _imageOverlay;
}

void PopupMain::MakeOverlayActive() {
  engine::Image* image = Image();
  if (!image) return;
  ++_fades;
  image->gameObject().SetActive(true);
  engine().tweens().ImageColor(*image, _activateColor, ConfigConstants::ANIMATION_TIME_POPUP);
}

void PopupMain::MakeOverlayInactive() {
  engine::Image* image = Image();
  if (!image) return;
  const std::uint64_t fade = ++_fades;
  // Active during the fade, so that it shows.
  image->gameObject().SetActive(true);
  engine()
      .tweens()
      .ImageColor(*image, _inactivateColor, ConfigConstants::ANIMATION_TIME_POPUP)
      .SetLink(gameObject())
      .OnComplete([this, fade] {
        // If a fade-out took number 1 and a fade-in then raised the counter to 2, the numbers
        // differ and the overlay stays active.
        if (fade == _fades && overlay) overlay->SetActive(false);
      });
}

}  // namespace slidelab
