/*
 * Feeds the outbox from the game's calls and empties it to the server, using two threads beside
 * the frame. LogEvent, Write and SaveFeedback pass the data to the embedded backend and queue a
 * job; the outbox worker turns the jobs into items, stores them in one go and wakes the sender.
 * The sender answers questions first (sign-in, configuration, standings), then sends from the head
 * of the outbox until it is empty or a send fails. Results and log lines go back through ToFrame.
 * mutex_ guards what the sender shares with the rest, postMutex_ the posting; identity_, config_
 * and batchLimit_ belong to the sender alone.
 */
#include "platform/services/network_backend.h"

#include <algorithm>

#include "platform/services/random_id.h"
#include "platform/services/server_protocol.h"

namespace services {
NetworkBackend::NetworkBackend(EmbeddedBackend& local, std::optional<std::filesystem::path> dataDir,
                               ServerOptions options, const ServerAddress& address,
                               engine::Log& log, Post post, std::unique_ptr<HttpClient> http)
    : engine::RealtimeDatabase(log),
      log_(log),
      post_(std::move(post)),
      local_(local),
      dataDir_(std::move(dataDir)),
      options_(std::move(options)),
      session_(RandomId(16)),
      outbox_(options_.maxEvents),
      http_(http ? std::move(http) : MakeHttpClient(address, options_)),
      backoff_(options_.firstBackoff, options_.maxBackoff),
      batchLimit_(std::max<std::size_t>(options_.maxBatch, 1)),
      outboxWorker_([this](std::vector<Worker::Job>& batch) { AddToOutbox(batch); }) {
  // Opening is the worker's first job, so items queued later find the store open if it can be. The
  // sender may look before that and find nothing; the end of this batch marks the outbox pending
  // and wakes it again.
  outboxWorker_.Enqueue([this] {
    const std::filesystem::path file =
        dataDir_ ? *dataDir_ / BackendStore::kFileName : std::filesystem::path();
    if (outbox_.Open(file) != engine::DependencyStatus::Available) {
      ToFrame([this, why = outbox_.lastError()] {
        log_.Error(std::string("server outbox: ") + BackendStore::kFileName +
                   " cannot be opened (" + why + "); nothing is sent to the server");
      });
    }
  });
  sender_ = std::thread([this] { SenderLoop(); });
}

NetworkBackend::~NetworkBackend() {
  *alive_ = false;
  {
    // Set under the lock, so that the sender cannot check stopping_, miss the change and then
    // sleep through the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  sender_.join();
}

void NetworkBackend::Detach() {
  // Drained first, so that what the worker still has to report is posted before posting ends.
  outboxWorker_.Drain();
  // Taking the lock also waits for a post under way: once this returns, post_ is not called again.
  std::lock_guard lock(postMutex_);
  posting_ = false;
}

void NetworkBackend::ToFrame(std::function<void()> task) {
  std::lock_guard lock(postMutex_);
  if (!posting_) return;
  // The task holds its own share of alive_, which outlives this object. A task that the frame runs
  // after the destructor finds false there and does not touch the dead `this`.
  post_([alive = alive_, task = std::move(task)] {
    if (*alive) task();
  });
}

// --- Into the outbox ----------------------------------------------------------------------

void NetworkBackend::LogEvent(std::string_view name) {
  local_.analytics().LogEvent(name);
  // The frame pays for the queueing only; the id and the JSON are made on the worker.
  outboxWorker_.Enqueue([this, name = std::string(name), time = WallSeconds()] {
    adding_.emplace_back(Outbox::Kind::Event, EventItem(name, time, session_));
  });
}

void NetworkBackend::Write(const std::vector<std::string>& path, std::int64_t value) {
  // Each write is kept locally, whatever its path; only a score goes on to the server. {"scores",
  // "u1", "level3"} with 1200 becomes ScoreItem("level3", 1200).
  local_.database().SetValueAsync(path, value);
  // "scores" / user id / level: the server knows the user by the token.
  if (path.size() != 3 || path[0] != "scores") return;
  outboxWorker_.Enqueue([this, level = path[2], value] {
    adding_.emplace_back(Outbox::Kind::Score, ScoreItem(level, value));
  });
}

void NetworkBackend::SaveFeedback(const std::string& message,
                                  const std::vector<std::string>& labels) {
  local_.SaveFeedback(message, labels);
  outboxWorker_.Enqueue([this, message, labels, time = WallSeconds()] {
    adding_.emplace_back(Outbox::Kind::Feedback, FeedbackItem(message, labels, time));
  });
}

void NetworkBackend::AddToOutbox(std::vector<Worker::Job>& batch) {
  // The jobs only fill adding_ and afterAdding_, so a whole batch costs one transaction. Each is
  // caught by itself: one that throws does not take the others with it.
  for (auto& job : batch) {
    try {
      job();
    } catch (const std::exception& e) {
      ToFrame([this, why = std::string(e.what())] { log_.Error("server outbox: " + why); });
    }
  }
  AddWaiting();
  {
    std::lock_guard lock(mutex_);
    outboxPending_ = true;
  }
  wake_.notify_all();
  // Run after AddWaiting, so that a question asked from here finds the batch already stored. They
  // run even if the store refused the batch, so their callers still get an answer.
  for (auto& then : afterAdding_) then();
  afterAdding_.clear();
}

void NetworkBackend::AddWaiting() {
  if (!adding_.empty()) {
    // A refusal leaves adding_ as it is and later jobs append behind it, so the order holds. The
    // next batch, whatever it brings, tries the lot again.
    const Outbox::Added added = outbox_.Add(adding_);
    if (!added.ok) {
      // Kept for the next batch; told once a spell.
      if (!addRefused_) {
        ToFrame([this, why = outbox_.lastError()] {
          log_.Error(std::string("server outbox: ") + BackendStore::kFileName +
                     " refused a write (" + why + "); what it refuses is kept to be written again");
        });
      }
      addRefused_ = true;
      return;
    }
    adding_.clear();
    addRefused_ = false;
    if (added.droppedEvents > 0) {
      droppedEvents_ += added.droppedEvents;
      ToFrame([this, now = added.droppedEvents, all = droppedEvents_] {
        log_.Warning("server outbox: more than " + std::to_string(options_.maxEvents) +
                     " events wait; the oldest " + std::to_string(now) + " dropped (" +
                     std::to_string(all) + " in all)");
      });
    }
  }
}

// --- The sender -----------------------------------------------------------------------------

void NetworkBackend::Ask(std::function<void()> question) {
  {
    // May be called from another thread: the question is only queued here and runs later on the
    // sender, where identity_ and config_ may be used without a lock.
    std::lock_guard lock(mutex_);
    questions_.push_back(std::move(question));
  }
  wake_.notify_all();
}

void NetworkBackend::SenderLoop() {
  if (dataDir_) {
    // Read before the lock is taken, so that the file does not hold up threads that want to queue.
    identity_ = LoadServerIdentity(*dataDir_ / ServerIdentity::kFileName, options_.url);
  }
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!questions_.empty()) {
      auto question = std::move(questions_.front());
      questions_.pop_front();
      // busy_ stands for work already taken off the queue: without it WaitUntilSettled would see
      // an empty queue and return while the question is still running.
      busy_ = true;
      lock.unlock();
      Guarded(question);
      lock.lock();
      busy_ = false;
      continue;
    }
    if (outboxPending_ && Clock::now() >= retryAt_) {
      // Cleared before sending, not after: a batch that the worker adds meanwhile sets it again,
      // and clearing it afterwards would lose that. Only an outbox found empty leaves it false.
      outboxPending_ = false;
      busy_ = true;
      lock.unlock();
      Sent sent = Sent::Failed;
      Guarded([&] { sent = SendNext(); });
      lock.lock();
      busy_ = false;
      if (sent != Sent::Nothing) outboxPending_ = true;
      continue;
    }
    settled_.notify_all();
    if (outboxPending_) {
      // An early wake-up does no harm, as the loop checks everything again. A new question cuts
      // the wait short, while the outbox itself stays put until retryAt_.
      wake_.wait_until(lock, retryAt_);
    } else {
      wake_.wait(lock);
    }
  }
  settled_.notify_all();
}

