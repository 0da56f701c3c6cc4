/*
 * Turns calls from the frame thread into jobs for one worker, which does the work on the store.
 * Writes gather in unwritten_ and go out in one transaction at the end of the worker's batch;
 * answers gather in completions_ and are posted after that transaction. Posting stops when
 * posting_ is false, and a posted task checks alive_ before it touches the backend.
 * ParseRemoteConfig stands apart: it holds no state and checks a JSON text against the kinds of
 * the defaults.
 */
#include "platform/services/embedded_backend.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/escaped_text.h"
#include "engine/file_text.h"
#include "platform/services/random_id.h"

namespace services {

namespace {

// Wall time in seconds with a fraction, for stamping records. The fetch cache measures its age by
// steady_clock instead, since this clock can be set back.
double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Whole numbers beyond the 64-bit range parse as unsigned; taken as signed they would wrap.
bool IsWholeNumber(const nlohmann::json& v) {
  // Non-negative numbers parse as unsigned too, so 5 passes through the range test;
  // 9223372036854775808, one above INT64_MAX, fails it.
  return v.is_number_integer() && (!v.is_number_unsigned() ||
                                   v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX));
}

const char* KindName(const nlohmann::json& v) {
  // Tested before the plain whole number, which would match an out-of-range one as well.
  if (v.is_number_integer() && !IsWholeNumber(v)) return "a whole number out of range";
  if (v.is_number_integer()) return "a whole number";
  if (v.is_string()) return "a text";
  return v.type_name();
}

}  // namespace

ParsedRemoteConfig ParseRemoteConfig(const std::string& text,
                                     const engine::ConfigValues& defaults) {
  ParsedRemoteConfig out;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // Without exceptions a broken text comes back discarded; an array or a bare number parses well
  // but has no keys to read.
  if (json.is_discarded() || !json.is_object()) {
    out.ok = false;
    out.problems.push_back(std::string("remote configuration: ") +
                           EmbeddedBackend::kRemoteConfigFile +
                           " is not a JSON object; the defaults serve");
    return out;
  }
  // Keys the game has no default for are kept when they hold a whole number or a text; the
  // others are told in one line, however many there are.
  std::size_t unusable = 0;
  std::string firstUnusable;
  for (const auto& item : json.items()) {
    const std::string& key = item.key();
    const auto& value = item.value();
    auto def = std::find_if(defaults.begin(), defaults.end(),
                            [&](const auto& d) { return d.first == key; });
    // Both flags stay false for a key without a default, so either kind is accepted for it.
    const bool wantsNumber =
        def != defaults.end() && std::holds_alternative<std::int64_t>(def->second);
    const bool wantsText =
        def != defaults.end() && std::holds_alternative<std::string>(def->second);
    // With a default of 3, the value 7 is kept, while "7" or 2.5 falls through to the problem line
    // below and adds nothing to the values.
    if (IsWholeNumber(value) && !wantsText) {
      out.values.emplace_back(key, value.get<std::int64_t>());
    } else if (value.is_string() && !wantsNumber) {
      out.values.emplace_back(key, value.get<std::string>());
    } else if (def == defaults.end()) {
      if (unusable++ == 0) firstUnusable = key;
    } else {
      out.problems.push_back("remote configuration: \"" + engine::Escaped(key) + "\" holds " +
                             KindName(value) + ", expected " +
                             (wantsText ? "a text" : "a whole number") + "; its default serves");
    }
  }
  if (unusable > 0) {
    out.problems.push_back("remote configuration: " + std::to_string(unusable) +
                           (unusable == 1 ? " key" : " keys") +
                           " the game does not use, holding neither a whole number nor a text, "
                           "left out (the first: \"" +
                           engine::Escaped(firstUnusable) + "\")");
  }
  return out;
}

// The worker is the last member, so the state its jobs use is already built when it starts. The
// opening job is queued here, before another call can queue one that reads status_.
EmbeddedBackend::EmbeddedBackend(std::optional<std::filesystem::path> dataDir, engine::Log& log,
                                 Post post, std::unique_ptr<BackendStore> store)
    : engine::RealtimeDatabase(log),
      log_(log),
      post_(std::move(post)),
      dataDir_(std::move(dataDir)),
      session_(RandomId(16)),
      store_(std::move(store)),
      worker_([this](std::vector<Worker::Job>& batch) { RunBatch(batch); }) {
  worker_.Enqueue([this] {
    const std::filesystem::path file =
        dataDir_ ? *dataDir_ / BackendStore::kFileName : std::filesystem::path();
    status_ = store_->Open(file);
    // Kept apart, because later jobs report the reason for the failed opening, not the store's
    // latest error.
    storeError_ = store_->lastError();
  });
}

