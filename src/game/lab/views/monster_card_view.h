/*
 * Declares the view of a single dex card, which listens to its entity for changes of the card
 * data, for selections and for destruction. The widgets are plain pointers that may be null; the
 * view checks each before use and deletes none of them. UpdateState derives the state from the
 * component, so the component, not this view, holds the truth.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/config/asset_configs.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

// One card of the monster dex: locked (a lock over it), unlocked (selectable, framed when
// selected) or completed (the monster's picture).
class MonsterCardView : public BaseView,
                        public IView,
                        public IGoLabDestroyedListener,
                        public IMonsterCardListener,
                        public IAnyItemSelectListener {
 public:
  enum class State : int { LOCKED = 0, UNLOCKED = 1, COMPLETED = 2 };

  engine::SceneObject* frame = nullptr;
  engine::SceneObject* locker = nullptr;
  engine::TextLabel* monsterName = nullptr;
  engine::TextLabel* monsterDexNumber = nullptr;
  engine::Image* chemical = nullptr;
  engine::SceneObject* remark = nullptr;
  // Source of the picture for a completed card; without it the image stays as it is.
  const IMonsterAssetConfig* monsterAssetConfig = nullptr;
  engine::Button* button = nullptr;
  // Written by UpdateState from the component's flags; setting it directly redraws nothing.
  State state = State::LOCKED;

  void Link(ecs::Entity& entity) override;
  void OnClicked();
  // The linked GoLab entity, or null.
  GoLabEntity* goLabEntity() const;
  void UpdateState(GoLabEntity& entity);
  void SetSelected(bool selected);
  void ShowAlert(bool show);
  void ShowLocker(bool show);

  void OnDestroyed(GoLabEntity& entity) override;
  void OnMonsterCard(GoLabEntity& entity, bool locked, int numOfDex, const std::string& name,
                     ChemicalType chemicalType, bool completed) override;
  void OnAnyItemSelect(GoLabEntity& entity, int selected) override;

 protected:
  void OnBeforeDestroy() override;

 private:
  // Shared with the click listener and set to false in OnBeforeDestroy, so a late click does not
  // reach a destroyed card.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace slidelab
