#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

// The build list. A load takes effect between frames: every root object not marked to
// survive is destroyed (OnDestroy hooks run), then the new scene is built and Awake runs
// for all of it. Its Start hooks run in the next frame.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // The build index is the order of addition, from 0.
  int Add(std::string name, SceneBuilder builder);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }

  // Deferred to the end of the frame; the last request of a frame wins. An unknown index
  // or name is logged as an error and nothing happens.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  // For start-up: loads at once when called between frames (inside a frame it waits for
  // the end of the frame like LoadScene).
  void LoadSceneNow(int index);
  void LoadSceneNow(std::string_view name);

  // -1 and "" before the first load.
  int activeSceneIndex() const { return active_; }
  std::string_view activeSceneName() const;
  bool loadPending() const { return pending_.has_value(); }

  // Engine side: applies a pending load.
  void ApplyPending();

 private:
  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::optional<int> Resolve(std::string_view name) const;
  bool Valid(int index) const;
  void Load(int index);

  Engine& engine_;
  std::vector<Entry> scenes_;
  std::optional<int> pending_;
  int active_ = -1;
};

}  // namespace engine
