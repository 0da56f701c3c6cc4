/*
 * Runs the frame loop and owns the scene objects it works on. Step takes input, dispatches presses
 * to buttons, runs Start and Update, advances tweens, frees destroyed objects, applies scene
 * changes and hands a sorted draw list to the platform. Objects live in objects_, while the other
 * lists hold plain pointers into it, so destruction is queued and memory is released in one place,
 * after the hooks have run. Hooks may add objects and components while a list is being walked,
 * which is why many loops go by index.
 */
#include "engine/engine.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <numeric>

#include "engine/camera.h"
#include "engine/ui.h"

namespace engine {

namespace {

std::shared_ptr<LogSink> ConsoleSinkIf(bool wanted) {
  return wanted ? std::make_shared<ConsoleLogSink>() : nullptr;
}

// Preferences are opened once the log exists, so load errors reach its sinks.
std::unique_ptr<PreferenceStore> OpenPrefs(Platform& platform, Log& log,
                                           const EngineOptions& options) {
  log.AddSink(ConsoleSinkIf(options.logToConsole));
  for (const auto& sink : options.logSinks) log.AddSink(sink);
  auto store = platform.OpenPreferences(log);
  // Without a store from the platform, preferences live in memory, so prefs_ is not null when the
  // constructor dereferences it for audio_.
  return store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace

// Members are initialized in the order of their declaration, not of this list: log_ has to be
// declared before prefs_, and prefs_ before audio_. Each move from options takes a single field,
// so the others stay readable.
Engine::Engine(Platform& platform, EngineOptions options)
    : platform_(platform),
      prefs_(OpenPrefs(platform, log_, options)),
      screen_(platform),
      random_(options.randomSeed),
      utcClock_(std::move(options.utcClock)),
      resources_(*this, std::move(options.resourceRoots)),
      tweens_(log_),
      audio_(platform, *prefs_),
      scenes_(*this),
      offlineServices_(MakeOfflineServices(*this)),
      maxDeltaTime_(options.maxDeltaTime) {
  screen_.Take(platform_.CurrentScreen());
}

std::int64_t Engine::utcSeconds() const {
  if (utcClock_) return utcClock_();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Engine::~Engine() {
  inFrame_ = false;
  buildDepth_ = 0;
  // Hooks run here in the destructor's body, while the engine's members still exist for OnDestroy
  // to use.
  for (SceneObject* root : roots_) root->Destroy();
  FlushDestroyed();
  if (textInputOn_) platform_.SetTextInput(nullptr);
}

void Engine::OpenURL(std::string_view url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  // Spaces, control characters and DEL disqualify the address; bytes from 0x80 up pass. The cast
  // matters, since a plain char may be negative and would then count as a control character.
  const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
  });
  if (!plain || !(starts("http://") || starts("https://"))) {
    log_.Error("refused to open an address that is not a plain http or https address");
    return;
  }
  platform_.OpenURL(url);
}

void Engine::Guard(const std::function<void()>& fn) {
  Guarded([&] { fn(); });
}

// ---------------------------------------------------------------------------------------
// The frame

void Engine::Step(float deltaTime) {
  inFrame_ = true;
  RunPosted();

  frameInput_.Clear();
  platform_.PollInput(frameInput_);
  input_.Take(frameInput_);
  if (frameInput_.quitRequested) quitRequested_ = true;
  screen_.Take(platform_.CurrentScreen());
  // One long pause does not become one huge step: with a limit of 0.1, a delta of 2 advances the
  // clock by 0.1. A limit of zero or less turns this off.
  if (maxDeltaTime_ > 0 && deltaTime > maxDeltaTime_) deltaTime = maxDeltaTime_;
  time_.Advance(deltaTime);
  // Canvases are refreshed after the new screen size is taken and before presses are tested, so
  // hits are judged against this frame's layout.
  PlaceCanvases();
  DispatchPointer();
  HoldForModal();

  // Starts come first, so a component started here gets its first Update in the same frame.
  RunStarts();
  RunUpdates();
  tweens_.Advance(time_.deltaTime());
  // Freed before the scene change and the drawing, so neither meets an object destroyed during the
  // updates.
  FlushDestroyed();
  scenes_.ApplyPending();
  HandOverTextInput();

  BuildDrawList();
  platform_.Present(drawList_);
  inFrame_ = false;
}

void Engine::HoldTextInput(Rect area, const std::string& text) {
  textInputHeld_.area = area;
  textInputHeld_.text = text;  // into the buffer of the last frame's: no allocation
  textInputHeldThisFrame_ = true;
}

void Engine::HandOverTextInput() {
  const bool held = textInputHeldThisFrame_;
  // The request lasts one frame: whoever wants text input has to call HoldTextInput again in the
  // next one, or the platform is told to end it.
  textInputHeldThisFrame_ = false;
  // Nothing is sent while the state stands: off in both frames, or on with the same area and text.
  if (held == textInputOn_ && (!held || textInputHeld_ == textInputTold_)) return;
  textInputOn_ = held;
  // The platform gets a pointer to this member copy, which stays put while textInputHeld_ is
  // rewritten next frame.
  if (held) textInputTold_ = textInputHeld_;
  platform_.SetTextInput(held ? &textInputTold_ : nullptr);
}

void Engine::Post(std::function<void()> task) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Engine::RunPosted() {
  {
    std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return;
    // Swapped out under the lock and run without it, so a task may call Post without deadlock;
    // what it posts waits for the next frame. The swap also lets both vectors keep their buffers.
    running_.swap(posted_);
  }
  for (auto& task : running_) Guarded([&] { task(); });
  running_.clear();
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  // Start may add components; they are appended and started in this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* b = startQueue_[i];
    if (b->started_) continue;
    const SceneObject& o = *b->object_;
    // A component that is not ready stays in the queue and is tried again next frame, until it is
    // enabled on an active object or is freed.
    if (!b->awoken_ || !b->enabled || o.destroyed_ || !o.activeInHierarchy()) continue;
    // Set before the call, so a Start that throws is not run again.
    b->started_ = true;
    Guarded([&] { b->Start(); });
  }
  std::erase_if(startQueue_, [](const Behaviour* b) { return b->started_; });
}

void Engine::RunUpdates() {
  // Components added during Update wait for the next frame.
  const size_t count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = updaters_[i];
    const SceneObject& o = *b->object_;
    // The flags are read at the moment of the call, so an Update that destroys or disables a later
    // component stops that one's Update in this same frame.
    if (!b->started_ || !b->enabled || o.destroyed_ || !o.activeInHierarchy()) continue;
    Guarded([&] { b->Update(); });
  }
}

