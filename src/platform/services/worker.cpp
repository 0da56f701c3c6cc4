/*
 * Runs queued jobs in batches on one background thread. Enqueue and Loop share queue_ under
 * mutex_; wake_ tells Loop of new jobs or of stopping, and idle_ tells Drain that none are left.
 */
#include "platform/services/worker.h"

namespace services {

Worker::Worker(BatchRunner runBatch)
    : runBatch_(std::move(runBatch)), thread_([this] { Loop(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void Worker::Enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::Drain() {
  std::unique_lock lock(mutex_);
  // busy_ covers a batch already swapped out of queue_ but still running.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Worker::Loop() {
  std::vector<Job> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and nothing left
      batch.swap(queue_);
      busy_ = true;
    }
    runBatch_(batch);
    batch.clear();
  }
}

}  // namespace services
