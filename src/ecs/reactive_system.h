#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ecs/collector.h"
#include "ecs/context.h"
#include "ecs/systems.h"

namespace ecs {

struct Trigger {
  Matcher matcher;
  GroupEvent event = GroupEvent::Added;
};

// What a schedule knows of every reactive system: its collector, so that a frame in which
// nothing was collected skips the system without calling it.
class CollectingSystem : public IExecuteSystem {
 public:
  const Collector& collector() const { return collector_; }
  void SetPending(const PendingBit& pending) { collector_.SetPending(pending); }

 protected:
  explicit CollectingSystem(std::vector<Collector::Trigger> triggers)
      : collector_(std::move(triggers)) {}

  Collector collector_;
};

// Collects at the change, filters at the run. The work list holds a reference on each
// entity while Execute runs, and is released and cleared also when Execute throws.
template <class TEntity>
class ReactiveSystem : public CollectingSystem {
 public:
  ReactiveSystem(TypedContext<TEntity>& context, std::initializer_list<Trigger> triggers)
      : CollectingSystem(MakeTriggers(context, triggers)) {}

  // Does nothing when nothing was collected; a schedule skips it then without the call.
  void Execute() final {
    if (collector_.empty()) return;
    for (Entity* e : collector_.entities()) {
      auto* typed = static_cast<TEntity*>(e);
      if (Filter(*typed)) {
        typed->Retain();
        work_.push_back(typed);
      }
    }
    collector_.Clear();
    if (work_.empty()) return;
    struct Release {
      std::vector<TEntity*>& work;
      ~Release() {
        for (TEntity* e : work) e->Release();
        work.clear();
      }
    } release{work_};
    Execute(work_);
  }

  void Activate() { collector_.Activate(); }
  void Deactivate() { collector_.Deactivate(); }
  void Clear() { collector_.Clear(); }

 protected:
  virtual bool Filter(TEntity& entity) = 0;
  virtual void Execute(std::vector<TEntity*>& entities) = 0;

 private:
  static std::vector<Collector::Trigger> MakeTriggers(TypedContext<TEntity>& context,
                                                      std::initializer_list<Trigger> triggers) {
    std::vector<Collector::Trigger> out;
    for (const Trigger& t : triggers) out.push_back({&context.GetGroupBase(t.matcher), t.event});
    return out;
  }

  std::vector<TEntity*> work_;
};

}  // namespace ecs
