/*
 * Compares the animator's state with the last one handled and redraws only when it differs. A
 * state with a clip gets its sprite and a pop; one without a clip clears the image.
 */
#include "game/presentation/animator_sprite_clips.h"

#include "engine/engine.h"
#include "engine/tweens.h"

namespace slidelab {

void AnimatorSpriteClips::Awake() {
  // Nothing shows until a state with a picture plays: an image without a sprite would draw
  // a filled box.
  if (image && !image->sprite) image->color = engine::Color::Clear();
}

void AnimatorSpriteClips::Update() {
  if (!animator || !image || animator->currentState() == shown_) return;
  shown_ = animator->currentState();
  const engine::Sprite* sprite = nullptr;
  // The loop runs to the end, so of two entries for one state the later wins.
  for (const auto& [state, clip] : clips) {
    if (state == shown_) sprite = clip;
  }
  image->sprite = sprite;
  image->color = sprite ? engine::Color::White() : engine::Color::Clear();
  if (!sprite) return;
  engine::SceneObject& object = image->gameObject();
  object.localScale = {0.5f, 0.5f, 1};
  engine::Tweens& tweens = engine().tweens();
  // The breath starts when the pop completes, so it swings from full size to kBreathScale and
  // back; -1 repeats it without end.
  tweens.Scale(object, {1, 1, 1}, kPopTime).SetLink(object).OnComplete([&object, &tweens] {
    tweens.Scale(object, {kBreathScale, kBreathScale, 1}, kBreathTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(object);
  });
}

}  // namespace slidelab
