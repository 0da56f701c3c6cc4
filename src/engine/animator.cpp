#include "engine/animator.h"

#include <algorithm>

namespace engine {

void Animator::Play(std::string_view state) {
  state_ = state;
  played_.push_back(state_);
}

void Animator::SetTrigger(std::string_view name) {
  // Dropped in halves, so that the record neither grows nor shifts on every trigger.
  if (triggerLog_.size() >= 2 * kTriggerHistory) {
    triggerLog_.erase(triggerLog_.begin(),
                      triggerLog_.begin() + static_cast<std::ptrdiff_t>(kTriggerHistory));
  }
  triggerLog_.emplace_back(name);
  if (!IsTriggerSet(name)) pending_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase_if(pending_, [&](const std::string& t) { return t == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(pending_.begin(), pending_.end(), name) != pending_.end();
}

}  // namespace engine
