#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

struct Event {
  std::string id;
  std::string name;
  double time = 0;
  std::string session;
};

struct BatchResult {
  int stored = 0;
  int duplicates = 0;
};

struct MovesCount {
  int moves = 0;
  std::int64_t players = 0;
};

struct Leaderboard {
  std::vector<MovesCount> counts;  // ascending moves, by each player's best
  std::optional<int> myBest;
};

struct Feedback {
  std::string id;
  std::string message;
  std::string labels;  // JSON array text
  double time = 0;
};

struct DayFigures {
  std::int64_t day = 0;  // days since 1970-01-01
  std::int64_t players = 0;
  std::int64_t sessions = 0;
};

// What the operator's console shows, read in one go.
struct ConsoleFigures {
  std::vector<DayFigures> days;                          // newest first
  std::map<std::string, std::int64_t> playersPerEvent;   // distinct players by event name
  std::map<std::string, std::int64_t> eventsPerName;     // all events by name
  std::map<std::string, std::vector<MovesCount>> moves;  // level -> best moves counts
  std::vector<Feedback> feedback;                        // newest first
};

// The database is unreachable (down, restarting, refusing connections): the request is
// answered 503 and may be sent again.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any other store failure: answered 500.
class StoreFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using ConfigValues = std::map<std::string, nlohmann::json>;

// Everything the server keeps. Every method is safe to call from several threads; each
// write is one transaction, so a request is stored entirely or not at all.
class Store {
 public:
  virtual ~Store() = default;

  virtual void AddUser(const std::string& userId, const std::string& tokenHash,
                       std::int64_t now) = 0;
  virtual std::optional<std::string> UserOfToken(const std::string& tokenHash) = 0;

  // Events already stored for this user (by id) count as duplicates.
  virtual BatchResult AddEvents(const std::string& userId, const std::vector<Event>& events,
                                std::int64_t now) = 0;

  virtual ConfigValues Config() = 0;
  // Replaces the whole configuration.
  virtual void SetConfig(const ConfigValues& values) = 0;

  // Sets the user's last win of the level and keeps the best; gives the best.
  virtual int PutScore(const std::string& userId, const std::string& level, int moves,
                       std::int64_t now) = 0;
  virtual Leaderboard ReadLeaderboard(const std::string& level, const std::string& userId) = 0;

  // False when this user already stored feedback with that id.
  virtual bool AddFeedback(const std::string& userId, const Feedback& feedback,
                           std::int64_t now) = 0;

  // Throws StoreUnavailable when the database cannot be reached.
  virtual void Ping() = 0;
  // Rows per table, for the metrics.
  virtual std::map<std::string, std::int64_t> RowCounts() = 0;
  virtual ConsoleFigures Figures() = 0;
};

}  // namespace server
