#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ecs/pending_bit.h"

namespace ecs {

class Collector;

class ISystem {
 public:
  virtual ~ISystem() = default;
};

// Runs once, on a scene's first frame.
class IInitializeSystem : public virtual ISystem {
 public:
  virtual void Initialize() = 0;
};

// Runs every frame.
class IExecuteSystem : public virtual ISystem {
 public:
  virtual void Execute() = 0;
};

// Runs every frame after the execute phase of the whole schedule.
class ICleanupSystem : public virtual ISystem {
 public:
  virtual void Cleanup() = 0;
};

// An ordered list of systems that is itself a system with all three phases. Each phase
// goes to the members in order of addition; members without it are skipped.
class Feature : public IInitializeSystem, public IExecuteSystem, public ICleanupSystem {
 public:
  explicit Feature(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  Feature& Add(std::unique_ptr<ISystem> system);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    Add(std::move(system));
    return ref;
  }

  void Initialize() override;
  void Execute() override;
  void Cleanup() override;

  const std::vector<std::unique_ptr<ISystem>>& systems() const { return systems_; }

 private:
  // Whether any step may have work; a step that runs every frame always may.
  bool HasPending() const;

  std::string name_;
  // One bit per execute step, 64 steps a word: set while the step may have work. Reactive
  // systems raise theirs as they collect, and a nested schedule's bit stands while any of
  // its own does, so an idle frame reads a word, not every system. Each word and this
  // schedule's own bit in its parent live apart, where collectors can point at them.
  std::vector<std::unique_ptr<std::uint64_t>> pending_;
  std::unique_ptr<PendingBit> self_ = std::make_unique<PendingBit>();
  std::vector<std::unique_ptr<ISystem>> systems_;
  std::vector<IInitializeSystem*> initialize_;
  struct ExecuteStep {
    IExecuteSystem* system;
    // A reactive system's count of collected entities, or a count that never drops to zero
    // for a system that runs every frame; null for a nested schedule, which is asked.
    const int* count;
    const Feature* nested;
  };
  std::vector<ExecuteStep> execute_;
  std::vector<ICleanupSystem*> cleanup_;
};

}  // namespace ecs