// ---------------------------------------------------------------------------------------
// Objects and components

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  // Ids count up and are not reused, which lets presses_ remember a button's object by id without
  // holding a pointer that might dangle.
  auto owned =
      std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name), nextObjectId_++));
  SceneObject* object = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) {
    object->parent_ = parent;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(object);
    // An object made under a destroyed parent goes with it. FreeDestroyed relies on this: a
    // survivor would be left pointing at a freed parent.
    if (parent->destroyed_) object->Destroy();
  } else {
    roots_.push_back(object);
  }
  return object;
}

void Engine::OnComponentAdded(Behaviour& component) {
  behaviours_.push_back(&component);
  if (component.updates_) updaters_.push_back(&component);
  startQueue_.push_back(&component);
  // Awake has three paths: queued during a build, at once on an active object, and otherwise left
  // to OnBecameActive.
  if (buildDepth_ > 0) {
    awakeQueue_.push_back(&component);
  } else if (component.object_->activeInHierarchy()) {
    Awaken(component);
  }
}

void Engine::Awaken(Behaviour& component) {
  if (component.awoken_ || component.object_->destroyed_) return;
  // Set before the hook, so an Awake that leads back here, for instance by activating its own
  // object, does not run twice.
  component.awoken_ = true;
  Guarded([&] { component.Awake(); });
}

void Engine::OnBecameActive(SceneObject& object) {
  // Components made while their object was inactive get Awake when it first shows.
  auto visit = [&](SceneObject& o, auto& self) -> void {
    // An object switched off itself hides its whole subtree, so nothing below it is awakened now.
    if (!o.activeSelf_) return;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Behaviour& c = *o.components_[i];
      if (c.awoken_) continue;
      if (buildDepth_ > 0) {
        awakeQueue_.push_back(&c);
      } else {
        Awaken(c);
      }
    }
    for (size_t i = 0; i < o.children_.size(); ++i) self(*o.children_[i], self);
  };
  visit(object, visit);
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) {
  ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
  engine_.EndBuild();
}

