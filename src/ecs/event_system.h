#pragma once

#include <vector>

#include "ecs/reactive_system.h"

namespace ecs {

// Forwards a component's changes to the listeners registered on the changed entity.
// Traits name the entity type, the component and listener records with their indices,
// and how to call a listener:
//   struct TileEvent {
//     using EntityType = GameEntity;
//     using Component = TileComponent;
//     using ListenerComponent = TileListenerComponent;
//     static constexpr int kComponent = ..., kListener = ...;
//     static void Notify(ITileListener&, GameEntity&, const TileComponent&);
//   };
template <class Traits>
class EventSystem final : public ReactiveSystem<typename Traits::EntityType> {
  using EntityType = typename Traits::EntityType;
  using Listener = typename Traits::ListenerComponent::Listener;

 public:
  explicit EventSystem(TypedContext<EntityType>& context)
      : ReactiveSystem<EntityType>(
            context, {Trigger{Matcher::AllOf({Traits::kComponent}), GroupEvent::Added}}) {
    listeners_.reserve(4);
  }

 protected:
  bool Filter(EntityType& e) override {
    return e.HasComponent(Traits::kComponent) && e.HasComponent(Traits::kListener);
  }

  void Execute(std::vector<EntityType*>& entities) override {
    for (EntityType* e : entities) {
      // A copy: a listener may replace the component while it is told.
      const typename Traits::Component component =
          e->template Get<typename Traits::Component>(Traits::kComponent);
      const auto& list =
          e->template Get<typename Traits::ListenerComponent>(Traits::kListener).value;
      // Working on a copy lets a listener change the list while it is being called.
      listeners_.assign(list.begin(), list.end());
      for (Listener* l : listeners_) Traits::Notify(*l, *e, component);
    }
  }

 private:
  std::vector<Listener*> listeners_;
};

// Tells every listener of every entity that holds the listener component, whichever
// entity changed.
template <class Traits>
class AnyEventSystem final : public ReactiveSystem<typename Traits::EntityType> {
  using EntityType = typename Traits::EntityType;
  using Listener = typename Traits::ListenerComponent::Listener;

 public:
  explicit AnyEventSystem(TypedContext<EntityType>& context)
      : ReactiveSystem<EntityType>(
            context, {Trigger{Matcher::AllOf({Traits::kComponent}), GroupEvent::Added}}),
        listenerEntities_(context.GetGroup(Matcher::AllOf({Traits::kListener}))) {
    listeners_.reserve(4);
  }

 protected:
  bool Filter(EntityType& e) override { return e.HasComponent(Traits::kComponent); }

  void Execute(std::vector<EntityType*>& entities) override {
    for (EntityType* e : entities) {
      const typename Traits::Component component =
          e->template Get<typename Traits::Component>(Traits::kComponent);
      listenerEntities_.CopyTo(buffer_);
      for (EntityType* holder : buffer_) {
        const auto& list =
            holder->template Get<typename Traits::ListenerComponent>(Traits::kListener).value;
        listeners_.assign(list.begin(), list.end());
        for (Listener* l : listeners_) Traits::Notify(*l, *e, component);
      }
    }
  }

 private:
  TypedGroup<EntityType>& listenerEntities_;
  std::vector<EntityType*> buffer_;
  std::vector<Listener*> listeners_;
};

}  // namespace ecs
