#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace services {

// Runs jobs away from the caller, in the order given, in batches: all that are waiting run
// together (the backend wraps a batch in one transaction). Where the build has threads it
// is one background thread, its queue the only state the two share; where it has none the
// jobs wait for Drain, which the frame loop calls before every frame.
class Worker {
 public:
  using Job = std::function<void()>;
  // Runs a batch; on the worker's thread only.
  using BatchRunner = std::function<void(std::vector<Job>& batch)>;

  explicit Worker(BatchRunner runBatch);
  // Runs what is queued, then stops.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Enqueue(Job job);
  // Returns once every job enqueued so far has run.
  void Drain();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace services
