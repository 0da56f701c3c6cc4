#include "game/presentation/wide_layout.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab {
namespace {

void Put(engine::SceneObject& object, const auto& stand) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->anchorMin = stand.anchorMin;
    rect->anchorMax = stand.anchorMax;
    rect->sizeDelta = stand.size;
  }
  object.localPosition = stand.position;
  object.localScale = stand.scale;
}

}  // namespace

void WideLayout::Place(engine::SceneObject& object, engine::Vec2 anchor, engine::Vec3 position,
                       std::optional<engine::Vec2> size, float scale) {
  Entry entry{&object, {}, {}};
  const auto* rect = object.GetComponent<engine::RectTransform>();
  entry.tall = {rect ? rect->anchorMin : engine::Vec2{0.5f, 0.5f},
                rect ? rect->anchorMax : engine::Vec2{0.5f, 0.5f},
                rect ? rect->sizeDelta : engine::Vec2{}, object.localPosition, object.localScale};
  entry.wide = {anchor, anchor, size.value_or(entry.tall.size), position, {scale, scale, 1}};
  entries_.push_back(entry);
  wide_.reset();
}

void WideLayout::Apply() {
  const bool wide = IsWide(engine().screen());
  if (wide_ == wide) return;
  wide_ = wide;
  for (const Entry& entry : entries_) Put(*entry.object, wide ? entry.wide : entry.tall);
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
    scaler->referenceResolution = wide ? kWideReference : kTallReference;
    // This frame is drawn at the new scale already.
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->Refresh();
  }
}

}  // namespace slidelab
