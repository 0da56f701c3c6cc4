/*
 * Turns a sprite's pixel size into a world-space quad, either to measure it or to queue it for
 * drawing. bounds places the corners through the object's hierarchy, whereas Draw uses the
 * placement already held in the draw context. Both skip a missing sprite or a pixelsPerUnit of
 * zero or less before dividing by it.
 */
#include "engine/sprite_renderer.h"

#include <algorithm>

#include "engine/draw_list.h"
#include "engine/scene_object.h"

namespace engine {

// The caller must have checked sprite and pixelsPerUnit. Corners run bottom left, top left, top
// right, bottom right in local space, the same order Draw uses.
void SpriteRenderer::WorldCorners(Vec3 (&corners)[4]) const {
  const float hw = sprite->width / sprite->pixelsPerUnit / 2;
  const float hh = sprite->height / sprite->pixelsPerUnit / 2;
  const SceneObject& o = gameObject();
  corners[0] = o.TransformPoint({-hw, -hh, 0});
  corners[1] = o.TransformPoint({-hw, hh, 0});
  corners[2] = o.TransformPoint({hw, hh, 0});
  corners[3] = o.TransformPoint({hw, -hh, 0});
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return {gameObject().position(), {}};
  Vec3 c[4];
  WorldCorners(c);
  Vec3 lo = c[0], hi = c[0];
  // All four corners count because rotation can make any of them the extreme: a 1 by 1 sprite
  // turned 45 degrees about z has a box about 1.41 wide and high.
  for (const Vec3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

void SpriteRenderer::Draw(DrawContext& context) const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return;
  const float hw = sprite->width / sprite->pixelsPerUnit / 2;
  const float hh = sprite->height / sprite->pixelsPerUnit / 2;
  // Centre plus or minus the sprite's half axes through the placement.
  const auto& m = context.transform.linear.m;
  const Vec3& c = context.transform.translation;
  // Matrix columns 0 and 1 are the images of the local x and y axes, so scaling them by the half
  // sizes gives the corners without transforming four points.
  const Vec3 ax{m[0][0] * hw, m[1][0] * hw, m[2][0] * hw};
  const Vec3 ay{m[0][1] * hh, m[1][1] * hh, m[2][1] * hh};
  // Every field given: a default-made item is zero-filled first, which costs more than
  // the rest of this.
  context.Add({.kind = DrawKind::Sprite,
               .space = DrawSpace::World,
               .corners = {c - ax - ay, c - ax + ay, c + ax + ay, c + ax - ay},
               .color = color,
               .sprite = sprite,
               .text = {},
               .fontSize = 0,
               .alignment = TextAlignment::UpperLeft,
               .sortingOrder = sortingOrder,
               .objectId = gameObject().id(),
               .sequence = 0});
}

}  // namespace engine
