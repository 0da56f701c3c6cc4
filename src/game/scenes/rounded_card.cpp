/*
 * Builds a round-cornered card from plain rectangles and discs, and sizes it in a separate step.
 * MakeRoundedCard creates the pieces at zero size, so nothing shows until FitRoundedCard finds
 * them by name and lays them out. Fitting works out each position and extent afresh, so it can be
 * repeated whenever the size changes.
 */
#include "game/scenes/rounded_card.h"

#include <algorithm>
#include <string>

#include "game/scenes/scene_pieces.h"

namespace slidelab::scenes {
namespace {

// Shade comes first so that Fill is drawn over it.
constexpr const char* kLayers[] = {"Shade", "Fill"};
// FitRoundedCard looks these names up, and the prefix "Corner" gives a piece its disc.
constexpr const char* kPieces[] = {"Wide", "Tall", "Corner0", "Corner1", "Corner2", "Corner3"};

}  // namespace

engine::SceneObject& MakeRoundedCard(engine::SceneObject& parent, const char* name,
                                     engine::Color fill, engine::Color shade) {
  auto& card = MakeRect(parent, name, {}, {0, 0});
  for (const char* layer : kLayers) {
    auto& group = MakeRect(card, layer, {}, {0, 0});
    const engine::Color color = std::string(layer) == "Fill" ? fill : shade;
    for (const char* piece : kPieces) {
      const bool corner = std::string(piece).rfind("Corner", 0) == 0;
      engine::Image& image = MakeImage(group, piece, {}, {0, 0}, corner ? "ui-dot" : nullptr);
      image.color = color;
    }
  }
  return card;
}

void FitRoundedCard(engine::SceneObject& card, engine::Vec2 size, float radius, float lip) {
  // A radius over half the shorter side would make extents negative: 300 x 100 with radius 80 gets
  // r = 50.
  const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
  for (const char* layer : kLayers) {
    engine::SceneObject* group = card.FindChild(layer);
    if (!group) continue;
    group->localPosition = {0, std::string(layer) == "Shade" ? -lip : 0, 0};
    auto place = [&](const char* piece, engine::Vec3 at, engine::Vec2 extent) {
      engine::SceneObject* object = group->FindChild(piece);
      auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
      if (!rect) return;
      object->localPosition = at;
      rect->sizeDelta = extent;
    };
    // For 400 x 200 and r = 40, Wide is 400 x 120 and Tall 320 x 200; the discs, 80 across, sit at
    // (±160, ±60) and just touch the edges.
    place("Wide", {}, {size.x, size.y - 2 * r});
    place("Tall", {}, {size.x - 2 * r, size.y});
    const float dx = size.x / 2 - r, dy = size.y / 2 - r;
    place("Corner0", {-dx, -dy, 0}, {2 * r, 2 * r});
    place("Corner1", {dx, -dy, 0}, {2 * r, 2 * r});
    place("Corner2", {-dx, dy, 0}, {2 * r, 2 * r});
    place("Corner3", {dx, dy, 0}, {2 * r, 2 * r});
  }
}

}  // namespace slidelab::scenes
