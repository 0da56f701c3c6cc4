/*
 * Turns kinds into the words stored in the table and back.
 */
#include "platform/services/outbox_item.h"

namespace services {

std::string_view ToString(OutboxKind kind) {
  switch (kind) {
    case OutboxKind::Event:
      return "event";
    case OutboxKind::Score:
      return "score";
    case OutboxKind::Feedback:
      return "feedback";
  }
  return "event";
}

std::optional<OutboxKind> OutboxKindFrom(std::string_view text) {
  // Compares with ToString, so both directions share one spelling; an unknown word gives nullopt.
  for (auto kind : {OutboxKind::Event, OutboxKind::Score, OutboxKind::Feedback}) {
    if (ToString(kind) == text) return kind;
  }
  return std::nullopt;
}

}  // namespace services
