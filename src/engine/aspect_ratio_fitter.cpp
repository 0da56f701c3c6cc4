/*
 * Tries the parent's full width first and switches to its full height if that falls short.
 */
#include "engine/aspect_ratio_fitter.h"

#include "engine/scene_object.h"
#include "engine/ui.h"

namespace engine {

void AspectRatioFitter::Fit() {
  // The negated comparison also turns away a NaN ratio.
  if (aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
  auto* rect = gameObject().GetComponent<RectTransform>();
  SceneObject* parent = gameObject().parent();
  const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  if (!rect || !parentRect) return;
  const Vec2 room = parentRect->size();
  if (!(room.x > 0) || !(room.y > 0)) return;
  Vec2 size{room.x, room.x / aspectRatio};
  // A 100 by 200 parent at ratio 1 first gives 100 by 100, then 200 by 200.
  if (size.y < room.y) size = {room.y * aspectRatio, room.y};
  rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = size;
  gameObject().localPosition.x = 0;
  gameObject().localPosition.y = 0;
}

}  // namespace engine
