/*
 * Keeps two stands for each registered object, the one it had when registered and one for wide
 * screens, and writes one of them back whenever the screen's info changes. Place and PlaceFilling
 * only record entries; Apply, run from Awake and then each Update, does the moving. Registering
 * clears the remembered screen, so the next Apply lays out all entries again even on an unchanged
 * screen.
 */
#include "game/presentation/wide_layout.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab {
namespace {

void Put(engine::SceneObject& object, const auto& stand) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    rect->anchorMin = stand.anchorMin;
    rect->anchorMax = stand.anchorMax;
    rect->pivot = stand.pivot;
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
  constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
  entry.tall = {rect ? rect->anchorMin : kMiddle,
                rect ? rect->anchorMax : kMiddle,
                rect ? rect->pivot : kMiddle,
                rect ? rect->sizeDelta : engine::Vec2{},
                object.localPosition,
                object.localScale};
  entry.wide = {anchor,   anchor,           entry.tall.pivot, size.value_or(entry.tall.size),
                position, {scale, scale, 1}};
  entries_.push_back(entry);
  screen_.reset();
}

void WideLayout::PlaceFilling(engine::SceneObject& object, engine::Vec2 anchor,
                              engine::Vec3 position, Fill fill, float share,
                              std::optional<engine::Vec2> size, std::optional<engine::Vec2> pivot) {
  Place(object, anchor, position, size);
  // Place copied the object's own pivot into the wide stand; the tall stand keeps that one, so a
  // pivot given here applies to wide screens alone.
  if (pivot) entries_.back().wide.pivot = *pivot;
  entries_.back().fill = fill;
  entries_.back().share = share;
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
  // Read after the refresh above, since the sizes below must be in units of the new scale. The
  // fallback of 1 keeps the division by it valid.
  const float unit = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  engine::Rect safe = screen.safeArea();
  if (safe.width <= 0 || safe.height <= 0) {
    safe = {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  }
  for (Entry& entry : entries_) {
    const bool height = entry.fill == Fill::Height;
    const float own = height ? entry.wide.size.y : entry.wide.size.x;
    if (wide && entry.share > 0 && own > 0) {
      // The safe area is in screen pixels, so dividing by unit turns it into canvas units. With
      // share 0.9, a safe height of 1080, unit 2 and an own height of 1200, the scale is 0.9 *
      // 1080 / 2 / 1200 = 0.405. It starts from the unscaled size, so repeated layouts don't
      // compound.
      const float scale = entry.share * (height ? safe.height : safe.width) / unit / own;
      entry.wide.scale = {scale, scale, 1};
    }
    Put(*entry.object, wide ? entry.wide : entry.tall);
  }
  if (onShape) onShape(wide);
}

}  // namespace slidelab
