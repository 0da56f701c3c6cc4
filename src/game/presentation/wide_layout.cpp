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
  screen_.reset();
}

void WideLayout::PlaceFillingHeight(engine::SceneObject& object, engine::Vec2 anchor,
                                    engine::Vec3 position, float share) {
  Place(object, anchor, position);
  entries_.back().fillHeight = share;
}

void WideLayout::Apply() {
  const engine::Screen& screen = engine().screen();
  if (screen_ == screen.info()) return;
  screen_ = screen.info();
  const bool wide = IsWide(screen);
  auto* canvas = GetComponent<engine::Canvas>();
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
    scaler->referenceResolution = wide ? kWideReference : kTallReference;
    // This frame is drawn at the new scale already.
    if (canvas) canvas->Refresh();
  }
  const float unit = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  const float safeHeight =
      screen.safeArea().height > 0 ? screen.safeArea().height : static_cast<float>(screen.height());
  for (Entry& entry : entries_) {
    if (wide && entry.fillHeight > 0 && entry.tall.size.y > 0) {
      const float scale = entry.fillHeight * safeHeight / unit / entry.tall.size.y;
      entry.wide.scale = {scale, scale, 1};
    }
    Put(*entry.object, wide ? entry.wide : entry.tall);
  }
}

}  // namespace slidelab
