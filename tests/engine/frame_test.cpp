/*
 * Checks what a headless frame hands to the platform as its draw list: which objects are in it, in
 * what order and with which corners. It also checks that a settled scene runs its frames without
 * heap allocation, for which the global operator new is replaced by one that counts while a flag
 * is set. The tests build a scene through the engine, run frames and then read the platform's last
 * list, so a change to the scene has to be followed by another frame before the list is looked at.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "engine_fixture.h"

// Counts heap allocations while a test asks for it.
namespace {
// Off except around the measured frames, so that building the scene and the test framework's own
// work are not counted. Atomic, since operator new can be called from any thread.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// GCC takes free() inside a replacement operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Replacing this one form also covers the default new[] and nothrow new, which call it.
// Over-aligned allocations and direct calls of malloc do not pass through here.
void* operator new(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed)) ++g_allocations;
  // malloc(0) may return null, which would look like exhausted memory here, so a request for zero
  // bytes is made one of one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
// The compiler may pick the sized form by itself. It has to be replaced along with the plain one,
// because the memory comes from malloc and has to go back through free.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace enginetest {
namespace {

using engine::DrawKind;
using engine::DrawSpace;
using engine::SceneObject;

// Counts into an int owned by the fixture and held by reference, so the int has to be alive in
// each frame that is run.
class UpdateCounter : public engine::Behaviour {
 public:
  explicit UpdateCounter(int& updates) : updates_(updates) {}

 protected:
  void Update() override { ++updates_; }

 private:
  int& updates_;
};

class FrameTest : public EngineTest {
 protected:
  // A small scene with something of every kind: camera, sprites, a canvas with an image,
  // a filled rectangle and a label, a behaviour, a button and an endless tween.
  void BuildScene() {
    // 64 by 64 pixels at 64 pixels to the unit make a square of side 1, with its corners half a
    // unit from the centre.
    engine().resources().RegisterSprite("cube", {"cube", 64, 64, 64});
    const engine::Sprite* cube = engine().resources().LoadSprite("cube").value();

    auto* cameraObject = engine().CreateObject("Main Camera");
    cameraObject->tag = engine::Camera::kMainCameraTag;
    // From z = -10 a larger z is farther away, so back_ at z 0 is drawn before front_ at z -1.2.
    cameraObject->localPosition = {0, 0, -10};
    cameraObject->AddComponent<engine::Camera>();

    auto* board = engine().CreateObject("Board");
    back_ = engine().CreateObject("Piece", board);
    back_->AddComponent<engine::SpriteRenderer>()->sprite = cube;
    front_ = engine().CreateObject("Player", board);
    front_->localPosition = {0.625f, 0, -1.2f};
    front_->localScale = {2, 1, 1};
    front_->AddComponent<engine::SpriteRenderer>()->sprite = cube;
    auto* hidden = engine().CreateObject("Hidden", board);
    hidden->AddComponent<engine::SpriteRenderer>()->sprite = cube;
    // It has a renderer and a sprite like the others, so its inactive state alone keeps it out of
    // the list.
    hidden->SetActive(false);
    on_top_ = engine().CreateObject("Overlay", board);
    auto* overlayRenderer = on_top_->AddComponent<engine::SpriteRenderer>();
    overlayRenderer->sprite = cube;
    // At z 0 it would come before front_ by distance. The sorting order is compared first and puts
    // it last of the sprites.
    overlayRenderer->sortingOrder = 5;

    auto* canvas = engine().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = engine().CreateObject("Panel", canvas);
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {300, 200};
    // No sprite is set on this image, and it reaches the list as a filled rectangle.
    panel->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(0, 0, 0, 200);
    auto* title = engine().CreateObject("Title", panel);
    title->AddComponent<engine::RectTransform>();
    auto* label = title->AddComponent<engine::TextLabel>();
    label->text = "1-1";
    label->fontSize = 40;
    title->AddComponent<engine::Button>();
    // -1 loops means without end, so the tween still has work to do in each measured frame.
    engine().tweens().LocalMoveY(*panel, 50, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    engine().CreateObject("Counter")->AddComponent<UpdateCounter>(updates_);
  }

  int updates_ = 0;
  // Null until BuildScene has run; the engine owns the objects.
  SceneObject* back_ = nullptr;
  SceneObject* front_ = nullptr;
  SceneObject* on_top_ = nullptr;
};

TEST_F(FrameTest, DrawListHoldsTheActiveSceneBackToFront) {
  BuildScene();
  RunFrames(1);
  const engine::DrawList& list = platform_.lastDrawList();
  EXPECT_TRUE(list.camera.present);
  EXPECT_EQ(list.camera.position, (engine::Vec3{0, 0, -10}));
  // Three visible sprites, the panel's rectangle and the label. The hidden sprite, the canvas and
  // the button add nothing.
  ASSERT_EQ(list.items.size(), 5u);

  // World sprites: farther (larger z) first, a higher sorting order above all; then the
  // overlay canvas in hierarchy order.
  EXPECT_EQ(list.items[0].objectId, back_->id());
  EXPECT_EQ(list.items[1].objectId, front_->id());
  EXPECT_EQ(list.items[2].objectId, on_top_->id());
  EXPECT_EQ(list.items[3].kind, DrawKind::FilledRect);
  EXPECT_EQ(list.items[3].space, DrawSpace::Screen);
  EXPECT_EQ(list.items[4].kind, DrawKind::Text);
  EXPECT_EQ(list.items[4].text, "1-1");
  EXPECT_EQ(list.items[4].fontSize, 40);

  // The player sprite: one unit square, stretched twice in x, centred at (0.625, 0).
  const engine::Vec3* c = list.items[1].corners;
  // Corner 0 is the lower left and corner 2 the upper right. Half the width is 0.5 * 2 = 1, so x
  // runs from 0.625 - 1 = -0.375 to 0.625 + 1 = 1.625, while y stays at half a unit either way.
  EXPECT_EQ(c[0], (engine::Vec3{-0.375f, -0.5f, -1.2f}));
  EXPECT_EQ(c[2], (engine::Vec3{1.625f, 0.5f, -1.2f}));
  const engine::Bounds bounds = front_->GetComponent<engine::SpriteRenderer>()->bounds();
  // Extents are half sizes, so a height of 1 gives 0.5.
  EXPECT_EQ(bounds.extents().y, 0.5f);
  EXPECT_EQ(bounds.center, (engine::Vec3{0.625f, 0, -1.2f}));
}

TEST_F(FrameTest, ASteadyFrameAllocatesNothing) {
  BuildScene();
  platform_.QueueTouch(engine::TouchPhase::Began, {540, 960});  // a finger held down
  // Room for what happens once, such as Start and containers growing to their lasting size, before
  // the count begins.
  RunFrames(10);

  g_allocations = 0;
  g_counting = true;
  RunFrames(30);
  // Switched off before the checks, whose macros may allocate for themselves.
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  // 10 + 30 frames. Shows that the measured frames did run the behaviours and were not idle.
  EXPECT_EQ(updates_, 40);
}

// The object ids of the last list, back to front.
std::vector<std::uint64_t> DrawnIds(const engine::DrawList& list) {
  std::vector<std::uint64_t> ids;
  for (const engine::DrawItem& item : list.items) ids.push_back(item.objectId);
  return ids;
}

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  // The rotations involve rounding in float, so exact equality would be too strict.
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Compares the drawn corners with those that TransformPoint and GetWorldCorners give for the same
// objects, so drawing and placement have to agree. Uneven scales, turns on several axes and pivots
// off centre keep the corners distinct, so a swapped corner or a missed parent shows.
TEST_F(FrameTest, DrawnCornersAreThoseOfTheObjectsPlacement) {
  engine().resources().RegisterSprite("tile", {"tile", 50, 30, 100});
  const engine::Sprite* tile = engine().resources().LoadSprite("tile").value();
  // World sprites two levels under rotated and scaled parents.
  auto* views = engine().CreateObject("Views");
  views->localPosition = {1, -2, 3};
  views->localEulerAngles = {10, 20, 30};
  views->localScale = {0.5f, 2, 1};
  auto* board = engine().CreateObject("Board", views);
  board->localPosition = {-2.5f, 4, -1};
  board->localEulerAngles = {0, 0, 45};
  board->localScale = {1.5f, 1.5f, 1};
  auto* piece = engine().CreateObject("Piece", board);
  piece->localPosition = {0.75f, 0.25f, 0};
  // The negative scale mirrors the piece, yet corner 0 still belongs to the local point (-hw,
  // -hh); the corners are not sorted again by where they end up.
  piece->localScale = {1, -1, 1};
  piece->AddComponent<engine::SpriteRenderer>()->sprite = tile;

  // Nested rectangles with anchors and pivots off centre, on a scaled overlay canvas.
  platform_.SetScreenSize(1080, 1920);
  auto* canvas = engine().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // 1080 / 720 and 1920 / 1280 are both 1.5, so width and height ask for the same scale.
  canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {720, 1280};
  auto* panel = engine().CreateObject("Panel", canvas);
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  panelRect->anchorMin = {0.1f, 0.2f};
  panelRect->anchorMax = {0.9f, 0.6f};
  panelRect->pivot = {0, 1};
  panelRect->sizeDelta = {-20, 40};
  panel->localPosition = {15, -30, 0};
  panel->localEulerAngles = {0, 0, 12};
  auto* badge = engine().CreateObject("Badge", panel);
  auto* badgeRect = badge->AddComponent<engine::RectTransform>();
  badgeRect->anchorMin = badgeRect->anchorMax = {1, 0};
  badgeRect->pivot = {0.25f, 0.75f};
  badgeRect->sizeDelta = {64, 48};
  badge->localScale = {2, 0.5f, 1};
  badge->AddComponent<engine::Image>();
  RunFrames(1);

  const auto& items = platform_.lastDrawList().items;
  // The panel has a rectangle but no image, so the piece and the badge are all there is to draw.
  ASSERT_EQ(items.size(), 2u);
  const engine::DrawItem& sprite = items[0];
  const engine::DrawItem& image = items[1];
  ASSERT_EQ(sprite.objectId, piece->id());
  ASSERT_EQ(image.objectId, badge->id());
  // Half of 50 / 100 and half of 30 / 100: pixels over pixels per unit, halved.
  const float hw = 0.25f, hh = 0.15f;
  ExpectNear(sprite.corners[0], piece->TransformPoint({-hw, -hh, 0}));
  ExpectNear(sprite.corners[1], piece->TransformPoint({-hw, hh, 0}));
  ExpectNear(sprite.corners[2], piece->TransformPoint({hw, hh, 0}));
  ExpectNear(sprite.corners[3], piece->TransformPoint({hw, -hh, 0}));
  engine::Vec3 expected[4];
  badgeRect->GetWorldCorners(expected);
  for (int i = 0; i < 4; ++i) ExpectNear(image.corners[i], expected[i]);
}

// Moves, reorders, hides, adds and replaces sprites between frames. Several steps leave the number
// of items as it was, so an order kept from the last frame because the count matches would fail
// here.
TEST_F(FrameTest, DrawOrderFollowsEveryChangeBetweenFrames) {
  engine().resources().RegisterSprite("cube", {"cube", 64, 64, 64});
  const engine::Sprite* cube = engine().resources().LoadSprite("cube").value();
  std::vector<SceneObject*> objects;
  std::vector<engine::SpriteRenderer*> renderers;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(engine().CreateObject("Sprite"));
    renderers.push_back(objects.back()->AddComponent<engine::SpriteRenderer>());
    renderers.back()->sprite = cube;
  }
  // Takes indices into objects and reads the vector when called, so objects added later can be
  // named too: 4 is Late, 5 is Replacement. An index whose object has been destroyed must not be
  // passed.
  auto ids = [&](std::initializer_list<int> order) {
    std::vector<std::uint64_t> out;
    for (int i : order) out.push_back(objects[static_cast<size_t>(i)]->id());
    return out;
  };
  RunFrames(2);
  // All have the same z and sorting order, and the tie falls to the order of creation.
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({0, 1, 2, 3}));

  // As many items as before, in another order.
  objects[0]->localPosition.z = -1;
  objects[3]->localPosition.z = 2;
  RunFrames(1);
  // 3 is farthest at z 2, 1 and 2 keep their order at z 0, and 0 is nearest at z -1.
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({3, 1, 2, 0}));
  renderers[1]->sortingOrder = 4;
  RunFrames(1);
  // Sorting order 4 puts 1 last although 0 is nearer.
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({3, 2, 0, 1}));

  // One fewer, then one more.
  objects[2]->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({3, 0, 1}));
  auto* late = engine().CreateObject("Late");
  late->localPosition.z = 1;
  late->AddComponent<engine::SpriteRenderer>()->sprite = cube;
  objects.push_back(late);
  objects[2]->SetActive(true);
  RunFrames(1);
  // Late at z 1 fits between 3 at z 2 and 2 at z 0, and 2 is back in its former place.
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({3, 4, 2, 0, 1}));

  // The same count again, but other objects: the first drawn is gone, a new one is last.
  objects[3]->Destroy();
  auto* replacement = engine().CreateObject("Replacement");
  replacement->AddComponent<engine::SpriteRenderer>()->sprite = cube;
  objects.push_back(replacement);
  RunFrames(1);
  // The replacement at z 0 follows 2, made earlier at the same z, and comes before 0 at z -1.
  EXPECT_EQ(DrawnIds(platform_.lastDrawList()), ids({4, 2, 5, 0, 1}));
}

}  // namespace
}  // namespace enginetest