void NetworkBackend::Guarded(const std::function<void()>& work) {
  // The sender's thread must not end: a failure is the end of that one piece of work.
  try {
    work();
  } catch (const std::exception& e) {
    ToFrame([this, why = std::string(e.what())] { log_.Error("server: " + why); });
  }
}

void NetworkBackend::WaitUntilSettled() {
  // The worker goes first, since its batches are what mark the outbox pending and ask the
  // standings questions; the sender could look idle before they arrive.
  outboxWorker_.Drain();
  std::unique_lock lock(mutex_);
  settled_.wait(lock, [this] {
    return stopping_ ||
           (questions_.empty() && !busy_ && (!outboxPending_ || Clock::now() < retryAt_));
  });
}

HttpAnswer NetworkBackend::Exchange(HttpRequest request) {
  if (identity_) request.token = identity_->token;
  try {
    return http_->Send(request);
  } catch (const std::exception& e) {
    // A throw becomes an answer with only the error text, so callers treat it like any other
    // answer that was no success.
    HttpAnswer answer;
    answer.error = e.what();
    return answer;
  }
}

bool NetworkBackend::SignIn(HttpAnswer& answer) {
  // When signed in already, `answer` is left untouched; it tells something about a failure only
  // when this returns false.
  if (identity_) return true;
  answer = Exchange({"POST", "/v1/signin", "{}", {}, {}});
  auto signedIn = SignedIn(options_.url, answer);
  if (!signedIn) return false;
  const ServerIdentity identity = *signedIn;
  // In use at once, whether or not it can be saved: a failed save costs only a new sign-in at the
  // next start.
  identity_ = identity;
  if (dataDir_) {
    if (auto saved = SaveServerIdentity(*dataDir_ / ServerIdentity::kFileName, identity); !saved) {
      ToFrame([this, why = saved.error()] {
        log_.Warning("server: the sign-in cannot be kept (" + why +
                     "); the next start signs in again");
      });
    }
  }
  return true;
}

