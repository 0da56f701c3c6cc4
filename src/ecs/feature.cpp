#include "ecs/systems.h"

namespace ecs {

Feature& Feature::Add(std::unique_ptr<ISystem> system) {
  if (auto* s = dynamic_cast<IInitializeSystem*>(system.get())) initialize_.push_back(s);
  if (auto* s = dynamic_cast<IExecuteSystem*>(system.get())) execute_.push_back(s);
  if (auto* s = dynamic_cast<ICleanupSystem*>(system.get())) cleanup_.push_back(s);
  systems_.push_back(std::move(system));
  return *this;
}

void Feature::Initialize() {
  for (IInitializeSystem* s : initialize_) s->Initialize();
}

void Feature::Execute() {
  for (IExecuteSystem* s : execute_) s->Execute();
}

void Feature::Cleanup() {
  for (ICleanupSystem* s : cleanup_) s->Cleanup();
}

}  // namespace ecs
