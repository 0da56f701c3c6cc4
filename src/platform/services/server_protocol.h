#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "platform/services/http_client.h"
#include "platform/services/outbox_item.h"
#include "platform/services/server_identity.h"

namespace services {

// What the game's clients share of talking to its server, whatever carries the bytes: the
// outbox items as they are kept and sent, the requests made of them, and what the answers
// mean. No threads and no storage here.

// Unix seconds, as the events and feedback carry them.
double WallSeconds();

// An outbox item's JSON, with the id the server stores it once by where it has one.
std::string EventItem(std::string_view name, double time, const std::string& session);
std::string ScoreItem(const std::string& level, std::int64_t moves);
std::string FeedbackItem(const std::string& message, const std::vector<std::string>& labels,
                         double time);

// The one request for items of one kind from the head of the outbox.
HttpRequest RequestFor(OutboxKind kind, const std::vector<std::string>& bodies);

enum class Delivery {
  Delivered,    // acknowledged: the items leave the outbox
  SignInAgain,  // the token is no longer valid
  TryLater,     // no answer, or one to retry: the items wait
  Refused,      // the server will not take them as they are
};
Delivery DeliveryOf(OutboxKind kind, const HttpAnswer& answer);

// The sign-in an answer to POST /v1/signin holds; nothing when it holds none, its status then
// made a failure if it was a success.
std::optional<ServerIdentity> SignedIn(const std::string& server, HttpAnswer& answer);

// The player's standing in an answer to GET /v1/leaderboards/<level>.
std::optional<engine::LeaderboardStanding> StandingFrom(const HttpAnswer& answer);

// The "values" object of an answer to GET /v1/config as JSON text; nothing when it has none.
std::optional<std::string> ConfigValuesFrom(const HttpAnswer& answer);

// What an answer that is no success was, for the log: never its body, which may hold
// anything, beyond the error code the server names.
std::string Describe(const HttpAnswer& answer);
std::string WaitText(std::chrono::milliseconds wait);

// The level names the scores use: "LEVEL_1_1", "daily-2027-01-03"; the server knows which.
bool IsLevelName(std::string_view level);

// The wait after answers that were no success: doubling from the first to the most, or what a
// 429's Retry-After asks (an hour at most); back to the first once the server answers.
class Backoff {
 public:
  Backoff(std::chrono::milliseconds first, std::chrono::milliseconds most)
      : first_(first), most_(most) {}
  std::chrono::milliseconds Next(const HttpAnswer& answer);
  void Reset() { current_ = std::chrono::milliseconds(0); }
  static bool IsRateLimit(const HttpAnswer& answer) {
    return answer.status == 429 && answer.retryAfterSeconds.has_value();
  }

 private:
  std::chrono::milliseconds first_, most_, current_{0};
};

}  // namespace services
