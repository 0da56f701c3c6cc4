#pragma once

#include "ecs/entity.h"
#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace slidelab {

// Binds a scene object to an entity and holds a reference on it, so that the entity is
// not returned to its pool while linked.
class EntityLink : public engine::Behaviour {
 public:
  ~EntityLink() override { Unlink(); }

  ecs::Entity* entity() const { return entity_; }

  // Links the object to the entity, replacing an earlier link.
  static EntityLink& Link(engine::SceneObject& object, ecs::Entity& entity);
  // The object's link, or null when it has none (or was unlinked).
  static EntityLink* Of(const engine::SceneObject& object);

  void Unlink() {
    if (entity_) {
      ecs::Entity* e = entity_;
      entity_ = nullptr;
      e->Release();
    }
  }

 private:
  ecs::Entity* entity_ = nullptr;
};

inline EntityLink& EntityLink::Link(engine::SceneObject& object, ecs::Entity& entity) {
  EntityLink* link = object.GetComponent<EntityLink>();
  if (!link) link = object.AddComponent<EntityLink>();
  entity.Retain();
  link->Unlink();
  link->entity_ = &entity;
  return *link;
}

inline EntityLink* EntityLink::Of(const engine::SceneObject& object) {
  EntityLink* link = object.GetComponent<EntityLink>();
  return link && link->entity() ? link : nullptr;
}

}  // namespace slidelab
