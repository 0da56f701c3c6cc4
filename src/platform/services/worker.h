#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

// One background thread and its queue. Jobs run in the order given, in batches: all that
// are waiting when the thread wakes run together (the backend wraps a batch in one
// transaction). The queue is the only state the two threads share, behind one mutex.
class Worker {
 public:
  using Job = std::function<void()>;
  // Runs a batch; called on the worker thread only.
  using BatchRunner = std::function<void(std::vector<Job>& batch)>;

  explicit Worker(BatchRunner runBatch);
  // Runs what is queued, then stops.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Enqueue(Job job);
  // Blocks until every job enqueued so far has run. For tests, tools and shutdown.
  void Drain();

 private:
  void Loop();

  BatchRunner runBatch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Job> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace services
