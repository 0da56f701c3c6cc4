/*
 * Holds waiting items in memory by rising number and mirrors each one in KeptTexts. The
 * constructor reads back what an earlier visit left, and Add appends and then trims events over
 * the limit. Next only copies, so the same items come again until they are passed to Remove.
 */
#include "platform/services/kept_outbox.h"

#include <algorithm>
#include <charconv>

namespace services {
namespace {

std::string KeyOf(std::int64_t seq) {
  return KeptOutbox::kKeyPrefix + std::to_string(seq);
}

}  // namespace

KeptOutbox::KeptOutbox(KeptTexts& texts, std::size_t maxEvents)
    : texts_(texts), maxEvents_(maxEvents) {
  const std::string_view prefix = kKeyPrefix;
  for (auto& [key, text] : texts_.Load(prefix)) {
    std::int64_t seq = 0;
    const char* digits = key.data() + prefix.size();
    const auto [end, error] = std::from_chars(digits, key.data() + key.size(), seq);
    // Only the first colon divides kind from body, as the JSON has colons of its own.
    const auto colon = text.find(':');
    const auto kind = colon == std::string::npos
                          ? std::nullopt
                          : OutboxKindFrom(std::string_view(text).substr(0, colon));
    if (error != std::errc() || end != key.data() + key.size() || seq <= 0 || !kind) {
      continue;  // not one of ours as we keep them: left alone
    }
    items_.push_back({seq, *kind, text.substr(colon + 1)});
  }
  // Load promises no order, and sorted as text "10" would come before "9".
  std::sort(items_.begin(), items_.end(),
            [](const OutboxItem& a, const OutboxItem& b) { return a.seq < b.seq; });
  for (const auto& item : items_) events_ += item.kind == OutboxKind::Event ? 1 : 0;
  // Numbering goes on after the highest one read, since a number used twice would overwrite a kept
  // text.
  if (!items_.empty()) nextSeq_ = items_.back().seq + 1;
}

KeptOutbox::Added KeptOutbox::Add(OutboxKind kind, std::string body) {
  Added added;
  OutboxItem item{nextSeq_++, kind, std::move(body)};
  added.kept = texts_.Set(KeyOf(item.seq), std::string(ToString(kind)) + ":" + item.body);
  items_.push_back(std::move(item));
  if (kind == OutboxKind::Event) ++events_;
  // With a limit of 2, adding event 4 to event 1, score 2 and event 3 drops event 1 and passes
  // over the score. A limit of 0 drops the new event itself.
  for (auto it = items_.begin(); events_ > maxEvents_ && it != items_.end();) {
    if (it->kind != OutboxKind::Event) {
      ++it;
      continue;
    }
    texts_.Remove(KeyOf(it->seq));
    it = items_.erase(it);
    --events_;
    ++added.droppedEvents;
  }
  return added;
}

std::vector<OutboxItem> KeptOutbox::Next(std::size_t maxEvents) const {
  std::vector<OutboxItem> out;
  for (const auto& item : items_) {
    // Event, event, score, event is handed out as two events, then the score alone, then the last
    // event.
    if (!out.empty() &&
        (item.kind != OutboxKind::Event || out.size() >= std::max<std::size_t>(maxEvents, 1)))
      break;
    out.push_back(item);
    if (item.kind != OutboxKind::Event) break;
  }
  return out;
}

void KeptOutbox::Remove(const std::vector<OutboxItem>& items) {
  for (const auto& gone : items) {
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const OutboxItem& item) { return item.seq == gone.seq; });
    // Add may have dropped an event since Next copied it; skipping it keeps the count right.
    if (it == items_.end()) continue;
    texts_.Remove(KeyOf(it->seq));
    if (it->kind == OutboxKind::Event) --events_;
    items_.erase(it);
  }
}

}  // namespace services
