/*
 * Implements the scene tree: parent and child links, active state, transforms, components and
 * destruction. Parents and children hold plain pointers to each other, and objects without a
 * parent are listed in the engine's roots. Active state is cached in each object and pushed down
 * when it changes, whereas world transforms are computed on demand by walking the parents. The
 * engine is told when an object becomes active, gains a component or is to be destroyed.
 */
#include "engine/scene_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string n, std::uint64_t id)
    : name(std::move(n)), engine_(&engine), id_(id) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children, as the
  // recursion below does.
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active == activeInHierarchy_) return;  // then the subtree is right as it is
  activeInHierarchy_ = active;
  for (SceneObject* child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Switching on under an inactive parent only sets the object's own flag; the engine hears
  // nothing until the object is active in the hierarchy.
  if (active && activeInHierarchy()) engine_->OnBecameActive(*this);
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks one name per step: "A/B" finds the direct child A, then B among A's children. The first
// child with a matching name is taken without backtracking, so a second A that does hold B is not
// tried. An empty path gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (at && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const SceneObject* child : at->children_) {
      if (child->name == part) {
        next = child;
        break;
      }
    }
    at = next;
  }
  return at == this ? nullptr : const_cast<SceneObject*>(at);
}

// The list that holds this object. It depends on parent_, so code that moves an object must leave
// the old list before changing parent_ and join the new one after.
std::vector<SceneObject*>& SceneObject::siblings() {
  return parent_ ? parent_->children_ : engine_->roots_;
}

void SceneObject::Detach() {
  auto& list = siblings();
  list.erase(std::find(list.begin(), list.end(), this));
  parent_ = nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // Climbs from the new parent to its root; meeting this object on the way means the move would
  // close a loop, and nothing has been changed yet.
  for (const SceneObject* o = newParent; o; o = o->parent_) {
    if (o == this) {
      engine_->log().Error("cannot parent " + name + " under itself or its own child");
      return;
    }
  }
  // World values must be taken before the move, since they are computed through the current
  // parents.
  const bool wasActive = activeInHierarchy();
  const Vec3 worldPosition = position();
  const Mat3 worldRot = worldRotation();
  const Vec3 worldScale = lossyScale();

  Detach();
  parent_ = newParent;
  siblings().push_back(this);
  RefreshActiveInHierarchy();

  if (keepWorld) {
    Mat3 parentRot;
    Vec3 parentScale{1, 1, 1};
    if (newParent) {
      parentRot = newParent->worldRotation();
      parentScale = newParent->lossyScale();
    }
    // The transpose of a rotation is its inverse, so this takes the parent's rotation out of the
    // world rotation.
    localEulerAngles = EulerFromRotation(parentRot.Transposed() * worldRot);
    // A world scale of 6 under a parent of scale 2 gives a local 3; a zero parent scale gives 0
    // instead of dividing by zero.
    auto ratio = [](float a, float b) { return b == 0 ? 0 : a / b; };
    localScale = {ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                  ratio(worldScale.z, parentScale.z)};
    SetPosition(worldPosition);
  }
  // A child added to a destroyed parent must go too, since the parent's marking pass has already
  // run.
  if (newParent && newParent->destroyed_) Destroy();
  if (!wasActive && activeInHierarchy()) engine_->OnBecameActive(*this);
}

int SceneObject::GetSiblingIndex() const {
  const auto& list = const_cast<SceneObject*>(this)->siblings();
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The index counts positions after the object is taken out: moving A to 1 in A, B, C gives B, A,
// C. Values out of range are clamped to the ends.
void SceneObject::SetSiblingIndex(int index) {
  auto& list = siblings();
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(siblings().size()));
}

// Scales, then rotates, then moves: with scale 2, no rotation and position 5, a point at x = 1
// lands at x = 7, plus the anchor offset if there is a RectTransform.
Vec3 SceneObject::ToParent(Vec3 p) const {
  // Most objects are not rotated: the product with the identity, inline, sums the same.
  const Vec3& e = localEulerAngles;
  const Mat3 rotation = IsZero(e) ? Mat3{} : RotationFromEuler(e);
  Vec3 q = rotation * engine::Scale(p, localScale) + localPosition;
  if (rectTransform_) q += rectTransform_->AnchorOffset();
  return q;
}

// Undoes ToParent in reverse order: 7 - 5 = 2, then 2 / 2 = 1. An axis with zero scale cannot be
// undone and gives 0.
Vec3 SceneObject::FromParent(Vec3 p) const {
  Vec3 q = p - localPosition;
  if (rectTransform_) q -= rectTransform_->AnchorOffset();
  q = RotationFromEuler(localEulerAngles).Transposed() * q;
  auto divide = [](float a, float s) { return s == 0 ? 0 : a / s; };
  return {divide(q.x, localScale.x), divide(q.y, localScale.y), divide(q.z, localScale.z)};
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
  Vec3 p = localPoint;
  for (const SceneObject* o = this; o; o = o->parent_) p = o->ToParent(p);
  return p;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
  // The recursion reaches the root first, so the point passes down through each ancestor before
  // this object's own step.
  return FromParent(parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint);
}

void SceneObject::SetPosition(Vec3 world) {
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // ToParent adds the anchor offset on top of localPosition, so it must come out here.
  if (rectTransform_) inParent -= rectTransform_->AnchorOffset();
  localPosition = inParent;
}

Mat3 SceneObject::worldRotation() const {
  const Mat3 local = RotationFromEuler(localEulerAngles);
  return parent_ ? parent_->worldRotation() * local : local;
}

// Multiplies the scales axis by axis and ignores rotations between the levels.
Vec3 SceneObject::lossyScale() const {
  Vec3 s = localScale;
  for (const SceneObject* o = parent_; o; o = o->parent_) s = engine::Scale(s, o->localScale);
  return s;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> component) {
  Behaviour& c = *component;
  c.object_ = this;
  if (components_.empty()) components_.reserve(4);  // most objects get a few at once
  // Remembers the first component of this kind, which saves a search in each transform step.
  if (!rectTransform_) rectTransform_ = detail::ComponentCast<RectTransform>(&c);
  if (!canvas_) canvas_ = detail::ComponentCast<Canvas>(&c);
  // Bit n stands for component n, so this runs before push_back, while size() is still the new
  // component's index. The mask has room for the first 64 only.
  if (c.draws_ && components_.size() < 64) drawMask_ |= std::uint64_t{1} << components_.size();
  components_.push_back(std::move(component));
  engine_->OnComponentAdded(c);
}

void SceneObject::MarkDestroyed() {
  destroyed_ = true;
  for (SceneObject* child : children_) child->MarkDestroyed();
}

// The whole subtree is marked at once, but only its top is queued with the engine. The flag makes
// a second call, or one on a child of a destroyed object, do nothing.
void SceneObject::Destroy() {
  if (destroyed_) return;
  MarkDestroyed();
  engine_->QueueDestroy(*this);
}

void SceneObject::DontDestroyOnLoad() {
  if (parent_) {
    engine_->log().Warning("DontDestroyOnLoad works on root objects only: " + path());
    return;
  }
  survivesLoad_ = true;
}

std::string SceneObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

}  // namespace engine
