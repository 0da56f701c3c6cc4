/*
 * Both the engine and the active check are reached through object_, so attachment must come first.
 */
#include "engine/behaviour.h"

#include "engine/scene_object.h"

namespace engine {

Engine& Behaviour::engine() const {
  return object_->engine();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled && object_->activeInHierarchy();
}

void Behaviour::Draw(DrawContext&) const {}

}  // namespace engine