void Engine::EndBuild() {
  // Only the outermost scope wakes components: a template instance built inside a scene build
  // takes the depth from 2 to 1 and returns here.
  if (--buildDepth_ > 0) return;
  // Awake may build again; that build keeps its own list. The lists' buffers are reused:
  // a board builds one instance per piece.
  std::vector<Behaviour*> batch = std::move(awakeBatch_);
  batch.clear();
  // The queue is emptied before any hook runs, so a build started by an Awake fills a queue of its
  // own.
  batch.swap(awakeQueue_);
  for (Behaviour* b : batch) {
    // An object inactive by now is passed over; OnBecameActive wakes its components later.
    if (b->object_->activeInHierarchy()) Awaken(*b);
  }
  batch.clear();
  // A nested build may already have put a buffer back, so the larger of the two is kept.
  if (batch.capacity() > awakeBatch_.capacity()) awakeBatch_.swap(batch);
}

// ---------------------------------------------------------------------------------------
// Destruction

void Engine::QueueDestroy(SceneObject& object) {
  destroyQueue_.push_back(&object);
}

void Engine::FlushDestroyed() {
  if (destroyQueue_.empty()) return;
  // All hooks first (hooks may destroy more), then the memory: nothing a hook may still
  // reach is freed while hooks run.
  while (!destroyQueue_.empty()) {
    destroyBatch_.clear();
    // Objects destroyed by a hook land in the emptied queue and are handled in the next round of
    // the loop.
    destroyBatch_.swap(destroyQueue_);
    for (SceneObject* object : destroyBatch_) NotifyDestroyed(*object);
  }
  destroyBatch_.clear();
  // Has to come before the memory goes, while a target's state can still be looked at.
  tweens_.DropDestroyedTargets();
  FreeDestroyed();
}

void Engine::NotifyDestroyed(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour& c = *object.components_[i];
    // An object may be reached twice, through its parent and through its own place in the queue;
    // the flag keeps OnDestroy to one call.
    if (!c.awoken_ || c.destroyNotified_) continue;
    c.destroyNotified_ = true;
    Guarded([&] { c.OnDestroy(); });
  }
  for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyed(*object.children_[i]);
}

void Engine::FreeDestroyed() {
  auto gone = [](const SceneObject* o) { return o->destroyed_; };
  auto componentGone = [](const Behaviour* b) { return b->object_->destroyed_; };
  std::erase_if(roots_, gone);
  for (auto& o : objects_) {
    if (!o->destroyed_) std::erase_if(o->children_, gone);
  }
  std::erase_if(behaviours_, componentGone);
  std::erase_if(updaters_, componentGone);
  std::erase_if(startQueue_, componentGone);
  std::erase_if(awakeQueue_, componentGone);
  // Last, because this frees the memory: the predicates above read destroyed_ through pointers
  // into these objects.
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

void Engine::DestroyAllExceptSurvivors() {
  for (SceneObject* root : roots_) {
    // Only roots are asked, so the flag on a child does not save it from its root's destruction.
    if (!root->survivesLoad_) root->Destroy();
  }
  FlushDestroyed();
}

// ---------------------------------------------------------------------------------------
// Finding

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  // Objects stand in order of creation, so among several matches the oldest wins.
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
  }
  return found;
}

SceneObject* Engine::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

