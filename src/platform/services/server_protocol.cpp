/*
 * Turns outbox items into HTTP requests and HTTP answers into decisions, keeping no state but
 * Backoff's current wait. Items are made as JSON text first, and RequestFor later wraps such texts
 * into a request. DeliveryOf then says whether the items go, wait or need a new sign-in, and
 * Backoff how long to pause. Answers are read through ParseObject, so a body that is not a JSON
 * object yields a failure or nothing rather than an exception.
 */
#include "platform/services/server_protocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/escaped_text.h"
#include "platform/services/random_id.h"

namespace services {
namespace {

constexpr std::size_t kIdLength = 24;
// A server asking for more than an hour's pause is taken at an hour.
constexpr long kMaxRetryAfterSeconds = 3600;

// Texts that are not UTF-8 (a typed message may hold anything) are sent with U+FFFD in
// their place rather than failing the item.
std::string JsonText(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json ParseObject(const std::string& text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json : nlohmann::json();
}

bool IsCount(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  // A number past the signed range turns negative in the conversion and is refused too.
  return it != object.end() && it->is_number_integer() && it->get<std::int64_t>() >= 0;
}

}  // namespace

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The id is drawn once, here, and kept in the item's text, so sending the item again carries the
// same id.
std::string EventItem(std::string_view name, double time, const std::string& session) {
  return JsonText(
      {{"id", RandomId(kIdLength)}, {"name", name}, {"time", time}, {"session", session}});
}

std::string ScoreItem(const std::string& level, std::int64_t moves) {
  return JsonText({{"level", level}, {"moves", moves}});
}

std::string FeedbackItem(const std::string& message, const std::vector<std::string>& labels,
                         double time) {
  return JsonText(
      {{"id", RandomId(kIdLength)}, {"message", message}, {"labels", labels}, {"time", time}});
}

HttpRequest RequestFor(OutboxKind kind, const std::vector<std::string>& bodies) {
  if (kind == OutboxKind::Event) {
    HttpRequest request{"POST", "/v1/events", "{\"events\":[", {}, {}};
    // The bodies are joined as text without being parsed: items A and B become {"events":[A,B]},
    // so one malformed item would spoil the whole request.
    for (std::size_t i = 0; i < bodies.size(); ++i) request.body += (i ? "," : "") + bodies[i];
    request.body += "]}";
    return request;
  }
  // The other kinds send only the first body, so a caller passes one item at a time.
  const std::string& body = bodies.empty() ? std::string() : bodies.front();
  if (kind == OutboxKind::Score) {
    const auto score = ParseObject(body);
    return {"PUT",
            "/v1/scores/" + score.value("level", std::string()),
            nlohmann::json{{"moves", score.value("moves", 0)}}.dump(),
            {},
            {}};
  }
  return {"POST", "/v1/feedback", body, {}, {}};
}

Delivery DeliveryOf(OutboxKind kind, const HttpAnswer& answer) {
  const auto json = ParseObject(answer.body);
  const bool understood =
      json.is_object() && (kind != OutboxKind::Event || IsCount(json, "stored"));
  // A 2xx whose body is not understood falls through to TryLater, so the items are kept rather
  // than taken as stored.
  if (answer.status / 100 == 2 && understood) return Delivery::Delivered;
  if (answer.status == 401) return Delivery::SignInAgain;
  // 408 and 429 concern the moment, not the items: 404 is Refused, while 429, 503 and a status of
  // 0 are TryLater.
  const bool refused = answer.status / 100 == 4 && answer.status != 408 && answer.status != 429;
  return refused ? Delivery::Refused : Delivery::TryLater;
}

std::optional<ServerIdentity> SignedIn(const std::string& server, HttpAnswer& answer) {
  const auto json = ParseObject(answer.body);
  auto text = [&](const char* key) {
    return json.is_object() && json.contains(key) && json[key].is_string()
               ? json[key].get<std::string>()
               : std::string();
  };
  ServerIdentity identity{server, text("user_id"), text("token")};
  if (answer.status / 100 != 2 || identity.userId.empty() || identity.token.empty()) {
    if (answer.status / 100 == 2) answer.status = 502;  // an answer without what it should hold
    return std::nullopt;
  }
  return identity;
}

std::optional<engine::LeaderboardStanding> StandingFrom(const HttpAnswer& answer) {
  const auto json = ParseObject(answer.body);
  const auto me = json.is_object() ? json.value("me", nlohmann::json()) : nlohmann::json();
  // The order matters: players is indexed only once IsCount has found it, as a const object must
  // not be indexed by a key it lacks.
  if (answer.status != 200 || !IsCount(json, "players") || !me.is_object() ||
      !IsCount(me, "moves") || !IsCount(me, "players_more") || !IsCount(me, "players_same") ||
      !IsCount(me, "players_fewer") || json["players"].get<std::int64_t>() <= 0) {
    return std::nullopt;
  }
  // Moves are capped at 1 << 30, that is 1073741824, so that the narrowing to int cannot overflow.
  return engine::LeaderboardStanding{
      static_cast<int>(std::min<std::int64_t>(me["moves"].get<std::int64_t>(), 1 << 30)),
      json["players"].get<std::int64_t>(), me["players_more"].get<std::int64_t>(),
      me["players_same"].get<std::int64_t>(), me["players_fewer"].get<std::int64_t>()};
}

std::optional<std::string> ConfigValuesFrom(const HttpAnswer& answer) {
  const auto json = ParseObject(answer.body);
  if (answer.status != 200 || !json.is_object() || !json.contains("values") ||
      !json["values"].is_object()) {
    return std::nullopt;
  }
  return json["values"].dump();
}

std::string Describe(const HttpAnswer& answer) {
  if (answer.status == 0) return "no answer (" + answer.error + ")";
  std::string text = "HTTP " + std::to_string(answer.status);
  const auto json = ParseObject(answer.body);
  if (json.is_object() && json.contains("error") && json["error"].is_object()) {
    const auto& code = json["error"].value("code", nlohmann::json());
    if (code.is_string()) text += " " + engine::Escaped(code.get<std::string>());
  } else if (answer.status / 100 == 2) {
    text += " with an answer that is not the JSON expected";
  }
  return text;
}

std::string WaitText(std::chrono::milliseconds wait) {
  if (wait < std::chrono::seconds(1)) return std::to_string(wait.count()) + " ms";
  // Rounded up, so 1500 ms reads as 2 s and never as less than the wait.
  return std::to_string((wait.count() + 999) / 1000) + " s";
}

// RequestFor joins the level to the URL path without escaping it; the characters allowed here can
// stand there as they are.
bool IsLevelName(std::string_view level) {
  return !level.empty() && level.size() <= 64 &&
         std::all_of(level.begin(), level.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
         });
}

std::chrono::milliseconds Backoff::Next(const HttpAnswer& answer) {
  // A rate limit's wait leaves current_ alone, so the doubling later goes on from where it was.
  if (IsRateLimit(answer)) {
    return std::chrono::seconds(std::min(*answer.retryAfterSeconds, kMaxRetryAfterSeconds));
  }
  // Zero means no wait has been counted since the start or a Reset. With 1000 and 60000 ms the
  // waits are 1, 2, 4, 8, 16, 32 and then 60 s.
  current_ = current_.count() == 0 ? first_ : std::min(current_ * 2, most_);
  return current_;
}

}  // namespace services
