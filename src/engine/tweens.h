#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math.h"

namespace engine {

class Image;
class Log;
class SceneObject;
class Tweens;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine };
enum class LoopType { Restart, Yoyo };

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

// A handle to a running tween. It holds an id, not a pointer: every call is safe (and does
// nothing) once the tween has ended or been killed. Setters return the handle for chaining.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(Ease ease);
  // Seconds to wait before starting; the start value is read when the wait ends.
  Tween& SetDelay(float seconds);
  // Called once after the last loop; never for infinite loops or a kill.
  Tween& OnComplete(std::function<void()> callback);
  // Total number of cycles, -1 for endless. Yoyo plays every second cycle backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The tween is also dropped when this object is destroyed (for a Delay whose callback
  // uses a component, say).
  Tween& SetLink(SceneObject& object);
  // Stops where it is; with complete, jumps to the end value and calls OnComplete first.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class Tweens;
  Tween(Tweens* owner, std::uint64_t id) : owner_(owner), id_(id) {}

  Tweens* owner_ = nullptr;
  std::uint64_t id_ = 0;
};

// The tweening facility. Tweens run in scaled game time, after the frame's updates; a tween
// made during a frame has its first step in that frame's tween pass. Every tween starts
// from the value its target has at its first step. The default ease is OutQuad.
class Tweens {
 public:
  explicit Tweens(Log& log);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  Tween LocalMove(SceneObject& object, Vec3 to, float duration);
  Tween LocalMoveY(SceneObject& object, float y, float duration);
  // Each angle goes the shortest way round; the angles written are in [0, 360).
  Tween LocalRotate(SceneObject& object, Vec3 eulerTo, float duration);
  Tween Scale(SceneObject& object, Vec3 to, float duration);
  Tween ImageColor(Image& image, Color to, float duration);
  Tween ImageFade(Image& image, float alpha, float duration);
  // Calls the function after the delay (scaled seconds).
  Tween Delay(float seconds, std::function<void()> callback);

  // Every tween on the object (as target or link), without completing them.
  void KillTweensOf(const SceneObject& object);
  void KillAll();
  int activeCount() const;

  // Engine side: one step of every tween; completion callbacks run here.
  void Advance(float deltaTime);
  // Engine side: drops tweens whose target or link is marked destroyed.
  void DropDestroyedTargets();

 private:
  friend class Tween;

  enum class Kind { Move, MoveY, Rotate, Scale, ImageColor, ImageAlpha, Delay };

  struct Record {
    std::uint64_t id = 0;
    Kind kind = Kind::Delay;
    SceneObject* target = nullptr;
    SceneObject* link = nullptr;
    Image* image = nullptr;
    float from[4] = {};
    float to[4] = {};
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool started = false;
    bool dead = false;
    std::function<void()> onComplete;
  };

  Tween Add(Kind kind, SceneObject* target, Image* image, const float (&to)[4], float duration);
  Record* Find(std::uint64_t id);
  const Record* Find(std::uint64_t id) const;
  void Capture(Record& r);
  void Apply(Record& r, float progress);
  void Finish(std::size_t index, bool callback);

  Log& log_;
  std::vector<Record> records_;  // in order of creation, so ordered by id
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
