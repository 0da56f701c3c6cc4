#pragma once

#include <cstddef>
#include <typeinfo>

namespace engine {

class Engine;
class SceneObject;
struct DrawContext;

// The base of every component of a scene object.
//
// Hooks, all on the frame thread:
// - Awake: once, when the component exists and its object is active in the hierarchy. While
//   a scene or a template instance is being built, Awake waits until the whole build is
//   done, so it can find siblings made later in the same build. Outside a build it runs at
//   once from AddComponent.
// - Start: once, in the first frame in which the component is enabled on an active object,
//   before its first Update.
// - Update: every frame while enabled on an active object.
// - OnDestroy: when the object is really destroyed at the end of the frame, if Awake ran.
// An exception escaping a hook is logged as an error; the frame goes on.
// Constructors run before the component is attached: use Awake for work that needs the
// object or the engine.
class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour() = default;

  bool enabled = true;

  SceneObject& gameObject() const { return *object_; }
  Engine& engine() const;
  bool isActiveAndEnabled() const;

  // Forwarded to the object.
  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDestroy() {}
  // Drawable components add their items to the frame's draw list here.
  virtual void Draw(DrawContext& context) const;

 private:
  friend class Engine;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  // False when the class leaves Update (Draw) as it is here: the frame need not call it.
  bool updates_ = true;
  bool draws_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyNotified_ = false;
};

namespace detail {

// dynamic_cast from a component to T, remembered per most-derived type (the result depends
// on that type alone): libstdc++ compares type names with strcmp on every cast, and lookups
// by type run for every piece built. The memo is per thread, so engines may run side by side.
struct CastMemo {
  const std::type_info* type = nullptr;
  std::ptrdiff_t offset = 0;
  bool converts = false;
};
inline constexpr unsigned kCastMemoSize = 16;
template <class T>
inline thread_local CastMemo castMemo[kCastMemoSize];
template <class T>
inline thread_local unsigned castMemoNext = 0;

template <class T>
T* ComponentCast(Behaviour* component) {
  const std::type_info* type = &typeid(*component);
  for (const CastMemo& memo : castMemo<T>) {
    if (memo.type != type) continue;
    if (!memo.converts) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + memo.offset);
  }
  T* cast = dynamic_cast<T*>(component);
  CastMemo& slot = castMemo<T>[castMemoNext<T> % kCastMemoSize];
  castMemoNext<T> += 1;
  slot.type = type;
  slot.converts = cast != nullptr;
  slot.offset =
      cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
  return cast;
}

}  // namespace detail

}  // namespace engine
