#pragma once

#include <vector>

#include "ecs/group.h"
#include "ecs/systems.h"

namespace ecs {

// Destroys, at clean-up, the members of its groups (in the order the groups were given),
// optionally only those that also carry one component. Each group's members are copied
// first, since destroying an entity changes the group.
class DestroyCleanupSystem : public ICleanupSystem {
 public:
  static constexpr int kEveryMember = -1;

  explicit DestroyCleanupSystem(std::vector<Group*> groups, int onlyWith = kEveryMember)
      : onlyWith_(onlyWith) {
    for (Group* g : groups) steps_.push_back({g, {}});
  }

  void Cleanup() override {
    for (Step& step : steps_) {
      step.group->CopyTo(step.buffer);
      for (Entity* e : step.buffer) {
        if (!e->isEnabled()) continue;
        if (onlyWith_ != kEveryMember && !e->HasComponent(onlyWith_)) continue;
        e->Destroy();
      }
      step.buffer.clear();
    }
  }

 private:
  struct Step {
    Group* group;
    std::vector<Entity*> buffer;
  };
  std::vector<Step> steps_;
  int onlyWith_;
};

}  // namespace ecs