NetworkBackend::Sent NetworkBackend::SendNext() {
  // Next gives items of one kind, so the first one's kind decides the request for them all.
  std::vector<Outbox::Item> items = outbox_.Next(batchLimit_);
  if (items.empty()) return Sent::Nothing;
  const Outbox::Kind kind = items.front().kind;
  const std::string what = std::string(ToString(kind)) + (items.size() > 1 ? "s" : "");
  if (HttpAnswer answer; !SignIn(answer)) {
    Failed(answer, "the sign-in");
    return Sent::Failed;
  }
  std::vector<std::string> bodies;
  for (const auto& item : items) bodies.push_back(item.body);
  const HttpAnswer answer = Exchange(RequestFor(kind, bodies));
  const Delivery delivery = DeliveryOf(kind, answer);
  if (delivery == Delivery::Delivered) {
    // Removed only after the acknowledgement. The batch size goes back to the full one, in case a
    // refusal had cut it down.
    outbox_.Remove(items);
    batchLimit_ = std::max<std::size_t>(options_.maxBatch, 1);
    Reached();
    return Sent::Delivered;
  }
  if (delivery == Delivery::SignInAgain) {
    // Forgotten here, so the next try signs in afresh. The items stay in the outbox and wait out
    // the usual delay.
    identity_.reset();
    ToFrame([this] { log_.Info("server: the sign-in is no longer valid; signing in again"); });
    Failed(answer, what);
    return Sent::Failed;
  }
  if (delivery == Delivery::TryLater) {
    Failed(answer, what);
    return Sent::Failed;
  }
  // The server will not take it as it is: a smaller batch, down to the one item it refuses,
  // which is dropped rather than holding back everything after it.
  Reached();
  // A refused batch of 8 is tried as 4, then 2, then 1. If the first 2 go through, they are
  // removed and the next batch is full size again; a single refused item is dropped below. Both
  // cases return Delivered, meaning "go on at once", though nothing was stored.
  if (items.size() > 1) {
    batchLimit_ = std::max<std::size_t>(items.size() / 2, 1);
    return Sent::Delivered;
  }
  outbox_.Remove(items);
  ToFrame([this, what, why = Describe(answer)] {
    log_.Warning("server: refused the " + what + " (" + why + "); it is dropped");
  });
  return Sent::Delivered;
}

void NetworkBackend::SendAll() {
  // Does not look at retryAt_, so a question about standings tries the outbox even during a wait.
  while (SendNext() == Sent::Delivered) {
  }
}

void NetworkBackend::Failed(const HttpAnswer& answer, const std::string& what) {
  const bool limited = Backoff::IsRateLimit(answer);
  const std::chrono::milliseconds wait = backoff_.Next(answer);
  {
    std::lock_guard lock(mutex_);
    // Under the lock, because WaitUntilSettled reads it from another thread.
    retryAt_ = Clock::now() + wait;
  }
  if (limited) {
    ToFrame(
        [this, wait] { log_.Info("server: busy; the outbox tries again in " + WaitText(wait)); });
  } else if (!unreachable_) {
    // The items are counted here on the sender, so the frame does no database read for the
    // message.
    ToFrame([this, why = Describe(answer), what, waiting = outbox_.Size(), wait] {
      log_.Warning("server: " + why + " for " + what + "; " + std::to_string(waiting) +
                   " items wait in the outbox, tried again in " + WaitText(wait) +
                   " and longer after each failure");
    });
  }
  // A rate limit leaves the flag as it was, since the server did answer; another failure sets it,
  // which silences the warning above until Reached clears it.
  unreachable_ = !limited || unreachable_;
}

