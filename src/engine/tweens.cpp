/*
 * Runs timed changes of object placement and image colour, plus bare delays, from one list of
 * records. Creating a tween appends a record and returns a light handle holding its id, which each
 * handle call looks up again because records can move in memory. Advance steps the records once
 * per call: it uses up the delay, captures the start value, then applies the eased value until the
 * end is reached and the completion callback runs. Killed and finished records are only marked
 * dead, and Advance removes them after its loop.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui.h"

namespace engine {

namespace {

// Frame times are sums of floats; an end reached within this is reached.
constexpr double kEpsilon = 1e-6;

}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  // Clamping keeps every curve within its ends, so overshoot in t cannot push a value past its
  // target.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      // The second half is the first one mirrored: t = 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875,
      // matching 0.125 at t = 0.25.
      return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(pi * t)) / 2;
  }
  return t;
}

// ---------------------------------------------------------------------------------------
// Handle

Tween& Tween::SetEase(Ease ease) {
  // Like the other setters, this does nothing on an empty handle or a tween that has ended, so
  // chained calls need no checks.
  if (auto* r = owner_ ? owner_->Find(id_) : nullptr) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Once the start value is captured the delay is over, and a later change is ignored.
  if (auto* r = owner_ ? owner_->Find(id_) : nullptr; r && !r->started) {
    r->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* r = owner_ ? owner_->Find(id_) : nullptr) r->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* r = owner_ ? owner_->Find(id_) : nullptr) {
    // Any negative count means endless and is stored as -1; zero becomes one pass.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetLink(SceneObject& object) {
  // A tween has one link, and a later call replaces it. The link ends the tween along with an
  // object other than its target.
  if (auto* r = owner_ ? owner_->Find(id_) : nullptr) r->link = &object;
  return *this;
}

// Without complete the tween stops where it is and its callback never runs. With it, any remaining
// delay is skipped, the final value is written and the callback runs before this returns.
void Tween::Kill(bool complete) {
  auto* r = owner_ ? owner_->Find(id_) : nullptr;
  if (!r) return;
  if (!complete) {
    r->dead = true;
    return;
  }
  // A tween still in its delay has no start value yet. An even yoyo needs one to return to, and a
  // rotation needs its end worked out from it.
  if (!r->started) {
    r->started = true;
    owner_->Capture(*r);
  }
  // An even number of yoyo passes ends where it began: 2 passes go out and back. Endless tweens
  // have no last pass and go to the target.
  const bool backAtStart = r->loopType == LoopType::Yoyo && r->loops > 0 && r->loops % 2 == 0;
  owner_->Apply(*r, backAtStart ? 0.0f : 1.0f);
  // This comes last because the callback may add tweens and so invalidate r.
  owner_->Finish(static_cast<size_t>(r - owner_->records_.data()), true);
}

bool Tween::IsActive() const {
  return owner_ && owner_->Find(id_);
}

// ---------------------------------------------------------------------------------------
// Tweens

Tweens::Tweens(Log& log) : log_(log) {}

// Nothing is read from the target yet; the start value is captured on the first step after the
// delay. Ids only grow and records are appended, which keeps the list sorted for Find.
Tween Tweens::Add(Kind kind, SceneObject* target, Image* image, const float (&to)[4],
                  float duration) {
  Record r;
  r.id = nextId_++;
  r.kind = kind;
  r.target = target;
  r.image = image;
  std::copy(std::begin(to), std::end(to), r.to);
  r.duration = std::max(0.0f, duration);
  records_.push_back(std::move(r));
  return Tween(this, records_.back().id);
}

Tween Tweens::LocalMove(SceneObject& object, Vec3 to, float duration) {
  return Add(Kind::Move, &object, nullptr, {to.x, to.y, to.z, 0}, duration);
}

Tween Tweens::LocalMoveY(SceneObject& object, float y, float duration) {
  return Add(Kind::MoveY, &object, nullptr, {y, 0, 0, 0}, duration);
}

Tween Tweens::LocalRotate(SceneObject& object, Vec3 eulerTo, float duration) {
  return Add(Kind::Rotate, &object, nullptr, {eulerTo.x, eulerTo.y, eulerTo.z, 0}, duration);
}

Tween Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
  return Add(Kind::Scale, &object, nullptr, {to.x, to.y, to.z, 0}, duration);
}

Tween Tweens::ImageColor(Image& image, Color to, float duration) {
  // The image's object is stored as the target too, so that killing by object and the destroyed
  // check also cover image tweens.
  return Add(Kind::ImageColor, &image.gameObject(), &image, {to.r, to.g, to.b, to.a}, duration);
}

Tween Tweens::ImageFade(Image& image, float alpha, float duration) {
  return Add(Kind::ImageAlpha, &image.gameObject(), &image, {alpha, 0, 0, 0}, duration);
}

Tween Tweens::Delay(float seconds, std::function<void()> callback) {
  // The wait is the duration of a tween that changes nothing, so the callback runs through the
  // usual completion path.
  Tween t = Add(Kind::Delay, nullptr, nullptr, {0, 0, 0, 0}, seconds);
  t.OnComplete(std::move(callback));
  return t;
}

// Binary search by id, valid only while the records stay in ascending order. A dead record counts
// as missing, so handles go inactive at once, before the record is removed.
Tweens::Record* Tweens::Find(std::uint64_t id) {
  auto it = std::lower_bound(records_.begin(), records_.end(), id,
                             [](const Record& r, std::uint64_t v) { return r.id < v; });
  return it != records_.end() && it->id == id && !it->dead ? &*it : nullptr;
}

const Tweens::Record* Tweens::Find(std::uint64_t id) const {
  return const_cast<Tweens*>(this)->Find(id);
}

void Tweens::Capture(Record& r) {
  switch (r.kind) {
    case Kind::Move:
    case Kind::Scale: {
      const Vec3 v = r.kind == Kind::Move ? r.target->localPosition : r.target->localScale;
      r.from[0] = v.x;
      r.from[1] = v.y;
      r.from[2] = v.z;
      break;
    }
    case Kind::MoveY:
      r.from[0] = r.target->localPosition.y;
      break;
    case Kind::Rotate: {
      const Vec3 v = r.target->localEulerAngles;
      const float from[3] = {v.x, v.y, v.z};
      // The end becomes the start plus the shortest turn.
      for (int i = 0; i < 3; ++i) {
        r.from[i] = from[i];
        // From 350 towards 10 the difference is 20, so the end is stored as 370 and the turn goes
        // forward through 360 instead of back through 340 degrees.
        r.to[i] = from[i] + DeltaAngle(from[i], r.to[i]);
      }
      break;
    }
    case Kind::ImageColor: {
      const Color c = r.image->color;
      r.from[0] = c.r;
      r.from[1] = c.g;
      r.from[2] = c.b;
      r.from[3] = c.a;
      break;
    }
    case Kind::ImageAlpha:
      r.from[0] = r.image->color.a;
      break;
    case Kind::Delay:
      break;
  }
}

void Tweens::Apply(Record& r, float p) {
  float v[4];
  // The ends are written exactly: a + (b - a) need not give b in floats.
  for (int i = 0; i < 4; ++i) {
    v[i] = p == 1 ? r.to[i] : p == 0 ? r.from[i] : r.from[i] + (r.to[i] - r.from[i]) * p;
  }
  switch (r.kind) {
    case Kind::Move:
      r.target->localPosition = {v[0], v[1], v[2]};
      break;
    case Kind::MoveY:
      r.target->localPosition.y = v[0];
      break;
    case Kind::Rotate:
      // Interpolated angles can leave the usual range, as 370 does, and are normalised only on
      // writing so that the stored ends stay continuous.
      r.target->localEulerAngles = {NormalizeAngle(v[0]), NormalizeAngle(v[1]),
                                    NormalizeAngle(v[2])};
      break;
    case Kind::Scale:
      r.target->localScale = {v[0], v[1], v[2]};
      break;
    case Kind::ImageColor:
      r.image->color = {v[0], v[1], v[2], v[3]};
      break;
    case Kind::ImageAlpha:
      r.image->color.a = v[0];
      break;
    case Kind::Delay:
      break;
  }
}

void Tweens::Finish(std::size_t index, bool callback) {
  Record& r = records_[index];
  // Marked before the callback runs, so a handle used inside it already finds the tween ended and
  // cannot finish it twice.
  r.dead = true;
  if (!callback || !r.onComplete) return;
  // Moved out: the callback may add tweens, which may move the records.
  const std::function<void()> fn = std::move(r.onComplete);
  RunLogged(log_, fn);
}

void Tweens::Advance(float deltaTime) {
  const double dt = std::max(0.0f, deltaTime);
  // Tweens made by callbacks in this pass take their first step in the next frame.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each time, since a callback in an earlier step may have moved the
    // records.
    Record& r = records_[i];
    if (r.dead) continue;
    double step = dt;
    if (r.delay > 0) {
      if (step + kEpsilon < r.delay) {
        r.delay -= step;
        continue;
      }
      // Time left over after the delay counts towards the tween: a 0.5 step against a 0.3 delay
      // starts it with 0.2 elapsed.
      step = std::max(0.0, step - r.delay);
      r.delay = 0;
    }
    if (!r.started) {
      r.started = true;
      Capture(r);
    }
    r.elapsed += step;
    const bool yoyo = r.loopType == LoopType::Yoyo;
    const bool finite = r.loops > 0;
    // The zero duration test comes first and also ends endless tweens, which protects the
    // divisions by duration below. Endless tweens with a real duration never pass this test.
    if (r.duration <= 0 || (finite && r.elapsed + kEpsilon >= r.loops * r.duration)) {
      const bool backAtStart = yoyo && finite && r.loops % 2 == 0;
      Apply(r, backAtStart ? 0.0f : 1.0f);
      Finish(i, true);
      continue;
    }
    const double cycle = std::floor(r.elapsed / r.duration);
    // Position within the current pass, from 0 to 1. With a duration of 2 and 2.5 elapsed, cycle
    // is 1 and t is 0.25, which yoyo turns into 0.75.
    float t = static_cast<float>((r.elapsed - cycle * r.duration) / r.duration);
    // Yoyo plays odd cycles backwards through the same curve.
    if (yoyo && std::fmod(cycle, 2.0) == 1.0) t = 1 - t;
    Apply(r, Evaluate(r.ease, t));
  }
  // Removal waits until the loop is over so that indices stay valid, and it keeps the order Find
  // depends on.
  std::erase_if(records_, [](const Record& r) { return r.dead; });
}

void Tweens::KillTweensOf(const SceneObject& object) {
  for (Record& r : records_) {
    // Only marked, because a callback may call this while Advance is walking the list. Completion
    // callbacks do not run.
    if (r.target == &object || r.link == &object) r.dead = true;
  }
}

void Tweens::KillAll() {
  for (Record& r : records_) r.dead = true;
}

int Tweens::activeCount() const {
  return static_cast<int>(
      std::count_if(records_.begin(), records_.end(), [](const Record& r) { return !r.dead; }));
}

// Reads the objects through their pointers, so it must run while destroyed ones still exist in
// memory. These tweens go without a final value or callback.
void Tweens::DropDestroyedTargets() {
  std::erase_if(records_, [](const Record& r) {
    return (r.target && r.target->isDestroyed()) || (r.link && r.link->isDestroyed());
  });
}

}  // namespace engine
