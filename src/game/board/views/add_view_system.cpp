#include "game/board/views/add_view_system.h"

#include <exception>
#include <stdexcept>

namespace slidelab {

namespace {

engine::SceneObject& RequireViews(engine::Engine& engine) {
  engine::SceneObject* views = engine.FindWithTag("Views");
  if (!views) throw std::runtime_error("The scene has no object tagged \"Views\" for the board");
  return *views;
}

}  // namespace

AddViewSystem::AddViewSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.game, {ecs::Trigger{GameMatcher::Asset(), ecs::GroupEvent::Added}}),
      _engine(engine),
      _views(&RequireViews(engine)),
      _parent(engine.CreateObject("Board", _views)) {
  _parent->localPosition = kBoardPosition;
}

void AddViewSystem::Execute(std::vector<GameEntity*>& entities) {
  for (GameEntity* entity : entities) {
    engine::SceneObject& parent = ParentOf(*entity);
    IView* view = InstantiateView(*entity, parent);
    entity->AddView(view);
  }
}

engine::SceneObject& AddViewSystem::ParentOf(GameEntity& entity) {
  if (!entity.hasAssignParent()) return *_parent;
  const AssignParentComponent assign = entity.assignParent();
  entity.RemoveAssignParent();
  // A container made for an earlier piece keeps its first position. The board's own
  // containers are looked at first: a whole board asks for them hundreds of times.
  engine::SceneObject* existing = _parent->FindChild(assign.value);
  if (!existing || existing->isDestroyed() || !existing->activeInHierarchy()) {
    existing = _engine.Find(assign.value);
  }
  if (existing) return *existing;
  engine::SceneObject* container = _engine.CreateObject(assign.value, _parent);
  container->localScale = {1, 1, 1};
  container->localPosition = assign.position;
  return *container;
}

IView* AddViewSystem::InstantiateView(GameEntity& entity, engine::SceneObject& parent) {
  const std::string& asset = entity.asset().value;
  auto instance = _engine.resources().Instantiate(asset, &parent);
  IView* view = instance ? (*instance)->GetComponent<IView>() : nullptr;
  if (!view) {
    // An instance without a view would stand on the board unlinked; it goes at once.
    if (instance) (*instance)->Destroy();
    _engine.log().Error(asset + " cannot be found.");
    return nullptr;
  }
  try {
    view->Link(entity);
  } catch (const std::exception&) {
    _engine.log().Error(asset + " cannot be found.");
    return nullptr;
  }
  return view;
}

}  // namespace slidelab
