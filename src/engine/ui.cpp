/*
 * Lays out user-interface rectangles and turns images and labels into draw items. Rectangles are
 * worked out on demand from the chain of parents, up to the first object whose parent has none. An
 * overlay canvas writes its own size, position and scale from the screen in Refresh, and the
 * rectangles below it follow from that. When drawn, a component takes its transform and rectangle
 * from the draw context, fills in corners and style, and adds one item. Labels on screen also
 * shrink their text to their box and remember the result.
 */
#include "engine/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text_fit.h"

namespace engine {

// ---------------------------------------------------------------------------------------
// RectTransform

namespace {

// Looks at the direct parent only: an object without a RectTransform in between cuts its children
// off from the rectangles above.
const RectTransform* ParentRect(const SceneObject& object) {
  return object.parent() ? object.parent()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// The origin is the pivot, so x and y are minus the pivot's share of the size. With a parent 800
// wide, anchors 0 and 1, sizeDelta -20 and pivot 0.5, the width is 780 and x is -390. Equal
// anchors take nothing from the parent.
Rect RectTransform::RectIn(const Rect* parentRect) const {
  Vec2 s = sizeDelta;
  if (parentRect) {
    s.x += parentRect->width * (anchorMax.x - anchorMin.x);
    s.y += parentRect->height * (anchorMax.y - anchorMin.y);
  }
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec3 RectTransform::AnchorOffsetIn(const Rect* parentRect) const {
  if (!parentRect) return {};
  const Rect& p = *parentRect;
  // The pivot picks the point between the anchors. For a parent from -400 to 400, anchors 0 and
  // 0.5 and pivot 0.5 give 0.25, so x is -400 + 200 = -200.
  const float rx = Lerp(anchorMin.x, anchorMax.x, pivot.x);
  const float ry = Lerp(anchorMin.y, anchorMax.y, pivot.y);
  return {p.x + rx * p.width, p.y + ry * p.height, 0};
}

Vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

// Recurses up the parents and stores nothing, so a change to any of them shows at the next call,
// at a cost that grows with the depth.
Rect RectTransform::rect() const {
  if (const RectTransform* parent = ParentRect(gameObject())) {
    const Rect p = parent->rect();
    return RectIn(&p);
  }
  return RectIn(nullptr);
}

Vec3 RectTransform::AnchorOffset() const {
  const RectTransform* parent = ParentRect(gameObject());
  if (!parent) return {};
  const Rect p = parent->rect();
  return AnchorOffsetIn(&p);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
  const Rect r = rect();
  const SceneObject& o = gameObject();
  corners[0] = o.TransformPoint({r.x, r.y, 0});
  corners[1] = o.TransformPoint({r.x, r.yMax(), 0});
  corners[2] = o.TransformPoint({r.xMax(), r.yMax(), 0});
  corners[3] = o.TransformPoint({r.xMax(), r.y, 0});
}

// ---------------------------------------------------------------------------------------
// Canvas

void Canvas::Awake() {
  // Must come before Refresh, which sets the rectangle only if there is one.
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  Refresh();
}

// For an overlay canvas this overwrites the object's local placement and its rectangle's size,
// pivot and anchors, so values set by hand do not last. A world canvas keeps its placement and
// only has its factor reset to 1.
void Canvas::Refresh() {
  if (renderMode != RenderMode::ScreenSpaceOverlay) {
    scaleFactor_ = 1;
    return;
  }
  SceneObject& o = gameObject();
  // A canvas inside another is laid out by it.
  if (o.parent() && o.parent()->GetComponentInParent<Canvas>()) return;
  const Screen& screen = engine().screen();
  const int w = screen.width();
  const int h = screen.height();
  // Without a screen area the last placement stays.
  if (w <= 0 || h <= 0) return;
  const auto* scaler = o.GetComponent<CanvasScaler>();
  const float f = scaler ? scaler->ScaleFactorFor(w, h) : 1.0f;
  scaleFactor_ = f;
  o.localPosition = {w / 2.0f, h / 2.0f, 0};
  o.localEulerAngles = {};
  o.localScale = {f, f, 1};
  if (auto* rect = o.GetComponent<RectTransform>()) {
    // Size times scale gives the screen again: 1600 x 1200 at factor 2 is a rectangle of 800 x 600
    // units. The centred pivot matches the position at the middle of the screen.
    rect->sizeDelta = {w / f, h / f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  }
}

Rect Canvas::pixelRect() const {
  const Screen& screen = engine().screen();
  const Rect full{0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  if (renderMode == RenderMode::ScreenSpaceOverlay) return full;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  const Camera* camera = Camera::Main(engine());
  if (!rect || !camera) return full;
  Vec3 c[4];
  rect->GetWorldCorners(c);
  // Corners 0 and 2 are the bottom left and top right, which give the area's origin and extent.
  const Vec3 lo = camera->WorldToScreenPoint(c[0]);
  const Vec3 hi = camera->WorldToScreenPoint(c[2]);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (expand) {
    // For a reference of 800 x 600, a screen of 1600 x 600 has ratios 2 and 1, and takes 1.
    return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
  }
  // Mixing logarithms treats doubling and halving alike: ratios 2 and 0.5 with a match of 0.5 give
  // 1 and -1, then 0, so a factor of 1. A plain average would give 1.25.
  const float logW = std::log2(screenWidth / referenceResolution.x);
  const float logH = std::log2(screenHeight / referenceResolution.y);
  return std::exp2(Lerp(logW, logH, matchWidthOrHeight));
}

// ---------------------------------------------------------------------------------------
// Drawn pieces

namespace {

// The object's rectangle, or a box of the given size around its position.
void Corners(const DrawContext& context, Vec2 fallbackSize, Vec3 (&corners)[4]) {
  // The corners run in the order of GetWorldCorners; TextLabel::Draw relies on it to measure its
  // box.
  const Affine& t = context.transform;
  if (const Rect* r = context.rect) {
    corners[0] = t.PointXY(r->x, r->y);
    corners[1] = t.PointXY(r->x, r->yMax());
    corners[2] = t.PointXY(r->xMax(), r->yMax());
    corners[3] = t.PointXY(r->xMax(), r->y);
    return;
  }
  const float hw = fallbackSize.x / 2, hh = fallbackSize.y / 2;
  corners[0] = t.PointXY(-hw, -hh);
  corners[1] = t.PointXY(-hw, hh);
  corners[2] = t.PointXY(hw, hh);
  corners[3] = t.PointXY(hw, -hh);
}

// A label's text is drawn no smaller than this share of its size to fit its box.
constexpr float kLeastFit = 0.8f;

float Distance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Fills in what images and labels share; the caller still has to set corners, colour and content.
DrawItem CanvasItem(const Behaviour& b, const DrawContext& context, DrawKind kind) {
  DrawItem item;
  item.kind = kind;
  item.space = context.canvasSpace;
  item.sortingOrder = context.canvasOrder;
  item.objectId = b.gameObject().id();
  return item;
}

}  // namespace

void Image::Draw(DrawContext& context) const {
  if (!context.canvas) return;
  DrawItem item = CanvasItem(*this, context, sprite ? DrawKind::Sprite : DrawKind::FilledRect);
  // Used only when the object has no rectangle: the sprite then takes one unit per pixel of its
  // own size.
  const Vec2 native =
      sprite ? Vec2{static_cast<float>(sprite->width), static_cast<float>(sprite->height)} : Vec2{};
  Corners(context, native, item.corners);
  item.sprite = sprite;
  item.color = color;
  context.Add(item);
}

void TextLabel::Draw(DrawContext& context) const {
  if (!context.canvas || text.empty()) return;
  DrawItem item = CanvasItem(*this, context, DrawKind::Text);
  Corners(context, {}, item.corners);
  item.text = text;
  // The font follows the object's vertical scale. The absolute value keeps the size positive when
  // the object is mirrored.
  item.fontSize = fontSize * std::abs(gameObject().lossyScale().y);
  // Fitting works in screen pixels, so text in any other space keeps its scaled size.
  if (context.rect && item.space == DrawSpace::Screen) {
    // Width along the top edge and height along the left one, taken as lengths so that a rotated
    // label measures the same.
    const Vec2 box{Distance(item.corners[1], item.corners[2]),
                   Distance(item.corners[0], item.corners[1])};
    if (text != fittedText_ || item.fontSize != fittedFor_ || box != fittedBox_) {
      const float screenHeight =
          static_cast<float>(const_cast<TextLabel*>(this)->engine().screen().height());
      const float readable = std::max(kBodyTextShare * screenHeight, kMinBodyTextPixels);
      // On a screen 1080 high the readable size is 28.08. A label of 50 may shrink to 40, one of
      // 30 only to 28.08, and one of 20 stays at 20 because FitFontSize caps the floor at the size
      // asked.
      const float floor = std::max(kLeastFit * item.fontSize, readable);
      fittedText_ = text;
      // The size before fitting is stored, since that is what the next draw compares; the fitted
      // size would differ and force a new fit each time.
      fittedFor_ = item.fontSize;
      fittedBox_ = box;
      fitted_ = FitFontSize(text, item.fontSize, floor, bold, box);
    }
    item.fontSize = fitted_;
  }
  item.color = color;
  item.alignment = alignment;
  item.bold = bold;
  context.Add(item);
}

// ---------------------------------------------------------------------------------------
// Buttons

void ClickEvent::Invoke(Log& log) const {
  // Without the copy, a listener that adds or clears listeners could invalidate the iteration and
  // destroy the function being run.
  const auto listeners = listeners_;  // a listener may change the list
  for (const auto& listener : listeners) RunLogged(log, listener);
}

void Button::Click() {
  if (!interactable || !isActiveAndEnabled()) return;
  onClick.Invoke(engine().log());
}

}  // namespace engine