namespace {

SceneObject* FindPathAmong(const std::vector<SceneObject*>& candidates, std::string_view path) {
  const auto slash = path.find('/');
  const std::string_view part = path.substr(0, slash);
  for (SceneObject* o : candidates) {
    if (o->isDestroyed() || !o->activeSelf() || o->name != part) continue;
    if (slash == std::string_view::npos) return o;
    // A dead end falls back to the next candidate: for "Canvas/Panel", a first Canvas without a
    // Panel does not hide a second one that has it.
    if (SceneObject* found = FindPathAmong(o->children(), path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* Engine::FindByPath(std::string_view path) const {
  // One leading slash is optional; "/" alone leaves an empty path and finds nothing.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  return FindPathAmong(roots_, path);
}

// ---------------------------------------------------------------------------------------
// User interface

void Engine::PlaceCanvases() {
  for (const auto& o : objects_) {
    if (o->canvas_ && !o->destroyed_) o->canvas_->Refresh();
  }
}

namespace {

// Screen-space box of a button's rectangle, if it can be hit at all.
bool ButtonScreenBox(const Button& button, const Canvas& canvas, const Engine& engine, Rect& box) {
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  if (!rect) return false;
  Vec3 corners[4];
  rect->GetWorldCorners(corners);
  if (canvas.renderMode == Canvas::RenderMode::WorldSpace) {
    const Camera* camera = Camera::Main(engine);
    if (!camera) return false;
    for (Vec3& c : corners) c = camera->WorldToScreenPoint(c);
  }
  // The box is parallel to the screen's axes, so a turned button is hit anywhere in its bounds: a
  // 100 by 100 square turned by 45 degrees answers over about 141 by 141.
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec3& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  box = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

struct HitSearch {
  const Engine& engine;
  Vec2 point;
  Button* best = nullptr;
  // Means something only once best is set; the first hit is taken whatever its order, so negative
  // orders work too.
  int bestOrder = 0;

  void Visit(const SceneObject& o, const Canvas* canvas, int order) {
    if (!o.activeSelf() || o.isDestroyed()) return;
    // The outermost enabled canvas sets the order for everything below it, and a canvas nested
    // inside it is ignored. CollectDraw has the same rule, and the two must agree.
    if (const auto* own = o.GetComponent<Canvas>(); own && own->enabled && !canvas) {
      canvas = own;
      order = own->sortingOrder;
    }
    if (canvas) {
      for (const auto& c : o.components()) {
        auto* button = detail::ComponentCast<Button>(c.get());
        if (!button || !button->enabled || !button->interactable) continue;
        Rect box;
        // Later in the walk is drawn on top, so it wins at an equal order.
        if (ButtonScreenBox(*button, *canvas, engine, box) && box.Contains(point) &&
            (!best || order >= bestOrder)) {
          best = button;
          bestOrder = order;
        }
      }
    }
    for (const SceneObject* child : o.children()) Visit(*child, canvas, order);
  }
};

}  // namespace

Button* Engine::ButtonAt(Vec2 screenPoint) const {
  HitSearch search{*this, screenPoint};
  // While a modal canvas is up, the search covers its subtree alone, so buttons elsewhere cannot
  // be hit even where the window leaves them visible.
  if (const Canvas* modal = ModalCanvas()) {
    search.Visit(modal->gameObject(), nullptr, 0);
    return search.best;
  }
  for (const SceneObject* root : roots_) search.Visit(*root, nullptr, 0);
  return search.best;
}

std::vector<Button*> Engine::FocusableButtons() const {
  std::vector<Button*> found;
  auto visit = [&](const SceneObject& o, const Canvas* canvas, auto& self) -> void {
    if (!o.activeSelf() || o.isDestroyed()) return;
    if (const auto* own = o.GetComponent<Canvas>(); own && own->enabled && !canvas) canvas = own;
    if (canvas) {
      for (const auto& c : o.components()) {
        auto* button = detail::ComponentCast<Button>(c.get());
        // ButtonAt does not look at listeners, so a button without any is left out here but still
        // blocks those beneath it.
        if (!button || !button->enabled || !button->interactable ||
            button->onClick.listenerCount() == 0) {
          continue;
        }
        // Only what a tap on its middle would press: not a button under a window or a card.
        Rect box;
        if (ButtonScreenBox(*button, *canvas, *this, box) &&
            ButtonAt({box.x + box.width / 2, box.y + box.height / 2}) == button) {
          found.push_back(button);
        }
      }
    }
    for (const SceneObject* child : o.children()) self(*child, canvas, self);
  };
  for (const SceneObject* root : roots_) visit(*root, nullptr, visit);
  return found;
}

const Canvas* Engine::ModalCanvas() const {
  const Canvas* top = nullptr;
  for (const auto& o : objects_) {
    const Canvas* c = o->canvas_;
    if (!c || !c->modal || !c->enabled || o->destroyed_ || !o->activeInHierarchy()) continue;
    // At equal orders the later-created canvas wins, because objects_ is walked in order of
    // creation.
    if (!top || c->sortingOrder >= top->sortingOrder) top = c;
  }
  return top;
}

void Engine::HoldForModal() {
  // Looked for after the buttons, so a window that a press just opened holds that finger.
  const Canvas* modal = ModalCanvas();
  for (const Touch& touch : frameInput_.touches) {
    const auto held = std::find(heldFingers_.begin(), heldFingers_.end(), touch.fingerId);
    if (held == heldFingers_.end()) {
      if (!modal) continue;
      heldFingers_.push_back(touch.fingerId);
      // Down before the window came: what it pressed below is pressed no more.
      if (touch.phase != TouchPhase::Began) {
        // A touch that began this frame keeps its press. DispatchPointer reads the touches before
        // they are withheld, so buttons in the window still work with a held finger.
        std::erase_if(presses_, [&](const Press& p) { return p.fingerId == touch.fingerId; });
      }
    } else if (touch.phase == TouchPhase::Began && !modal) {
      heldFingers_.erase(held);  // a new touch after the window went
    }
  }
  const bool back = modal && input_.GetKeyDown(Key::Back);
  // Comes before the release below, so the frame in which a held finger lifts is withheld as well.
  if (!heldFingers_.empty() || back) input_.Withhold(heldFingers_, back);
  // A held finger is let go once lifted; its next touch is judged afresh.
  for (const Touch& touch : frameInput_.touches) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
      std::erase(heldFingers_, touch.fingerId);
    }
  }
  if (back && modal->onBack) {
    const auto onBack = modal->onBack;  // the handler may close the window
    Guarded([&] { onBack(); });
  }
}

void Engine::DispatchPointer() {
  for (const Touch& touch : input_.touches()) {
    auto press = std::find_if(presses_.begin(), presses_.end(),
                              [&](const Press& p) { return p.fingerId == touch.fingerId; });
    switch (touch.phase) {
      case TouchPhase::Began: {
        // A new touch voids a press left over from the same finger.
        if (press != presses_.end()) presses_.erase(press);
        if (Button* button = ButtonAt(touch.position)) {
          presses_.push_back({touch.fingerId, button->gameObject().id()});
        }
        break;
      }
      case TouchPhase::Ended: {
        if (press == presses_.end()) break;
        const std::uint64_t pressed = press->buttonObject;
        // The id is copied first because the erase invalidates press, and the press is gone before
        // the click handler runs.
        presses_.erase(press);
        Button* button = ButtonAt(touch.position);
        // A click needs the finger to lift over the button it went down on.
        if (button && button->gameObject().id() == pressed) button->Click();
        break;
      }
      case TouchPhase::Cancelled:
        if (press != presses_.end()) presses_.erase(press);
        break;
      // Moving off a button does not cancel its press, so a finger may slide away and come back.
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// Drawing

namespace {

// The object's placement in the world from its parent's; (tx, ty, tz) is its origin in the
// parent's space. Scalars rather than a Vec3, which GCC moves through the stack in pieces.
void PlaceUnder(const Affine& parent, const SceneObject& o, float tx, float ty, float tz,
                Affine& world) {
  const float sx = o.localScale.x, sy = o.localScale.y, sz = o.localScale.z;
  const Vec3& e = o.localEulerAngles;
  const auto& p = parent.linear.m;
  // world must not be the same object as parent: the translation below still reads the parent's
  // matrix after this one has been written.
  auto& w = world.linear.m;
  // Without rotation, the parent's columns just take the scale, which spares building a matrix and
  // multiplying it.
  if (IsZero(e)) {
    for (int i = 0; i < 3; ++i) {
      w[i][0] = p[i][0] * sx;
      w[i][1] = p[i][1] * sy;
      w[i][2] = p[i][2] * sz;
    }
  } else {
    Mat3 local = RotationFromEuler(e);
    for (auto& row : local.m) {
      row[0] *= sx;
      row[1] *= sy;
      row[2] *= sz;
    }
    world.linear = parent.linear * local;
  }
  const Vec3& pt = parent.translation;
  // The offset passes through the parent's rotation and scale: under a parent at x 10 with scale
  // 2, an x of 3 ends up at 16.
  world.translation = {p[0][0] * tx + p[0][1] * ty + p[0][2] * tz + pt.x,
                       p[1][0] * tx + p[1][1] * ty + p[1][2] * tz + pt.y,
                       p[2][0] * tx + p[2][1] * ty + p[2][2] * tz + pt.z};
}

// Back to front: the world, then overlay canvases; within a space by sorting order, in the
// world the farther (larger z) first, then in walk order.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.space != b.space) return a.space == DrawSpace::World;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.space == DrawSpace::World && a.corners[0].z != b.corners[0].z) {
    return a.corners[0].z > b.corners[0].z;
  }
  // Sequence numbers differ within a frame, so no two items tie and std::sort gives one definite
  // order.
  return a.sequence < b.sequence;
}

}  // namespace

// Top down, so that every object's placement and rectangle are worked out once, from its
// parent's.
void Engine::CollectDraw(const SceneObject& object, DrawContext& context, const Affine& parent,
                         const Rect* parentRect) {
  if (!object.activeSelf_ || object.destroyed_) return;
  const size_t componentCount = object.components_.size();
  // drawMask_ covers the first 64 components, so a zero mask proves nothing for an object with
  // more.
  if (object.drawMask_ == 0 && componentCount <= 64 && object.children_.empty()) return;
  Rect rect;
  float tx = object.localPosition.x, ty = object.localPosition.y, tz = object.localPosition.z;
  if (const RectTransform* own = object.rectTransform_) {
    rect = own->RectIn(parentRect);
    const Vec3 anchor = own->AnchorOffsetIn(parentRect);
    tx += anchor.x;
    ty += anchor.y;
    tz += anchor.z;
  }
  Affine world;
  PlaceUnder(parent, object, tx, ty, tz, world);
  // An object without a RectTransform passes null on, so its children are not laid out against a
  // rectangle further up.
  const Rect* ownRect = object.rectTransform_ ? &rect : nullptr;

  // Kept and put back at the end, so a canvas applies to its own subtree and not to the siblings
  // after it.
  const Canvas* savedCanvas = context.canvas;
  const DrawSpace savedSpace = context.canvasSpace;
  const int savedOrder = context.canvasOrder;
  if (object.canvas_ && object.canvas_->enabled && !context.canvas) {
    context.canvas = object.canvas_;
    context.canvasSpace = object.canvas_->renderMode == Canvas::RenderMode::WorldSpace
                              ? DrawSpace::World
                              : DrawSpace::Screen;
    context.canvasOrder = object.canvas_->sortingOrder;
  }
  // Only the components that draw are touched.
  auto draw = [&](const Behaviour& c) {
    if (!c.enabled) return;
    context.transform = world;
    context.rect = ownRect;
    c.Draw(context);
  };
  // Clearing the lowest set bit each round visits the components in order: a mask of binary 1010
  // draws component 1, then 3.
  for (std::uint64_t mask = object.drawMask_; mask != 0; mask &= mask - 1) {
    draw(*object.components_[static_cast<size_t>(std::countr_zero(mask))]);
  }
  for (size_t i = 64; i < componentCount; ++i) {
    if (object.components_[i]->draws_) draw(*object.components_[i]);
  }
  for (const SceneObject* child : object.children_) CollectDraw(*child, context, world, ownRect);
  context.canvas = savedCanvas;
  context.canvasSpace = savedSpace;
  context.canvasOrder = savedOrder;
}

void Engine::BuildDrawList() {
  drawList_.screenWidth = screen_.width();
  drawList_.screenHeight = screen_.height();
  drawList_.camera = {};
  if (const Camera* camera = Camera::Main(*this)) {
    drawList_.camera = {true, camera->gameObject().position(), camera->orthographicSize,
                        camera->backgroundColor};
  }
  std::vector<DrawItem>& walked = drawWalk_;
  walked.clear();
  DrawContext context(walked);
  for (const SceneObject* root : roots_) CollectDraw(*root, context, Affine{}, nullptr);
  const size_t n = walked.size();
  // Last frame's order is tried first, and one pass confirms it when nothing changed places. Since
  // drawOrder_ is filled by iota and then sorted, an equal size means it still names each index
  // below n once.
  bool sorted = drawOrder_.size() == n;
  for (size_t i = 1; sorted && i < n; ++i) {
    sorted = DrawsBefore(walked[drawOrder_[i - 1]], walked[drawOrder_[i]]);
  }
  if (!sorted) {
    drawOrder_.resize(n);
    std::iota(drawOrder_.begin(), drawOrder_.end(), std::uint32_t{0});
    // Sorts indexes, not the much larger items; the items are copied once, in their final order.
    std::sort(drawOrder_.begin(), drawOrder_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return DrawsBefore(walked[a], walked[b]); });
  }
  drawList_.items.clear();
  for (const std::uint32_t i : drawOrder_) drawList_.items.push_back(walked[i]);
}

}  // namespace engine
