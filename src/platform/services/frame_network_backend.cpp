/*
 * Talks to the game's server from Tick, with one HTTP exchange under way at a time and no thread
 * of its own. Events, scores and feedback go to the local backend first and then into a kept
 * outbox; sign-in, configuration and leaderboard requests wait in queues as closures. Tick hands a
 * finished answer to its continuation, then Pump starts the next piece of work. Continuations
 * share identity_, the retry time and the batch limit, and results reach the caller through
 * ToFrame.
 */
#include "platform/services/frame_network_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services/random_id.h"

namespace services {
namespace {

// Gives nothing when no sign-in is kept, its text is no JSON object, a part is empty, or it
// belongs to another server; the next request that needs one then signs in.
std::optional<ServerIdentity> LoadIdentity(KeptTexts& kept, const std::string& server) {
  for (const auto& [key, text] : kept.Load(FrameNetworkBackend::kIdentityKey)) {
    // Load may return other keys besides the one asked for, so the exact one is picked out.
    if (key != FrameNetworkBackend::kIdentityKey) continue;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    ServerIdentity identity{json.value("server", ""), json.value("user_id", ""),
                            json.value("token", "")};
    if (identity.server != server || identity.userId.empty() || identity.token.empty()) {
      return std::nullopt;
    }
    return identity;
  }
  return std::nullopt;
}

}  // namespace

// The options are moved into their member first, so the later members read options_ and not the
// parameter. The outbox and the identity both read from kept_, which has to be set before them. A
// batch size of 0 is raised to 1.
FrameNetworkBackend::FrameNetworkBackend(EmbeddedBackend& local, ServerOptions options,
                                         engine::Log& log, Post post,
                                         std::unique_ptr<AsyncHttpClient> http,
                                         std::unique_ptr<KeptTexts> kept)
    : engine::RealtimeDatabase(log),
      log_(log),
      post_(std::move(post)),
      local_(local),
      options_(std::move(options)),
      session_(RandomId(16)),
      http_(std::move(http)),
      kept_(std::move(kept)),
      outbox_(*kept_, options_.maxEvents),
      identity_(LoadIdentity(*kept_, options_.url)),
      backoff_(options_.firstBackoff, options_.maxBackoff),
      batchLimit_(std::max<std::size_t>(options_.maxBatch, 1)) {}

// Callbacks are posted instead of called here, which keeps game code out of the middle of Pump.
void FrameNetworkBackend::ToFrame(std::function<void()> task) {
  if (posting_) post_(std::move(task));
}

// --- Into the outbox ----------------------------------------------------------------------

void FrameNetworkBackend::LogEvent(std::string_view name) {
  local_.analytics().LogEvent(name);
  Queue(OutboxKind::Event, EventItem(name, WallSeconds(), session_));
}

void FrameNetworkBackend::Write(const std::vector<std::string>& path, std::int64_t value) {
  // Each path is written locally; only three-part paths under "scores" go on to the server.
  local_.database().SetValueAsync(path, value);
  // "scores" / user id / level: the server knows the user by the token.
  if (path.size() != 3 || path[0] != "scores") return;
  // For {"scores", "u1", "7"} this queues level "7" with its value.
  Queue(OutboxKind::Score, ScoreItem(path[2], value));
}

void FrameNetworkBackend::SaveFeedback(const std::string& message,
                                       const std::vector<std::string>& labels) {
  local_.SaveFeedback(message, labels);
  Queue(OutboxKind::Feedback, FeedbackItem(message, labels, WallSeconds()));
}

// Only stores the item; the next Tick sends it.
void FrameNetworkBackend::Queue(OutboxKind kind, std::string body) {
  const KeptOutbox::Added added = outbox_.Add(kind, std::move(body));
  // Warns at the first refusal of a run. A write that is kept again clears the flag, so a later
  // run is told anew.
  if (!added.kept && !keepRefused_) {
    log_.Warning(
        "server outbox: the browser's storage refused a write; what waits is kept for this "
        "visit only");
  }
  keepRefused_ = !added.kept;
  if (added.droppedEvents > 0) {
    // A running total: two calls that drop 1 event each log "1 dropped (1 in all)" and then "1
    // dropped (2 in all)".
    droppedEvents_ += added.droppedEvents;
    log_.Warning("server outbox: more than " + std::to_string(options_.maxEvents) +
                 " events wait; the oldest " + std::to_string(added.droppedEvents) + " dropped (" +
                 std::to_string(droppedEvents_) + " in all)");
  }
}

// --- Exchanges -------------------------------------------------------------------------------

void FrameNetworkBackend::Tick() {
  for (auto& [id, answer] : http_->Poll()) {
    // An answer that does not belong to the current exchange has no continuation waiting and is
    // passed over.
    if (!underWay_ || underWay_->first != id) continue;
    // Taken out and cleared before it is called, because the continuation may start the next
    // exchange; clearing afterwards would wipe that one.
    Then then = std::move(underWay_->second);
    underWay_.reset();
    then(answer);
  }
  Pump();
}

// Questions go first, then the outbox once its retry time has come, then the questions that wait
// for the outbox. It runs until an exchange is under way or nothing can be started.
void FrameNetworkBackend::Pump() {
  // A question answered without an exchange (a fresh cached configuration) lets the next go.
  while (!underWay_) {
    if (!questions_.empty()) {
      auto question = std::move(questions_.front());
      questions_.pop_front();
      question();
    } else if (outbox_.Size() > 0 && Clock::now() >= retryAt_) {
      SendNext();
    } else if (!afterOutbox_.empty()) {
      // Also reached while the outbox sits out a retry delay, so a failing delivery does not block
      // these questions.
      auto question = std::move(afterOutbox_.front());
      afterOutbox_.pop_front();
      question();
    } else {
      return;
    }
  }
}

// Call it only when nothing is under way, since a new exchange replaces the stored continuation.
// The sign-in request goes out without a token.
void FrameNetworkBackend::Send(HttpRequest request, Then then) {
  if (identity_ && request.path != "/v1/signin") request.token = identity_->token;
  underWay_.emplace(++lastId_, std::move(then));
  http_->Start(lastId_, request);
}

// Calls then with nothing once an identity is there, or with the server's answer if signing in
// failed. With a known identity this happens at once, without an exchange.
void FrameNetworkBackend::WithSignIn(std::function<void(std::optional<HttpAnswer>)> then) {
  if (identity_) return then(std::nullopt);
  Send({"POST", "/v1/signin", "{}", {}, {}}, [this, then = std::move(then)](HttpAnswer& answer) {
    auto identity = SignedIn(options_.url, answer);
    if (!identity) return then(answer);
    // Set before then is called, so the request that follows carries the new token. It also serves
    // for this visit when storing it fails.
    identity_ = identity;
    const nlohmann::json kept = {
        {"server", identity->server}, {"user_id", identity->userId}, {"token", identity->token}};
    if (!kept_->Set(kIdentityKey, kept.dump())) {
      log_.Warning(
          "server: the sign-in cannot be kept (the browser's storage refused it); the "
          "next visit signs in again");
    }
    then(std::nullopt);
  });
}

void FrameNetworkBackend::SendNext() {
  std::vector<OutboxItem> items = outbox_.Next(batchLimit_);
  if (items.empty()) return;
  // The whole batch is sent under the kind of its first item.
  const OutboxKind kind = items.front().kind;
  const std::string what = std::string(ToString(kind)) + (items.size() > 1 ? "s" : "");
  WithSignIn([this, items = std::move(items), kind, what](std::optional<HttpAnswer> failed) {
    // A failed sign-in delays the outbox just as a failed delivery does.
    if (failed) return Failed(*failed, "the sign-in");
    std::vector<std::string> bodies;
    for (const auto& item : items) bodies.push_back(item.body);
    Send(RequestFor(kind, bodies), [this, items, kind, what](HttpAnswer& answer) {
      switch (DeliveryOf(kind, answer)) {
        case Delivery::Delivered:
          // Items leave the outbox only once delivered or finally refused, so a lost answer means
          // they are sent again.
          outbox_.Remove(items);
          batchLimit_ = std::max<std::size_t>(options_.maxBatch, 1);
          return Reached();
        case Delivery::SignInAgain:
          // The items stay; after the delay, the next attempt finds no identity and signs in
          // first.
          identity_.reset();
          kept_->Remove(kIdentityKey);
          log_.Info("server: the sign-in is no longer valid; signing in again");
          return Failed(answer, what);
        case Delivery::TryLater:
          return Failed(answer, what);
        case Delivery::Refused:
          // Smaller batches, down to the one item refused, which is dropped rather than
          // holding back everything after it.
          Reached();
          if (items.size() > 1) {
            // Say 8 items of one kind wait, the limit is 8 and the third is bad: 8 and 4 are
            // refused, 2 are delivered and the limit returns to 8. The remaining 6 are refused,
            // then 3, then the bad one alone, which is dropped.
            batchLimit_ = std::max<std::size_t>(items.size() / 2, 1);
            return;
          }
          // The batch limit stays at its reduced size until something is delivered.
          outbox_.Remove(items);
          log_.Warning("server: refused the " + what + " (" + Describe(answer) +
                       "); it is dropped");
          return;
      }
    });
  });
}

// Sets the time of the next outbox attempt. A busy server is logged each time, other failures only
// at the start of a spell.
void FrameNetworkBackend::Failed(const HttpAnswer& answer, const std::string& what) {
  const bool limited = Backoff::IsRateLimit(answer);
  const std::chrono::milliseconds wait = backoff_.Next(answer);
  retryAt_ = Clock::now() + wait;
  if (limited) {
    log_.Info("server: busy; the outbox tries again in " + WaitText(wait));
  } else if (!unreachable_) {
    log_.Warning("server: " + Describe(answer) + " for " + what + "; " +
                 std::to_string(outbox_.Size()) + " items wait in the outbox, tried again in " +
                 WaitText(wait) + " and longer after each failure");
  }
  // A rate limit neither starts a spell of failures nor ends one.
  unreachable_ = !limited || unreachable_;
}

// A refusal counts as reaching the server too, so the delays start again from the shortest.
void FrameNetworkBackend::Reached() {
  backoff_.Reset();
  if (!unreachable_) return;
  unreachable_ = false;
  log_.Info("server: answering again; the outbox is sent");
}

// --- Questions --------------------------------------------------------------------------------

void FrameNetworkBackend::CheckAndFixDependenciesAsync(
    std::function<void(engine::DependencyStatus)> done) {
  // Answered by the local backend alone; the server has no part in it.
  local_.dependencies().CheckAndFixDependenciesAsync(std::move(done));
}

void FrameNetworkBackend::SignInAnonymouslyAsync(
    std::function<void(const engine::SignInResult&)> done) {
  questions_.push_back([this, done = std::move(done)] {
    WithSignIn([this, done](std::optional<HttpAnswer> failed) {
      engine::SignInResult result;
      if (!failed) {
        // Without a failure identity_ is set, so it can be read here.
        result = {engine::SignInResult::Outcome::Succeeded, identity_->userId, {}};
      } else {
        result.message = "the server did not sign the player in: " + Describe(*failed);
      }
      ToFrame([result = std::move(result), done] { done(result); });
    });
  });
}

void FrameNetworkBackend::FetchAsync(std::chrono::seconds cacheExpiry,
                                     std::function<void(engine::Status)> done) {
  questions_.push_back([this, cacheExpiry, done = std::move(done)] {
    // Taken when the question's turn comes, not when it was asked, and used as the age of a newly
    // fetched configuration.
    const auto now = Clock::now();
    auto deliver = [this, done](engine::ConfigValues values, std::vector<std::string> problems) {
      ToFrame([this, values = std::move(values), problems = std::move(problems), done] {
        for (const auto& problem : problems) log_.Warning(problem);
        SetFetched(values);
        done({});
      });
    };
    // Needs no exchange, so Pump goes straight on to the next piece of work.
    if (config_ && now - config_->at < cacheExpiry) return deliver(config_->values, {});
    // Reports to the caller only; a failed question does not change the outbox's retry time.
    auto fail = [this, done](const HttpAnswer& answer) {
      ToFrame([why = Describe(answer), done] {
        done(engine::Error{"the server's configuration could not be fetched: " + why});
      });
    };
    WithSignIn([this, now, deliver, fail](std::optional<HttpAnswer> failed) {
      if (failed) return fail(*failed);
      // Sends the tag of the cached configuration, so an unchanged one can be answered with 304
      // and no body.
      Send({"GET", "/v1/config", {}, {}, config_ ? config_->etag : std::string()},
           [this, now, deliver, fail](HttpAnswer& answer) {
             if (answer.status == 304 && config_) {
               // The values still hold, so only their age starts again.
               config_->at = now;
               return deliver(config_->values, {});
             }
             if (const auto values = ConfigValuesFrom(answer)) {
               ParsedRemoteConfig parsed = ParseRemoteConfig(*values, defaults());
               // The values are copied into the cache, as the next line moves them away.
               config_ = ConfigCache{now, answer.etag, parsed.values};
               return deliver(std::move(parsed.values), std::move(parsed.problems));
             }
             // The status goes into the error text, where a 200 would read like a success.
             if (answer.status == 200) answer.status = 502;  // no configuration in it
             fail(answer);
           });
    });
  });
}

void FrameNetworkBackend::StandingAsync(
    std::string_view level, std::function<void(std::optional<engine::LeaderboardStanding>)> done) {
  // The name becomes part of the request path, so one that is not a level name is answered with
  // nothing and never sent.
  if (!IsLevelName(level)) {
    ToFrame([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  // Asked after what waits is sent: a win just written is then part of the answer.
  afterOutbox_.push_back([this, level = std::string(level), done = std::move(done)] {
    // Checked when the question runs, because sending the outbox may have signed the player in
    // meanwhile. It does not sign in by itself.
    if (!identity_) {
      ToFrame([done] { done(std::nullopt); });
      return;
    }
    Send({"GET", "/v1/leaderboards/" + level, {}, {}, {}}, [this, done](HttpAnswer& answer) {
      ToFrame([standing = StandingFrom(answer), done] { done(standing); });
    });
  });
}

}  // namespace services
