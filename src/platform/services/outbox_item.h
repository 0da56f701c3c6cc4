#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// One thing waiting to be sent to the game's server: the JSON it is sent as, in the order
// it was made (`seq`).
enum class OutboxKind { Event, Score, Feedback };
struct OutboxItem {
  std::int64_t seq = 0;
  OutboxKind kind = OutboxKind::Event;
  std::string body;
};

// "event", "score", "feedback": the kinds as they are stored.
std::string_view ToString(OutboxKind kind);
std::optional<OutboxKind> OutboxKindFrom(std::string_view text);

}  // namespace services
