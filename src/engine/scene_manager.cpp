/*
 * Keeps the list of scenes and switches between them in two steps: a request only records an index
 * in pending_, and ApplyPending later destroys the old objects and runs the new builder.
 */
#include "engine/scene_manager.h"

#include "engine/engine.h"

namespace engine {

int SceneManager::Add(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(scenes_.size()) - 1;
}

std::string_view SceneManager::activeSceneName() const {
  return Valid(active_) ? std::string_view(scenes_[static_cast<size_t>(active_)].name) : "";
}

bool SceneManager::Valid(int index) const {
  return index >= 0 && index < sceneCount();
}

std::optional<int> SceneManager::Resolve(std::string_view name) const {
  // With duplicate names the scene added first wins.
  for (int i = 0; i < sceneCount(); ++i) {
    if (scenes_[static_cast<size_t>(i)].name == name) return i;
  }
  return std::nullopt;
}

void SceneManager::LoadScene(int index) {
  // A bad index leaves pending_ alone, so an earlier valid request still stands.
  if (!Valid(index)) {
    engine_.log().Error("scene not found: build index " + std::to_string(index));
    return;
  }
  pending_ = index;
}

void SceneManager::LoadScene(std::string_view name) {
  const auto index = Resolve(name);
  if (!index) {
    engine_.log().Error("scene not found: " + std::string(name));
    return;
  }
  pending_ = *index;
}

void SceneManager::LoadSceneNow(int index) {
  LoadScene(index);
  if (!engine_.inFrame()) ApplyPending();
}

void SceneManager::LoadSceneNow(std::string_view name) {
  LoadScene(name);
  if (!engine_.inFrame()) ApplyPending();
}

void SceneManager::ApplyPending() {
  if (!pending_) return;
  const int index = *pending_;
  // Cleared before loading, so a scene request made during the load is kept for the next
  // ApplyPending instead of being erased.
  pending_.reset();
  Load(index);
}

void SceneManager::Load(int index) {
  engine_.DestroyAllExceptSurvivors();
  // Set after the destruction, so code run by it still sees the old scene as active.
  active_ = index;
  // A copy: the builder may add scenes.
  const SceneBuilder builder = scenes_[static_cast<size_t>(index)].builder;
  Engine::BuildScope build(engine_);
  engine_.Guarded([&] { builder(engine_); });
}

}  // namespace engine