void NetworkBackend::Reached() {
  backoff_.Reset();
  if (!unreachable_) return;
  unreachable_ = false;
  ToFrame([this] { log_.Info("server: answering again; the outbox is sent"); });
}

// --- Questions --------------------------------------------------------------------------------

void NetworkBackend::CheckAndFixDependenciesAsync(
    std::function<void(engine::DependencyStatus)> done) {
  // What the game depends on is the store on this machine: the server may come and go.
  local_.dependencies().CheckAndFixDependenciesAsync(std::move(done));
}

void NetworkBackend::SignInAnonymouslyAsync(std::function<void(const engine::SignInResult&)> done) {
  Ask([this, done = std::move(done)] {
    engine::SignInResult result;
    // With an identity loaded or obtained earlier this succeeds without a request.
    if (HttpAnswer answer; SignIn(answer)) {
      result = {engine::SignInResult::Outcome::Succeeded, identity_->userId, {}};
    } else {
      result.message = "the server did not sign the player in: " + Describe(answer);
    }
    ToFrame([result = std::move(result), done] { done(result); });
  });
}

void NetworkBackend::FetchAsync(std::chrono::seconds cacheExpiry,
                                std::function<void(engine::Status)> done) {
  // The defaults are copied at the call, so the sender does not read the database of defaults
  // while the frame may change them.
  Ask([this, cacheExpiry, defaults = defaults(), done = std::move(done)] {
    const auto now = Clock::now();
    auto deliver = [this, &done](engine::ConfigValues values, std::vector<std::string> problems) {
      ToFrame([this, values = std::move(values), problems = std::move(problems), done] {
        for (const auto& problem : problems) log_.Warning(problem);
        SetFetched(values);
        done({});
      });
    };
    // Younger than cacheExpiry, the last values serve without a request; an expiry of 0 asks each
    // time. The cache lives in memory only, so the first fetch of a run carries no ETag.
    if (config_ && now - config_->at < cacheExpiry) return deliver(config_->values, {});
    HttpAnswer answer;
    if (SignIn(answer)) {
      answer = Exchange({"GET", "/v1/config", {}, {}, config_ ? config_->etag : std::string()});
    }
    if (answer.status == 304 && config_) {
      // Unchanged on the server: the values stay and their age starts again from now.
      config_->at = now;
      return deliver(config_->values, {});
    }
    if (const auto values = ConfigValuesFrom(answer)) {
      ParsedRemoteConfig parsed = ParseRemoteConfig(*values, defaults);
      // The values are copied into the cache before the next line moves them away. Problems are
      // not cached, so they are logged once per parsed answer.
      config_ = ConfigCache{now, answer.etag, parsed.values};
      return deliver(std::move(parsed.values), std::move(parsed.problems));
    }
    if (answer.status == 200) answer.status = 502;  // no configuration in it
    ToFrame([why = Describe(answer), done] {
      done(engine::Error{"the server's configuration could not be fetched: " + why});
    });
  });
}

void NetworkBackend::StandingAsync(
    std::string_view level, std::function<void(std::optional<engine::LeaderboardStanding>)> done) {
  if (!IsLevelName(level)) {
    // Posted rather than called here, so `done` arrives by the same way as a real answer.
    ToFrame([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  // Asked once what was queued before is in the outbox, and sent after it: a win just
  // written is then part of the answer.
  outboxWorker_.Enqueue([this, level = std::string(level), done = std::move(done)] {
    afterAdding_.push_back([this, level, done] {
      Ask([this, level, done] {
        SendAll();
        std::optional<engine::LeaderboardStanding> standing;
        // Sending the outbox signs in on the way, but only if something waits. With no identity
        // after that, no request is made and the standing stays empty.
        if (identity_)
          standing = StandingFrom(Exchange({"GET", "/v1/leaderboards/" + level, {}, {}, {}}));
        ToFrame([standing, done] { done(standing); });
      });
    });
  });
}

}  // namespace services
