#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  std::string name_;
  std::vector<std::unique_ptr<ISystem>> systems_;
  std::vector<IInitializeSystem*> initialize_;
  struct ExecuteStep {
    // A reactive system's count of collected entities; a count that never drops to zero
    // for any other system.
    const int* pending;
    IExecuteSystem* system;
  };
  std::vector<ExecuteStep> execute_;
  // One bit per execute step, 64 steps a word: set while the step may have work. Reactive
  // systems set theirs as they collect, so an idle frame reads a word, not every system.
  // A deque keeps each word where it is for the collectors that point at it.
  std::deque<std::uint64_t> pending_;
  std::vector<ICleanupSystem*> cleanup_;
};

}  // namespace ecs
