/*
 * Hands the image's colour to a single tween on start; an object without an image is left alone.
 */
#include "game/presentation/color_tween.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab {

void ColorTween::Start() {
  auto* image = GetComponent<engine::Image>();
  if (!image) return;
  engine::Tween tween = engine().tweens().ImageColor(*image, toColor, durationInSeconds);
  if (looping) tween.SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace slidelab
