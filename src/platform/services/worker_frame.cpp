#include "platform/services/worker.h"

namespace services {

// Without threads: the jobs run on the frame thread when it drains the queue.
struct Worker::State {
  BatchRunner runBatch;
  std::vector<Job> queue;
};

Worker::Worker(BatchRunner runBatch) : state_(std::make_unique<State>()) {
  state_->runBatch = std::move(runBatch);
}

Worker::~Worker() {
  Drain();
}

void Worker::Enqueue(Job job) {
  state_->queue.push_back(std::move(job));
}

void Worker::Drain() {
  // A job may queue another; it runs in the next batch, as on a thread.
  std::vector<Job> batch;
  while (!state_->queue.empty()) {
    batch.swap(state_->queue);
    state_->runBatch(batch);
    batch.clear();
  }
}

}  // namespace services
