/*
 * Turns a rounded rectangle into flat quads for the draw list. Draw takes the rectangle and the
 * ordering from the context, limits the radius and runs AddShape for the shade, if there is one,
 * and then for the face. AddShape puts the pieces through the context's transform, and AddQuad
 * copies the shared item for each.
 */
#include "engine/rounded_rect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "engine/scene_object.h"

namespace engine {
namespace {

// Segments per quarter circle: smooth at the radii a phone shows.
constexpr int kArcSegments = 8;

void AddQuad(DrawContext& context, const DrawItem& base, const Vec3 (&corners)[4]) {
  DrawItem item = base;
  for (int i = 0; i < 4; ++i) item.corners[i] = corners[i];
  context.Add(item);
}

// The rounded rectangle r as quads in local units: three bands and four corner fans.
void AddShape(DrawContext& context, const DrawItem& base, Rect r, float radius) {
  const Affine& t = context.transform;
  const float x0 = r.x, x1 = r.xMax(), y0 = r.y, y1 = r.yMax();
  // The pieces overlap by about a pixel: the renderer does not close the seams between
  // separate triangles.
  const Vec3 o = t.PointXY(0, 0), u = t.PointXY(1, 0);
  const float pixel = std::hypot(u.x - o.x, u.y - o.y);
  // The overlap in local units: 0.5 where one unit spans 2 pixels. Half the radius caps it when
  // the shape is drawn very small, and a transform that flattens x gives 0 instead of a division
  // by zero.
  const float e = pixel > 0 ? std::min(1.0f / pixel, radius / 2) : 0;
  auto band = [&](float left, float bottom, float right, float top) {
    if (right <= left || top <= bottom) return;
    const Vec3 c[4] = {t.PointXY(left, bottom), t.PointXY(left, top), t.PointXY(right, top),
                       t.PointXY(right, bottom)};
    AddQuad(context, base, c);
  };
  band(x0, y0 + radius - e, x1, y1 - radius + e);
  band(x0 + radius - e, y1 - radius, x1 - radius + e, y1);
  band(x0 + radius - e, y0, x1 - radius + e, y0 + radius);
  // Without a radius the middle band has already covered the whole rectangle, and e / radius below
  // would divide by zero.
  if (radius <= 0) return;
  // Counter-clockwise from the top right, so that corner times a quarter turn is the angle at
  // which each arc starts.
  const Vec2 centres[4] = {{x1 - radius, y1 - radius},
                           {x0 + radius, y1 - radius},
                           {x0 + radius, y0 + radius},
                           {x1 - radius, y0 + radius}};
  constexpr float kQuarter = std::numbers::pi_v<float> / 2;
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 c = centres[corner];
    const Vec3 centre = t.PointXY(c.x, c.y);
    for (int s = 0; s < kArcSegments; ++s) {
      const float overlap = e / radius;
      // Segment 2 of corner 1 spans 112.5 to 123.75 degrees before widening; a1 adds the overlap
      // twice because a0 has already moved back by one.
      const float a0 =
          kQuarter * (static_cast<float>(corner) + static_cast<float>(s) / kArcSegments) - overlap;
      const float a1 = a0 + kQuarter / kArcSegments + 2 * overlap;
      const Vec3 p0 = t.PointXY(c.x + radius * std::cos(a0), c.y + radius * std::sin(a0));
      const Vec3 p1 = t.PointXY(c.x + radius * std::cos(a1), c.y + radius * std::sin(a1));
      // A triangle: the last corner repeats the second.
      const Vec3 fan[4] = {centre, p0, p1, p1};
      AddQuad(context, base, fan);
    }
  }
}

}  // namespace

void RoundedRect::Draw(DrawContext& context) const {
  if (!context.canvas || !context.rect) return;
  const Rect r = *context.rect;
  // A 100 by 40 rectangle cuts a radius of 32 down to 20, where the corner arcs meet.
  const float radius = std::clamp(this->radius, 0.0f, std::min(r.width, r.height) / 2);
  DrawItem base;
  base.kind = DrawKind::FilledRect;
  base.space = context.canvasSpace;
  base.sortingOrder = context.canvasOrder;
  base.objectId = gameObject().id();
  if (shadeDepth > 0 && shadeColor.a > 0) {
    base.color = shadeColor;
    AddShape(context, base, {r.x, r.y - shadeDepth, r.width, r.height}, radius);
  }
  base.color = color;
  AddShape(context, base, r, radius);
}

}  // namespace engine
