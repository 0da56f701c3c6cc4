#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

namespace slidelab {

// The pop-up root of a scene: the parent of every window, with the overlay that dims the
// scene while any window is open.
class PopupMain : public engine::Behaviour {
 public:
  // Set in the scene data: a full-screen image.
  engine::SceneObject* overlay = nullptr;

  // Both fade from the overlay's current colour; a fade still running is not stopped.
  void MakeOverlayActive();
  // Deactivates the overlay once the fade ends.
  void MakeOverlayInactive();

 protected:
  // The image is taken when the root is created, before any controller's first frame
  // fades it out.
  void Awake() override;

 private:
  engine::Image* Image();

  engine::Image* _imageOverlay = nullptr;
  engine::Color _activateColor = engine::Color::FromRGBA8(0, 0, 0, 200);
  engine::Color _inactivateColor = engine::Color::FromRGBA8(0, 0, 0, 0);
  // Counts the fades asked for, so that a fade-out overtaken by a fade-in does not hide
  // the overlay of a window that is open.
  std::uint64_t _fades = 0;
};

}  // namespace slidelab
