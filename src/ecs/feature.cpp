#include "ecs/reactive_system.h"
#include "ecs/systems.h"

namespace ecs {
namespace {

constexpr int kAlwaysPending = 1;

}  // namespace

Feature& Feature::Add(std::unique_ptr<ISystem> system) {
  if (auto* s = dynamic_cast<IInitializeSystem*>(system.get())) initialize_.push_back(s);
  if (auto* s = dynamic_cast<IExecuteSystem*>(system.get())) {
    const auto* reactive = dynamic_cast<const CollectingSystem*>(s);
    execute_.push_back({reactive ? reactive->collector().countAddress() : &kAlwaysPending, s});
  }
  if (auto* s = dynamic_cast<ICleanupSystem*>(system.get())) cleanup_.push_back(s);
  systems_.push_back(std::move(system));
  return *this;
}

void Feature::Initialize() {
  for (IInitializeSystem* s : initialize_) s->Initialize();
}

void Feature::Execute() {
  for (const ExecuteStep& step : execute_) {
    // With nothing collected a reactive system would return at once.
    if (*step.pending != 0) step.system->Execute();
  }
}

void Feature::Cleanup() {
  for (ICleanupSystem* s : cleanup_) s->Cleanup();
}

}  // namespace ecs
