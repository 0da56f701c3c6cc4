#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;

  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Keeps every line, for tests and dumps.
class MemoryLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // True when a line of that level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  // Number of lines of that level.
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

// One line per entry on stderr, e.g. "[error] resource not found: Map/M9".
class ConsoleLogSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

class Log {
 public:
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Print(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const LogSink* sink);

 private:
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

// Runs fn; a failure that escapes it is logged as an error with its text, and the caller
// goes on. How hooks, callbacks and handlers run on the frame thread.
template <class F>
void RunLogged(Log& log, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log.Error(e.what());
  } catch (...) {
    log.Error("unknown exception");
  }
}

}  // namespace engine
