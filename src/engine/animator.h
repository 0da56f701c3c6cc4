#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"

namespace engine {

// An animation controller reduced to what the game asks of it: which state plays and which
// triggers were set. The drawing side may read these to animate.
class Animator : public Behaviour {
 public:
  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }
  // Every state played, in order.
  const std::vector<std::string>& playedStates() const { return played_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // The triggers set lately, oldest first, repeats included: at least the last
  // kTriggerHistory of them, so that a mascot gesturing for hours keeps a bounded record.
  static constexpr std::size_t kTriggerHistory = 64;
  const std::vector<std::string>& triggers() const { return triggerLog_; }

 private:
  std::string state_;
  std::vector<std::string> played_;
  std::vector<std::string> pending_;
  std::vector<std::string> triggerLog_;
};

}  // namespace engine
