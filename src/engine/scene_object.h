#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Canvas;
class RectTransform;

// A node of the scene: name, tag, active flag, place in the hierarchy, local placement and
// components. Made by Engine::CreateObject (or a scene or template build), owned by the
// engine, freed at the end of the frame in which it is destroyed.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  std::string name;
  std::string tag = "Untagged";
  // Placement under the parent: position, rotation in degrees (about z, then x, then y) and
  // scale. For an object with a RectTransform the position is that of its pivot relative
  // to its anchors in the parent's rectangle.
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};

  Engine& engine() const { return *engine_; }
  // Unique for the life of the engine; never reused.
  std::uint64_t id() const { return id_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  // In sibling order, which is also drawing order (later is on top).
  const std::vector<SceneObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const;
  // A descendant by relative path ("Panel/Title"), inactive ones included; null if none.
  SceneObject* FindChild(std::string_view path) const;
  // Null makes it a root. With keepWorld the world position stays (and rotation and scale as
  // far as they can be expressed in the new parent); otherwise the local values stay.
  void SetParent(SceneObject* parent, bool keepWorld = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  Vec3 position() const { return TransformPoint({}); }
  void SetPosition(Vec3 world);
  Mat3 worldRotation() const;
  // World rotation as Euler angles in [0, 360).
  Vec3 eulerAngles() const { return EulerFromRotation(worldRotation()); }
  // Product of the scales up the hierarchy.
  Vec3 lossyScale() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // First component that is a T (a class or an interface), or null.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth first, this object first; inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  // Marks this object and its descendants; they are really destroyed at the end of the
  // frame. Until then the object can still be used. Destroying twice is harmless.
  void Destroy();
  bool isDestroyed() const { return destroyed_; }
  // Keeps a root object (and its tree) through scene loads. On a child it logs a warning
  // and does nothing, as roots alone survive.
  void DontDestroyOnLoad();
  bool survivesSceneLoad() const { return survivesLoad_; }

  // Names from the root down, e.g. "Canvas/Panel/Title".
  std::string path() const;

 private:
  friend class Engine;
  friend class RectTransform;

  SceneObject(Engine& engine, std::string name, std::uint64_t id);
  void Attach(std::unique_ptr<Behaviour> component);
  Vec3 ToParent(Vec3 p) const;
  Vec3 FromParent(Vec3 p) const;
  // Recomputes the cached activeInHierarchy of this object and, where it changed, below.
  void RefreshActiveInHierarchy();
  std::vector<SceneObject*>& siblings();
  void Detach();
  void MarkDestroyed();

  Engine* engine_;
  std::uint64_t id_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  // Bit i: components_[i] draws (for the first 64; the frame walks the rest one by one).
  std::uint64_t drawMask_ = 0;
  RectTransform* rectTransform_ = nullptr;
  Canvas* canvas_ = nullptr;
  bool activeSelf_ = true;
  // Kept up to date by SetActive and reparenting: asked for every component every frame.
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool survivesLoad_ = false;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  // A hook named through T resolves to Behaviour's own only when no class on the way
  // overrides it; an override this class cannot see counts as one.
  if constexpr (requires { &T::Update; }) {
    component->updates_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  }
  if constexpr (requires { &T::Draw; }) {
    component->draws_ =
        !std::is_same_v<decltype(&T::Draw), void (Behaviour::*)(DrawContext&) const>;
  }
  Attach(std::move(component));
  return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
  // Components are never removed, so the first of these kinds stays the first.
  if constexpr (std::is_same_v<std::remove_const_t<T>, RectTransform>) {
    return rectTransform_;
  } else if constexpr (std::is_same_v<std::remove_const_t<T>, Canvas>) {
    return canvas_;
  } else {
    for (const auto& c : components_) {
      if (T* found = detail::ComponentCast<T>(c.get())) return found;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (T* t = detail::ComponentCast<T>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const SceneObject* child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  auto visit = [&](const SceneObject& o, auto& self) -> void {
    if (!includeInactive && !o.activeSelf()) return;
    for (const auto& c : o.components_) {
      if (T* t = detail::ComponentCast<T>(c.get())) found.push_back(t);
    }
    for (const SceneObject* child : o.children_) self(*child, self);
  };
  if (includeInactive || activeInHierarchy()) visit(*this, visit);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Behaviour::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
