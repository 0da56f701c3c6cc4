/*
 * Turns a drawn frame and the scene behind it into plain boxes, texts and buttons in screen pixels
 * from the top-left. TakeSurvey first maps the ids of active objects to the objects and converts
 * each draw item to a box at the same index, so an index doubles as the place in the drawing
 * order. Cards, texts and buttons are then worked out from those two tables, with helpers asking
 * what later items cover. The object pointers are borrowed from the engine, so the scene must stay
 * unchanged while a survey is taken.
 */
#include "survey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/ui.h"
#include "engine/window_kit.h"
#include "game/popups/popup_view.h"

namespace layout {
namespace {

// The platform's own windows, drawn above the game on canvases of their own.
constexpr std::array<std::string_view, 3> kPlatformWindows = {"HouseAd", "FeedbackWidget",
                                                              "RatePrompt"};
// An item at least this opaque hides what it covers.
constexpr float kOpaque = 0.99f;

// Screen pixels from the top-left, as the renderer turns the list's points into them.
class ToPixels {
 public:
  // The orthographic size is half the view's height in world units: a screen 800 high with size 5
  // gives 80 pixels a unit. A size of 0 gives a scale of 0, which puts world points at the
  // screen's centre instead of dividing by zero.
  explicit ToPixels(const engine::DrawList& list)
      : width_(static_cast<float>(list.screenWidth)),
        height_(static_cast<float>(list.screenHeight)),
        eye_(list.camera.position),
        worldToPixel_(
            list.camera.orthographicSize > 0 ? height_ / (2 * list.camera.orthographicSize) : 0) {}

  float worldToPixel() const { return worldToPixel_; }

  Box operator()(const engine::Vec3 (&corners)[4], engine::DrawSpace space) const {
    engine::Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
      const engine::Vec3& c = corners[i];
      // Both spaces have y pointing up, so both are flipped: on a screen 800 high a screen point
      // at y 700 lands at 100, and at 80 pixels a unit a world point one unit above the camera
      // lands at 320.
      p[i] = space == engine::DrawSpace::Screen
                 ? engine::Vec2{c.x, height_ - c.y}
                 : engine::Vec2{(c.x - eye_.x) * worldToPixel_ + width_ / 2,
                                height_ / 2 - (c.y - eye_.y) * worldToPixel_};
    }
    return BoxAround(p);
  }

 private:
  // Members are initialised in this order, and worldToPixel_ is computed from height_, so height_
  // must stay ahead of it.
  float width_, height_;
  engine::Vec3 eye_;
  float worldToPixel_;
};

// Only a canvas in world space goes through the camera; a rectangle under another canvas, or under
// none, is taken to have its corners in screen pixels already.
Box RectBox(const engine::RectTransform& rect, const ToPixels& toPixels) {
  engine::Vec3 corners[4];
  rect.GetWorldCorners(corners);
  const auto* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
  const bool world = canvas && canvas->renderMode == engine::Canvas::RenderMode::WorldSpace;
  return toPixels(corners, world ? engine::DrawSpace::World : engine::DrawSpace::Screen);
}

// Never empty: the object comes first, its parent, if any, second and its root last, which
// HiddenBehind relies on.
std::vector<std::uint64_t> Lineage(const engine::SceneObject& object) {
  std::vector<std::uint64_t> ids;
  for (const engine::SceneObject* o = &object; o; o = o->parent()) ids.push_back(o->id());
  return ids;
}

bool IsIn(const std::vector<std::uint64_t>& lineage, std::uint64_t id) {
  return std::find(lineage.begin(), lineage.end(), id) != lineage.end();
}

struct Drawn {
  Box box;
  std::uint64_t objectId;
  bool opaque;
};

// Whether a piece drawn after `order` on another branch of the scene (not under the item's
// parent) covers the box, as the level book's front card covers its back card. Pieces of
// the item's own card, such as a locked monster card's veil, leave it readable.
bool HiddenBehind(const std::vector<Drawn>& drawn, std::size_t order, const Box& box,
                  const std::vector<std::uint64_t>& lineage,
                  const std::unordered_map<std::uint64_t, const engine::SceneObject*>& objects) {
  const std::uint64_t parent = lineage.size() > 1 ? lineage[1] : lineage.front();
  for (std::size_t i = order + 1; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    // One piece has to cover the whole box; two that hide half each do not count.
    if (!d.opaque || !Contains(d.box, box, 0)) continue;
    auto it = objects.find(d.objectId);
    if (it == objects.end()) continue;
    const auto cover = Lineage(*it->second);
    // Under the item's own parent (a veil), or on another root (a guide over the board,
    // which is a fault, not a stack of cards).
    if (IsIn(cover, parent) || cover.back() != lineage.back()) continue;
    return true;
  }
  return false;
}

// The path of the first opaque piece of another root drawn after `order` over the box.
std::string CoveredBy(
    const std::vector<Drawn>& drawn, std::size_t order, const Box& box,
    const engine::SceneObject& object,
    const std::unordered_map<std::uint64_t, const engine::SceneObject*>& objects) {
  const engine::SceneObject& root = const_cast<engine::SceneObject&>(object).root();
  for (std::size_t i = order + 1; i < drawn.size(); ++i) {
    // Touching part of the box is enough here, unlike in HiddenBehind, and only another root
    // counts, where HiddenBehind takes only the same root.
    if (!drawn[i].opaque || !Overlaps(drawn[i].box, box)) continue;
    auto it = objects.find(drawn[i].objectId);
    if (it == objects.end()) continue;
    if (&const_cast<engine::SceneObject*>(it->second)->root() != &root) return it->second->path();
  }
  return {};
}

void Collect(const engine::SceneObject& object,
             std::unordered_map<std::uint64_t, const engine::SceneObject*>& out) {
  // Ends the walk for the whole subtree; whatever is drawn for an object left out here is later
  // skipped both as text and as cover.
  if (!object.activeInHierarchy() || object.isDestroyed()) return;
  out.emplace(object.id(), &object);
  for (const engine::SceneObject* child : object.children()) Collect(*child, out);
}

bool FullScreen(const Box& box, const Box& screen) {
  return box.width() >= screen.width() - 1 && box.height() >= screen.height() - 1;
}

}  // namespace