// Draining comes first, so that answers to work already queued are still posted. Jobs queued
// afterwards run and write, but RunBatch throws their completions away.
void EmbeddedBackend::Detach() {
  worker_.Drain();
  std::lock_guard lock(postMutex_);
  posting_ = false;
}

EmbeddedBackend::~EmbeddedBackend() {
  *alive_ = false;
  // Refused writes are tried again only at the end of a batch, so an empty job is enough to bring
  // one about.
  worker_.Enqueue([] {});  // a last batch, for writes the database refused before
  worker_.Drain();
}

// The order is jobs, transaction, posting: a completion leaves only after the writes of its batch
// were tried.
void EmbeddedBackend::RunBatch(std::vector<Worker::Job>& batch) {
  for (auto& job : batch) {
    try {
      job();
    } catch (...) {
      // A job's failure is the end of that job only; the backend is fire-and-forget.
    }
  }
  WriteUnwritten();
  {
    // Held while posting, so once Detach has returned no task can still be on its way to post_.
    std::lock_guard lock(postMutex_);
    if (posting_) {
      for (auto& task : completions_) {
        // The task may hold a pointer to the backend; the shared flag outlives it and can be read
        // even after the backend is gone.
        post_([alive = alive_, task = std::move(task)] {
          if (*alive) task();
        });
      }
    }
  }
  completions_.clear();
}

// Needs no lock, since it is called from the worker's own jobs and from WriteUnwritten.
void EmbeddedBackend::Complete(std::function<void()> task) {
  completions_.push_back(std::move(task));
}

void EmbeddedBackend::EnqueueWrite(StoreWrite write) {
  worker_.Enqueue([this, write = std::move(write)]() mutable {
    // Tested in the job, not in the caller, because the worker sets status_ when it opens the
    // database.
    if (available()) unwritten_.push_back(std::move(write));
  });
}

// Tries the waiting writes oldest first and stops at the first refusal. On success the queue
// empties and the spell of refusals ends; on failure the whole queue stays for the next batch, cut
// to the limit.
void EmbeddedBackend::WriteUnwritten() {
  if (unwritten_.empty()) return;
  // All or nothing: a write refused part way may have taken the batch's earlier ones with it.
  bool written = store_->Begin();
  for (auto it = unwritten_.begin(); written && it != unwritten_.end(); ++it) {
    try {
      written = (*it)(*store_);
    } catch (...) {
      // An exception counts as a refusal, so the transaction is still rolled back below.
      written = false;
    }
  }
  written = written && store_->Commit();
  if (written) {
    if (refusing_) {
      // The count is captured now, as the queue is cleared before the message is logged.
      Complete([this, count = unwritten_.size()] {
        log_.Info("backend database: the writes kept are written (" + std::to_string(count) + ")");
      });
    }
    unwritten_.clear();
    refusing_ = droppedSome_ = false;
    return;
  }
  // Read before the rollback, so that the message tells of the refusal itself.
  const std::string why = store_->lastError();
  store_->Rollback();
  if (!refusing_) {
    refusing_ = true;
    Complete([this, why] {
      log_.Error(std::string("backend database: ") + BackendStore::kFileName +
                 " refused a write (" + why + "); what it refuses is kept to be written again");
    });
  }
  // Cut after the attempt, so a long queue gets one full try first. With 4100 waiting, the 4 at
  // the front go.
  if (unwritten_.size() > kMaxUnwritten) {
    unwritten_.erase(
        unwritten_.begin(),
        unwritten_.begin() + static_cast<std::ptrdiff_t>(unwritten_.size() - kMaxUnwritten));
    if (!droppedSome_) {
      droppedSome_ = true;
      Complete([this] {
        log_.Warning("backend database: more than " + std::to_string(kMaxUnwritten) +
                     " writes wait; the oldest are dropped");
      });
    }
  }
}

void EmbeddedBackend::LogEvent(std::string_view name) {
  if (recordSent_) sent_.emplace_back(name);
  // The name is copied because the view may not last until the worker runs, and the time is that
  // of the call, not of the write.
  EnqueueWrite([this, name = std::string(name), time = WallSeconds()](BackendStore& store) {
    return store.AddEvent(name, time, session_);
  });
}

