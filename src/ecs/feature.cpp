/*
 * Runs a list of systems in the order they were added, skipping execute steps that have no work.
 * Each step owns one bit in a list of 64-bit words; Add assigns it, Execute visits the set bits
 * and clears those whose step has become idle. A nested feature is one step of its parent and is
 * idle when none of its own bits are set.
 */
#include <bit>

#include "ecs/reactive_system.h"
#include "ecs/systems.h"

namespace ecs {
namespace {

constexpr int kAlwaysPending = 1;
constexpr std::size_t kStepsPerWord = 64;

}  // namespace

Feature& Feature::Add(std::unique_ptr<ISystem> system) {
  if (auto* s = dynamic_cast<IInitializeSystem*>(system.get())) initialize_.push_back(s);
  if (auto* s = dynamic_cast<IExecuteSystem*>(system.get())) {
    const std::size_t step = execute_.size();
    // Each word is allocated on its own, so the addresses held in pending bits survive growth of
    // the list. Step 70 gets bit 6 of word 1.
    if (step % kStepsPerWord == 0) pending_.push_back(std::make_unique<std::uint64_t>(0));
    const PendingBit here{pending_.back().get(), std::uint64_t{1} << (step % kStepsPerWord),
                          self_.get()};
    if (auto* reactive = dynamic_cast<CollectingSystem*>(s)) {
      execute_.push_back({s, reactive->collector().countAddress(), nullptr});
      reactive->SetPending(here);
    } else if (auto* nested = dynamic_cast<Feature*>(s)) {
      execute_.push_back({s, nullptr, nested});
      *nested->self_ = here;
      // Steps added to the nested feature before it was linked may already be due.
      if (nested->HasPending()) here.Raise();
    } else {
      // The count is a constant 1, so the step never looks idle and runs every frame.
      execute_.push_back({s, &kAlwaysPending, nullptr});
      here.Raise();
    }
  }
  if (auto* s = dynamic_cast<ICleanupSystem*>(system.get())) cleanup_.push_back(s);
  systems_.push_back(std::move(system));
  return *this;
}

bool Feature::HasPending() const {
  for (const auto& word : pending_) {
    if (*word != 0) return true;
  }
  return false;
}

void Feature::Initialize() {
  for (IInitializeSystem* s : initialize_) s->Initialize();
}

void Feature::Execute() {
  for (std::size_t w = 0; w < pending_.size(); ++w) {
    std::uint64_t& word = *pending_[w];
    // Steps still ahead in this frame; a step filled by a later one waits for the next frame.
    std::uint64_t ahead = ~std::uint64_t{0};
    // The word is read again on each pass, so a later step filled by an earlier one still runs in
    // this frame.
    while (const std::uint64_t todo = word & ahead) {
      const int i = std::countr_zero(todo);
      // Two shifts, because at i = 63 a single shift by 64 would be undefined; this way the mask
      // becomes 0.
      ahead = (~std::uint64_t{0} << i) << 1;
      const ExecuteStep step = execute_[w * kStepsPerWord + static_cast<std::size_t>(i)];
      step.system->Execute();
      // Cleared only once idle, so a step that failed or collected again stays due.
      const bool idle = step.nested ? !step.nested->HasPending() : *step.count == 0;
      if (idle) word &= ~(std::uint64_t{1} << i);
    }
  }
}

void Feature::Cleanup() {
  for (ICleanupSystem* s : cleanup_) s->Cleanup();
}

}  // namespace ecs
