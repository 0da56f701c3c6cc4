#pragma once

#include <string_view>
#include <vector>

#include "ecs/reactive_system.h"
#include "engine/engine.h"
#include "game/frame/contexts/contexts.h"

namespace slidelab {

class MonsterCardView;
class MonsterDexScrollView;

// Builds the twenty monster cards of the lab, in dex order, with their fixed states.
class MonsterDexSystem : public ecs::ReactiveSystem<GoLabEntity>, public ecs::IInitializeSystem {
 public:
  static constexpr std::string_view CARD_TEMPLATE = "GoLab/GoLabMonsterCard";

  struct DexEntry {
    int numOfDex;
    ChemicalType chemicalType;
    bool locked;
    bool completed;
  };
  // The dex, in card order.
  static const std::vector<DexEntry>& DexTable();

  MonsterDexSystem(Contexts& contexts, engine::Engine& engine);

  void Initialize() override;
  MonsterCardView* InstantiateView(GoLabEntity& entity, engine::SceneObject& parent);

 protected:
  bool Filter(GoLabEntity& entity) override {
    return entity.hasMonsterCard() && !entity.isDestroyed();
  }
  void Execute(std::vector<GoLabEntity*>&) override {}

 private:
  Contexts& _contexts;
  engine::Engine& _engine;
  MonsterDexScrollView* _scrollView;
};

}  // namespace slidelab
