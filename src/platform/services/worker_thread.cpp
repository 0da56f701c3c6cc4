/*
 * Runs jobs on a background thread that takes the whole queue at once, so that Enqueue need not
 * wait for a running batch. mutex guards queue, busy and stopping; wake signals new jobs or the
 * stop, idle signals Drain.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/services/worker.h"

namespace services {

struct Worker::State {
  explicit State(BatchRunner run) : runBatch(std::move(run)), thread([this] { Loop(); }) {}

  void Loop() {
    std::vector<Job> batch;
    for (;;) {
      {
        std::unique_lock lock(mutex);
        // The last batch is done; jobs queued meanwhile keep Drain waiting, as idle is signalled
        // on an empty queue only.
        busy = false;
        if (queue.empty()) idle.notify_all();
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and nothing left
        batch.swap(queue);
        busy = true;
      }
      // Runs unlocked, so a job may call Enqueue, but not Drain, which would wait for its own
      // batch.
      runBatch(batch);
      batch.clear();
    }
  }

  BatchRunner runBatch;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::vector<Job> queue;
  bool busy = false;
  bool stopping = false;
  std::thread thread;  // last: starts once the rest exists
};

Worker::Worker(BatchRunner runBatch) : state_(std::make_unique<State>(std::move(runBatch))) {}

Worker::~Worker() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_one();
  state_->thread.join();
}

void Worker::Enqueue(Job job) {
  {
    std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(job));
  }
  state_->wake.notify_one();
}

void Worker::Drain() {
  std::unique_lock lock(state_->mutex);
  state_->idle.wait(lock, [this] { return state_->queue.empty() && !state_->busy; });
}

}  // namespace services