void EmbeddedBackend::FetchAsync(std::chrono::seconds cacheExpiry,
                                 std::function<void(engine::Status)> done) {
  // The defaults are copied on the calling thread, so the worker never reads the live ones.
  worker_.Enqueue([this, cacheExpiry, defaults = defaults(), done = std::move(done)] {
    const auto now = std::chrono::steady_clock::now();
    // With an expiry of 3600 s, a result 3599 s old is served and one 3600 s old is not; an expiry
    // of 0 reads the file anew.
    if (fetchCache_ && now - fetchCache_->at < cacheExpiry) {
      Complete([this, values = fetchCache_->values, done] {
        SetFetched(values);
        done({});
      });
      return;
    }
    // Starts as a success without values: with no data folder or no file, the defaults serve and
    // the fetch still succeeds.
    ParsedRemoteConfig parsed;
    if (dataDir_) {
      const auto read =
          engine::ReadFileText(*dataDir_ / kRemoteConfigFile, engine::kSettingsFileLimit);
      if (read) {
        parsed = ParseRemoteConfig(read.text, defaults);
      } else if (!read.missing()) {
        parsed.ok = false;
        parsed.problems.push_back(std::string("remote configuration: ") + kRemoteConfigFile +
                                  " cannot be read: it " + read.reason + "; the defaults serve");
      }
    }
    // A failed read leaves the earlier cache entry as it was.
    if (parsed.ok) fetchCache_ = FetchCache{now, parsed.values};
    Complete([this, parsed = std::move(parsed), done] {
      for (const auto& problem : parsed.problems) log_.Warning(problem);
      if (!parsed.ok) {
        done(engine::Error{"the remote configuration could not be read"});
        return;
      }
      // Set before done runs, so the callback comes after the new values.
      SetFetched(parsed.values);
      done({});
    });
  });
}

void EmbeddedBackend::CheckAndFixDependenciesAsync(
    std::function<void(engine::DependencyStatus)> done) {
  worker_.Enqueue([this, done = std::move(done)] {
    // Status and error are copied into the completion, so the frame thread does not read the
    // worker's fields.
    Complete([this, status = status_, error = storeError_, done] {
      if (status != engine::DependencyStatus::Available) {
        log_.Warning("backend database: " + error);
      }
      done(status);
    });
  });
}

void EmbeddedBackend::SignInAnonymouslyAsync(
    std::function<void(const engine::SignInResult&)> done) {
  worker_.Enqueue([this, done = std::move(done)] {
    engine::SignInResult result;
    // The steps go from a stored id, to a new one, to one stored by someone else in between. The
    // id is stored at once, not through unwritten_, because the answer depends on whether that
    // worked.
    if (!available()) {
      result.message = "the backend database is unavailable: " + storeError_;
    } else if (auto id = store_->UserId()) {
      result = {engine::SignInResult::Outcome::Succeeded, *id, {}};
    } else if (std::string made = RandomId(28); store_->SetUserId(made)) {
      result = {engine::SignInResult::Outcome::Succeeded, made, {}};
    } else if (auto other = store_->UserId()) {
      // Another game on the same folder made it first.
      result = {engine::SignInResult::Outcome::Succeeded, *other, {}};
    } else {
      result.message = "the user id could not be stored: " + store_->lastError();
    }
    Complete([result = std::move(result), done] { done(result); });
  });
}

void EmbeddedBackend::Write(const std::vector<std::string>& path, std::int64_t value) {
  std::string joined;
  // The names {"scores", "u1", "3"} become "scores/u1/3".
  for (const auto& name : path) joined += (joined.empty() ? "" : "/") + name;
  EnqueueWrite([joined = std::move(joined), value](BackendStore& store) {
    return store.SetValue(joined, value);
  });
}

std::vector<BackendStore::Feedback> EmbeddedBackend::StoredFeedback() {
  // Shared with the job, which fills it before Drain returns. It stays empty when the database is
  // unavailable or the read fails.
  auto stored = std::make_shared<std::vector<BackendStore::Feedback>>();
  worker_.Enqueue([this, stored] {
    if (!available()) return;
    if (auto read = store_->FeedbackMessages(); read.ok()) *stored = std::move(read.value());
  });
  worker_.Drain();
  return *stored;
}

void EmbeddedBackend::SaveFeedback(const std::string& message,
                                   const std::vector<std::string>& labels) {
  // The labels are stored as the text of a JSON array, such as ["bug","level 3"], and the time is
  // that of the call.
  EnqueueWrite([message, labels = nlohmann::json(labels).dump(), time = WallSeconds()](
                   BackendStore& store) { return store.AddFeedback(message, labels, time); });
}

}  // namespace services
