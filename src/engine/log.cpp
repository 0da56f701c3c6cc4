/*
 * Passes each log line to the attached sinks at once, in the order they were added; nothing is
 * queued or filtered by level. A line written while no sink is attached is lost.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void MemoryLogSink::Write(LogLevel level, std::string_view text) {
  entries_.push_back({level, std::string(text)});
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view text) const {
  // A substring match, case-sensitive: "not found" matches "resource not found: Map/M9" at the
  // same level.
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  });
}

int MemoryLogSink::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
  const std::string_view name = ToString(level);
  // A string_view need not end in a null character, so the precision passes its length.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(text.size()), text.data());
}

void Log::Write(LogLevel level, std::string_view text) {
  for (const auto& sink : sinks_) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  // Null is dropped here because Write calls each sink unchecked.
  if (sink) sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const LogSink* sink) {
  // Compares addresses, so a sink added twice is removed twice over.
  std::erase_if(sinks_, [&](const auto& s) { return s.get() == sink; });
}

}  // namespace engine