std::string WindowOf(const engine::SceneObject& object) {
  for (const engine::SceneObject* o = &object; o; o = o->parent()) {
    if (o->GetComponent<slidelab::PopupView>()) return o->name;
    // The platform's names count only on a root object, whereas a PopupView counts at any depth.
    if (!o->parent() && std::find(kPlatformWindows.begin(), kPlatformWindows.end(), o->name) !=
                            kPlatformWindows.end()) {
      return o->name;
    }
  }
  return "-";
}

Survey TakeSurvey(engine::Engine& engine, const engine::DrawList& list, float pixelsPerPoint,
                  const TextMeasure& measure, const std::optional<FramePair>& frames) {
  Survey survey;
  const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
  survey.screen = {0, 0, w, h};
  const engine::Rect safe = engine.screen().safeArea();
  // The engine's safe area starts at the bottom-left: on a screen 844 high, y 34 and height 763
  // become top 47 and bottom 810.
  survey.safeArea = {safe.x, h - (safe.y + safe.height), safe.x + safe.width, h - safe.y};
  survey.pixelsPerPoint = pixelsPerPoint;
  const ToPixels toPixels(list);

  std::unordered_map<std::uint64_t, const engine::SceneObject*> objects;
  for (const engine::SceneObject* root : engine.roots()) Collect(*root, objects);

  std::vector<Drawn> drawn;
  drawn.reserve(list.items.size());
  for (const engine::DrawItem& item : list.items) {
    const bool picture = item.kind != engine::DrawKind::Text &&
                         (item.kind == engine::DrawKind::FilledRect || item.sprite);
    drawn.push_back(
        {toPixels(item.corners, item.space), item.objectId, picture && item.color.a >= kOpaque});
  }

  // Cards: a game window's sliding panel, a platform window's kit card; of another
  // platform window, none if it covers the screen (a full-screen ad), else its largest
  // picture short of the whole screen that is no button's.
  std::map<std::string, float> cardAreas;
  for (const auto& [id, object] : objects) {
    if (const auto* view = object->GetComponent<slidelab::PopupView>();
        view && view->animateTarget) {
      if (const auto* rect = view->animateTarget->GetComponent<engine::RectTransform>()) {
        survey.cards[object->name] = RectBox(*rect, toPixels);
        // No area exceeds infinity, so the pictures looked at below cannot replace this card.
        cardAreas[object->name] = INFINITY;
      }
    } else if (object->GetComponent<engine::WindowCard>()) {
      const std::string window = WindowOf(*object);
      // The map has no fixed order; a game window's panel is assigned without this check and so
      // wins whichever comes first.
      if (window != "-" && !cardAreas.contains(window)) {
        survey.cards[window] = RectBox(*object->GetComponent<engine::RectTransform>(), toPixels);
        cardAreas[window] = INFINITY;
      }
    }
  }
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    auto it = objects.find(list.items[i].objectId);
    if (it == objects.end() || list.items[i].kind == engine::DrawKind::Text) continue;
    const std::string window = WindowOf(*it->second);
    const Box& box = drawn[i].box;
    if (window == "-" || it->second->GetComponentInParent<engine::Button>()) continue;
    // Starts at 0 for a window not met yet, so its first picture with any area, short of the full
    // screen, becomes the card.
    float& known = cardAreas[window];
    if (FullScreen(box, survey.screen)) {
      // An opaque full-screen picture drops a card already picked and bars later ones; a
      // translucent one is only passed over.
      if (drawn[i].opaque && known != INFINITY) {
        known = INFINITY;
        survey.cards.erase(window);
      }
      continue;
    }
    const float area = box.width() * box.height();
    if (area > known) {
      known = area;
      survey.cards[window] = box;
    }
  }

  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const engine::DrawItem& item = list.items[i];
    if (item.kind != engine::DrawKind::Text || item.color.a < 0.05f) continue;
    auto it = objects.find(item.objectId);
    if (it == objects.end()) continue;
    const engine::SceneObject& object = *it->second;
    SurveyText text;
    text.path = object.path();
    text.window = WindowOf(object);
    text.text = std::string(item.text);
    text.role = RoleOf(object.name);
    text.box = drawn[i].box;
    // World texts give their size in world units: 0.5 at 80 pixels a unit is 40 pixels.
    const float scale = item.space == engine::DrawSpace::Screen ? 1.0f : toPixels.worldToPixel();
    text.pixelSize = std::round(item.fontSize * scale);
    text.bold = item.bold;
    text.lineage = Lineage(object);
    const int wrap = text.box.width() >= 1 ? static_cast<int>(std::lround(text.box.width())) : 0;
    text.extent = measure(item.text, static_cast<int>(text.pixelSize), item.bold, wrap);
    text.drawn = text.extent ? PlaceText(text.box, *text.extent, item.alignment) : text.box;
    // Cover is judged by where the letters fall, not by the label's rectangle, which may be far
    // larger.
    text.hidden = HiddenBehind(drawn, i, text.drawn, text.lineage, objects);
    text.coveredBy = CoveredBy(drawn, i, text.drawn, object, objects);
    if (frames) {
      text.contrast = TextContrast(frames->withTexts, frames->withoutTexts,
                                   Intersection(text.drawn, survey.screen));
    }
    survey.texts.push_back(std::move(text));
  }

  // Walks the objects rather than the draw list, so a button that draws nothing is still recorded.
  for (const auto& [id, object] : objects) {
    const auto* button = object->GetComponent<engine::Button>();
    const auto* rect = object->GetComponent<engine::RectTransform>();
    if (!button || !button->enabled || !rect) continue;
    SurveyButton entry;
    entry.path = object->path();
    entry.window = WindowOf(*object);
    entry.touch = RectBox(*rect, toPixels);
    entry.objectId = id;
    // Hidden when a later piece covers it; its own pictures come first in the walk.
    std::size_t last = 0;
    bool found = false;
    const auto lineage = Lineage(*object);
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      auto item = objects.find(list.items[i].objectId);
      if (item != objects.end() && IsIn(Lineage(*item->second), id)) {
        last = i;
        found = true;
      }
    }
    // A button with no picture of its own has no place in the drawing order to compare from and
    // counts as visible.
    entry.hidden = found && HiddenBehind(drawn, last, entry.touch, lineage, objects);
    survey.buttons.push_back(std::move(entry));
  }
  // The buttons came from an unordered map; sorting by path gives them a steady order.
  std::sort(survey.buttons.begin(), survey.buttons.end(),
            [](const SurveyButton& a, const SurveyButton& b) { return a.path < b.path; });
  return survey;
}

}  // namespace layout
