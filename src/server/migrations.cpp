#include "server/migrations.h"

#include <array>

namespace server {
namespace {

// Scores keep each player's last win and best; score_counts holds how many players have each
// best per level, kept in the same transaction, so that a leaderboard reads a few dozen rows
// however many players there are.
constexpr std::array kFirst = {
    "CREATE TABLE users (user_id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, created "
    "BIGINT NOT NULL)",
    "CREATE TABLE events (user_id TEXT NOT NULL, event_id TEXT NOT NULL, name TEXT NOT NULL, "
    "sent_at DOUBLE PRECISION NOT NULL, day BIGINT NOT NULL, session_id TEXT NOT NULL, received "
    "BIGINT NOT NULL, PRIMARY KEY (user_id, event_id))",
    "CREATE INDEX events_by_day ON events (day, name)",
    "CREATE TABLE scores (level TEXT NOT NULL, user_id TEXT NOT NULL, last_moves INTEGER NOT "
    "NULL, best_moves INTEGER NOT NULL, updated BIGINT NOT NULL, PRIMARY KEY (level, user_id))",
    "CREATE TABLE score_counts (level TEXT NOT NULL, moves INTEGER NOT NULL, players BIGINT NOT "
    "NULL, PRIMARY KEY (level, moves))",
    "CREATE TABLE feedback (user_id TEXT NOT NULL, feedback_id TEXT NOT NULL, message TEXT NOT "
    "NULL, labels TEXT NOT NULL, sent_at DOUBLE PRECISION NOT NULL, received BIGINT NOT NULL, "
    "PRIMARY KEY (user_id, feedback_id))",
    "CREATE INDEX feedback_by_received ON feedback (received)",
    "CREATE TABLE config (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // The game's own defaults, with the online scores switched on: a game that talks to this
    // server has somewhere to send them.
    "INSERT INTO config (name, value) VALUES ('ads_reset_interval', '5') ON CONFLICT (name) DO "
    "NOTHING",
    "INSERT INTO config (name, value) VALUES ('realtime_db_enabled', '\"true\"') ON CONFLICT "
    "(name) DO NOTHING",
};

constexpr std::array kMigrations = {
    Migration{1, kFirst},
};

}  // namespace

std::span<const Migration> Migrations() {
  return kMigrations;
}

}  // namespace server
