#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/services.h"
#include "engine/time.h"
#include "engine/tweens.h"

namespace engine {

class Button;

struct EngineOptions {
  // Resource folders, searched in order.
  std::vector<std::filesystem::path> resourceRoots;
  std::uint32_t randomSeed = 5489u;
  // Adds a ConsoleLogSink.
  bool logToConsole = true;
  // Attached before anything is logged, so that start-up errors (an unreadable
  // preference file) reach them too.
  std::vector<std::shared_ptr<LogSink>> logSinks;
  // A longer frame is counted as this long; 0 for no limit.
  float maxDeltaTime = 0;
  // Seconds since 1970-01-01 UTC; the system's clock when empty. A replay fixes it.
  std::function<std::int64_t()> utcClock;
};

// One game's engine: the scene graph, the frame, and every service, all reachable from
// here. No globals: a test may run several side by side.
//
// One frame, Step(dt):
//  1. posted tasks run;
//  2. this frame's input and screen are taken from the platform, overlay canvases are
//     placed on the screen, and a touch released on the button it pressed clicks it;
//     then a modal canvas (see Canvas::modal) takes what it holds from the input;
//  3. time advances (scaled);
//  4. Start for components not yet started, then Update for all, in creation order;
//  5. tweens advance, completion callbacks run;
//  6. destroyed objects go: OnDestroy hooks parent first (then its children, each object's
//     components in order of addition), then the memory, once all hooks have run;
//  7. a pending scene load is applied; the backend's text input follows the text field
//     that held it in this frame (or stops);
//  8. the draw list is built and presented.
// An exception escaping a hook, a callback or a posted task is logged as an error with its
// what() text and the frame goes on. A frame in which nothing changes allocates nothing.
class Engine {
 public:
  Engine(Platform& platform, EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys every object (with OnDestroy hooks).
  ~Engine();

  void Step(float deltaTime);
  // Thread-safe: the task runs on the frame thread at the start of the next frame.
  void Post(std::function<void()> task);

  Platform& platform() { return platform_; }
  Log& log() { return log_; }
  Time& time() { return time_; }
  const Input& input() const { return input_; }
  Screen& screen() { return screen_; }
  Resources& resources() { return resources_; }
  PreferenceStore& prefs() { return *prefs_; }
  Random& random() { return random_; }
  // The calendar time, seconds since 1970-01-01 UTC.
  std::int64_t utcSeconds() const;
  Tweens& tweens() { return tweens_; }
  AudioManager& audio() { return audio_; }
  SceneManager& scenes() { return scenes_; }
  Localization& localization() { return localization_; }
  // The platform services; offline ones (see MakeOfflineServices) until a backend is set.
  Services& services() { return services_ ? *services_ : *offlineServices_; }
  // Not owned; must outlive its use by the game. Null returns to the offline ones.
  void SetServices(Services* services) { services_ = services; }

  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // Root objects in sibling order.
  const std::vector<SceneObject*>& roots() const { return roots_; }

  // Finding objects. Objects marked destroyed are never found; inactive ones only where
  // asked for. Searches go in creation order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  // First active object with that name.
  SceneObject* Find(std::string_view name) const;
  // "Root/Child/Grandchild" from a root; the object must be active.
  SceneObject* FindByPath(std::string_view path) const;

  // Runs its hooks and callbacks the way a frame does: an escaping exception is logged.
  // For handlers the engine calls on behalf of the game.
  void Guard(const std::function<void()>& fn);
  template <class F>
  void Guarded(F&& fn) {
    RunLogged(log_, std::forward<F>(fn));
  }

  // While a build scope is open, Awake waits; it runs for everything made in the scope when
  // the outermost scope closes. Scene and template builds open one.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // A text field that is being typed into says so in each frame's Update, with where it is
  // on the screen (pixels) and what it holds; the backend's text input follows (see
  // Platform::SetTextInput) and stops in the first frame in which no field says so.
  void HoldTextInput(Rect area, const std::string& text);

  // The topmost interactable button under a screen point (pixels), or null. While a modal
  // canvas is up, only its own buttons.
  Button* ButtonAt(Vec2 screenPoint) const;
  // The buttons a keyboard may focus, in walk order: those that do something (have a
  // listener) and that a tap on their middle would press (ButtonAt), so none under a window,
  // a modal canvas or another card.
  std::vector<Button*> FocusableButtons() const;
  // Whether a modal canvas holds the touches and the back key now.
  bool HasModalCanvas() const { return ModalCanvas() != nullptr; }

  // Only http and https addresses reach the platform; anything else is refused and logged.
  void OpenURL(std::string_view url);
  void Quit() { platform_.Quit(); }
  // The backend asked to close (window closed); the frame loop decides what to do.
  bool quitRequested() const { return quitRequested_; }
  bool inFrame() const { return inFrame_; }

  // The last list handed to the platform.
  const DrawList& drawList() const { return drawList_; }

 private:
  friend class Behaviour;
  friend class SceneObject;
  friend class SceneManager;
  friend class Canvas;

  void OnComponentAdded(Behaviour& component);
  void OnBecameActive(SceneObject& object);
  void Awaken(Behaviour& component);
  void QueueDestroy(SceneObject& object);
  void FlushDestroyed();
  void NotifyDestroyed(SceneObject& object);
  void FreeDestroyed();
  void DestroyAllExceptSurvivors();
  void EndBuild();
  void RunPosted();
  void RunStarts();
  void RunUpdates();
  void PlaceCanvases();
  void DispatchPointer();
  const Canvas* ModalCanvas() const;
  void HoldForModal();
  void BuildDrawList();
  void HandOverTextInput();
  void CollectDraw(const SceneObject& object, DrawContext& context, const Affine& parent,
                   const Rect* parentRect);

  Platform& platform_;
  Log log_;
  std::unique_ptr<PreferenceStore> prefs_;
  Time time_;
  Input input_;
  Screen screen_;
  Random random_;
  std::function<std::int64_t()> utcClock_;
  Resources resources_;
  Tweens tweens_;
  AudioManager audio_;
  SceneManager scenes_;
  Localization localization_;
  std::unique_ptr<Services> offlineServices_;
  Services* services_ = nullptr;
  float maxDeltaTime_;

  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  std::vector<SceneObject*> roots_;
  std::vector<Behaviour*> behaviours_;  // creation order
  std::vector<Behaviour*> updaters_;    // those with an Update, creation order
  std::vector<Behaviour*> startQueue_;
  std::vector<Behaviour*> awakeQueue_;
  std::vector<Behaviour*> awakeBatch_;
  int buildDepth_ = 0;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<SceneObject*> destroyBatch_;
  bool anyDestroyed_ = false;
  std::uint64_t nextObjectId_ = 1;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> running_;

  FrameInput frameInput_;
  struct Press {
    int fingerId;
    std::uint64_t buttonObject;
  };
  std::vector<Press> presses_;
  // Fingers a modal canvas holds: those on the screen while it was up, until they lift.
  std::vector<int> heldFingers_;
  DrawList drawList_;
  std::vector<DrawItem> drawWalk_;  // this frame's items in walk order
  // Walk indices in drawing order, from the last frame that sorted: a scene whose order
  // did not change is not sorted again.
  std::vector<std::uint32_t> drawOrder_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  // The field that holds the text input in this frame, and what the platform was last told.
  TextInputFocus textInputHeld_;
  bool textInputHeldThisFrame_ = false;
  TextInputFocus textInputTold_;
  bool textInputOn_ = false;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Behaviour* b : behaviours_) {
    const SceneObject& o = *b->object_;
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) continue;
    if (T* found = detail::ComponentCast<T>(b)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Behaviour* b : behaviours_) {
    const SceneObject& o = *b->object_;
    if (o.isDestroyed() || (!includeInactive && !o.activeInHierarchy())) continue;
    if (T* t = detail::ComponentCast<T>(b)) found.push_back(t);
  }
  return found;
}

}  // namespace engine
