/*
 * Keeps the server's data in PostgreSQL over a pool of connections. The data methods wrap their
 * SQL in a lambda and give it to Run(), which borrows a connection, calls the lambda, hands the
 * connection back and turns pqxx errors into StoreUnavailable or StoreFailure. Run() may call a
 * lambda again, so each one opens its own transaction and changes nothing outside it. mutex_
 * guards idle_ and open_, and released_ wakes threads waiting for a connection. The constructor
 * migrates first, so the tables exist before any other call.
 */
#include "server/postgres_store.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <pqxx/pqxx>
#include <set>
#include <thread>

#include "server/migrations.h"

namespace server {

// Prepared statements belong to one database session, so the set of their names lives and dies
// with the link.
struct PostgresConnection {
  explicit PostgresConnection(const std::string& url) : link(url) {}
  pqxx::connection link;
  std::set<std::string> prepared;

  // Prepares a statement once per connection.
  const std::string& Prepared(const std::string& name, const std::string& sql) {
    // The name alone decides: the same name with other SQL would run the SQL prepared first.
    if (prepared.insert(name).second) link.prepare(name, sql);
    return name;
  }
};

namespace {

// Connection failures (class 08), the server shutting down (57) and running out of
// resources (53): the database is away, not the request wrong.
bool IsUnavailable(const std::string& state) {
  return state.starts_with("08") || state.starts_with("57") || state.starts_with("53");
}
// Serialization failures and deadlocks: the transaction may simply run again.
bool IsRetryable(const std::string& state) {
  return state.starts_with("40");
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.1 gives
// "0.1". That takes at most 24 characters, so the buffer is large enough.
std::string Number(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Counts the first run too: one run and at most two repeats.
constexpr int kAttempts = 3;

// Works inside the caller's transaction, so that the count and the score commit together. players
// may be negative: -1 on a row of 5 leaves 4. A row that falls to 0 stays in the table, which is
// why readers ask for players > 0.
void AddToCount(pqxx::work& work, PostgresConnection& c, const std::string& level, int moves,
                int players) {
  work.exec_prepared(c.Prepared("count_add",
                                "INSERT INTO score_counts (level, moves, players) VALUES ($1, $2, "
                                "$3) ON CONFLICT (level, moves) DO UPDATE SET players = "
                                "score_counts.players + excluded.players"),
                     level, moves, players);
}

}  // namespace

// At least one connection, as with a capacity of 0 Acquire() would wait forever.
PostgresStore::PostgresStore(std::string url, int connections)
    : url_(std::move(url)), capacity_(std::max(1, connections)) {
  Migrate();
}

// Defined here, where PostgresConnection is complete, as deleting the idle ones needs that.
PostgresStore::~PostgresStore() = default;

// Waits, without a time limit, until a connection is idle or a new one may be opened. Each success
// must be matched by one Release().
std::unique_ptr<PostgresConnection> PostgresStore::Acquire() {
  {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [&] { return !idle_.empty() || open_ < capacity_; });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
    // open_ counts the connections idle, lent and being opened. The place is taken under the lock,
    // so that threads together cannot exceed capacity_; connecting is slow and happens after the
    // lock is gone.
    ++open_;
  }
  try {
    return std::make_unique<PostgresConnection>(url_);
  } catch (const std::exception& error) {
    {
      std::lock_guard lock(mutex_);
      // Gives the place back; otherwise each failed connect would shrink the pool until nobody
      // could get a connection.
      --open_;
    }
    released_.notify_one();
    throw StoreUnavailable(std::string("cannot connect to the database: ") + error.what());
  }
}

// Null stands for a connection that was dropped: its place becomes free and a later Acquire() may
// open a new one.
void PostgresStore::Release(std::unique_ptr<PostgresConnection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (connection)
      idle_.push_back(std::move(connection));
    else
      --open_;
  }
  released_.notify_one();
}

// Runs work(connection) on a pooled connection. A connection found broken is dropped and the
// work runs once more on a new one (it never committed: a commit whose outcome is unknown is
// reported as unavailable, not repeated).
template <typename Work>
auto PostgresStore::Run(Work&& work) {
  for (int attempt = 1;; ++attempt) {
    // Stands outside the try, so a failed connect goes straight to the caller and is not repeated
    // here.
    auto connection = Acquire();
    // The clauses run from special to general: the first three types derive from pqxx::failure,
    // which would catch them if it came first.
    try {
      // A void result cannot be kept in a variable while the connection is released, so that case
      // has its own branch.
      if constexpr (std::is_void_v<decltype(work(*connection))>) {
        work(*connection);
        Release(std::move(connection));
        return;
      } else {
        auto result = work(*connection);
        Release(std::move(connection));
        return result;
      }
    } catch (const pqxx::in_doubt_error& error) {
      Release(nullptr);
      throw StoreUnavailable(error.what());
    } catch (const pqxx::broken_connection& error) {
      Release(nullptr);
      // Below the limit the handler simply ends, and the loop goes on with the next attempt.
      if (attempt >= kAttempts) throw StoreUnavailable(error.what());
    } catch (const pqxx::sql_error& error) {
      // Worked out before the move below, which leaves connection empty.
      const bool broken = IsUnavailable(error.sqlstate()) || !connection->link.is_open();
      Release(broken ? nullptr : std::move(connection));
      // A deadlock (40P01) on attempt 1 or 2 runs again, usually on the same healthy connection;
      // on attempt 3 it ends as StoreFailure, while a lost connection ends as StoreUnavailable.
      if (IsRetryable(error.sqlstate()) && attempt < kAttempts) continue;
      if (broken) {
        if (attempt >= kAttempts) throw StoreUnavailable(error.what());
        continue;
      }
      throw StoreFailure(error.what());
    } catch (const pqxx::failure& error) {
      const bool broken = !connection->link.is_open();
      Release(broken ? nullptr : std::move(connection));
      if (broken) throw StoreUnavailable(error.what());
      throw StoreFailure(error.what());
    }
  }
}

void PostgresStore::Migrate() {
  // Two servers starting together may both create the same table; the loser's step fails
  // and, run again, finds it done.
  for (int attempt = 1;; ++attempt) {
    try {
      Run([](PostgresConnection& c) {
        pqxx::work work(c.link);
        work.exec(kVersionTable);
        // A new table has no rows, so MAX gives NULL and COALESCE turns it into 0, below the first
        // step.
        const int version =
            work.exec("SELECT COALESCE(MAX(version), 0) FROM schema_version")[0][0].as<int>();
        for (const Migration& step : Migrations()) {
          // Only the highest version is compared, so a new step needs a higher number than those
          // already applied, or it would be skipped.
          if (step.version <= version) continue;
          for (const char* sql : step.statements) work.exec(sql);
          work.exec_params("INSERT INTO schema_version (version, applied) VALUES ($1, $2)",
                           step.version, 0);
        }
        // PostgreSQL rolls back table changes too, so a step that fails halfway leaves neither
        // tables nor a version row.
        work.commit();
      });
      return;
    } catch (const StoreFailure&) {
      if (attempt >= 5) throw;
      // Waits 100, 200, 300 and 400 ms, one second in all, before the fifth failure is passed on.
      std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
    }
  }
}

void PostgresStore::AddUser(const std::string& userId, const std::string& tokenHash,
                            std::int64_t now) {
  // An id or token hash that is already taken breaks a unique key and comes out as StoreFailure.
  Run([&](PostgresConnection& c) {
    pqxx::work work(c.link);
    work.exec_prepared(c.Prepared("user_add",
                                  "INSERT INTO users (user_id, token_hash, created) VALUES ($1, "
                                  "$2, $3)"),
                       userId, tokenHash, now);
    work.commit();
  });
}

std::optional<std::string> PostgresStore::UserOfToken(const std::string& tokenHash) {
  return Run([&](PostgresConnection& c) -> std::optional<std::string> {
    // A single read needs no transaction around it, which saves the trips for BEGIN and COMMIT.
    pqxx::nontransaction work(c.link);
    const pqxx::result rows = work.exec_prepared(
        c.Prepared("user_of_token", "SELECT user_id FROM users WHERE token_hash = $1"), tokenHash);
    if (rows.empty()) return std::nullopt;
    return rows[0][0].as<std::string>();
  });
}

BatchResult PostgresStore::AddEvents(const std::string& userId, const std::vector<Event>& events,
                                     std::int64_t now) {
  // Without events the statement would end after VALUES, which is not SQL.
  if (events.empty()) return {};
  // One statement per batch size: $1 the user, $2 the time received, five values an event.
  const std::size_t n = events.size();
  // Everything goes as text, and PostgreSQL converts it to the column types. It takes at most
  // 65535 parameters a statement, so a batch can hold 13106 events: 2 + 5 * 13106 = 65532.
  std::vector<std::string> values;
  values.reserve(2 + 5 * n);
  values.push_back(userId);
  values.push_back(std::to_string(now));
  for (const Event& event : events) {
    values.push_back(event.id);
    values.push_back(event.name);
    values.push_back(Number(event.time));
    // Whole days from seconds: 172801.5 gives day 2.
    values.push_back(std::to_string(static_cast<std::int64_t>(event.time / 86400)));
    values.push_back(event.session);
  }
  return Run([&](PostgresConnection& c) {
    // The SQL depends on the number of events, so the number is part of the name.
    const std::string name = "events_add_" + std::to_string(n);
    if (!c.prepared.contains(name)) {
      std::string sql =
          "INSERT INTO events (user_id, received, event_id, name, sent_at, day, session_id) "
          "VALUES ";
      for (std::size_t i = 0; i < n; ++i) {
        // The first event takes $3 to $7, the second $8 to $12, in the order the values were
        // pushed above; the two must change together.
        const std::size_t p = 3 + 5 * i;
        sql += (i ? ", ($1, $2, $" : "($1, $2, $") + std::to_string(p) + ", $" +
               std::to_string(p + 1) + ", $" + std::to_string(p + 2) + ", $" +
               std::to_string(p + 3) + ", $" + std::to_string(p + 4) + ")";
      }
      // An event sent again is skipped, also when the same id comes twice in one batch.
      sql += " ON CONFLICT (user_id, event_id) DO NOTHING";
      c.Prepared(name, sql);
    }
    pqxx::work work(c.link);
    const pqxx::result result =
        work.exec_prepared(name, pqxx::prepare::make_dynamic_params(values));
    work.commit();
    // Only inserted rows are counted: of 10 events with 3 known already, 7 are stored and 3
    // reported as the rest.
    const int stored = static_cast<int>(result.affected_rows());
    return BatchResult{stored, static_cast<int>(n) - stored};
  });
}

ConfigValues PostgresStore::Config() {
  return Run([&](PostgresConnection& c) {
    pqxx::nontransaction work(c.link);
    ConfigValues values;
    // Parsing is told not to throw, so a stored text that is not JSON gives a discarded value and
    // the other names are still read.
    for (const auto& row : work.exec_prepared(
             c.Prepared("config_read", "SELECT name, value FROM config ORDER BY name")))
      values[row[0].as<std::string>()] =
          nlohmann::json::parse(row[1].as<std::string>(), nullptr, false);
    return values;
  });
}

void PostgresStore::SetConfig(const ConfigValues& values) {
  Run([&](PostgresConnection& c) {
    pqxx::work work(c.link);
    // The new set replaces the old one, so a name missing from values is gone afterwards. Both
    // steps share a transaction, and readers never see the empty table between them.
    work.exec("DELETE FROM config");
    // dump() writes JSON, so a string is stored with its quotes, as Config() needs to parse it
    // back.
    for (const auto& [name, value] : values)
      work.exec_prepared(
          c.Prepared("config_add", "INSERT INTO config (name, value) VALUES ($1, $2)"), name,
          value.dump());
    work.commit();
  });
}

int PostgresStore::PutScore(const std::string& userId, const std::string& level, int moves,
                            std::int64_t now) {
  return Run([&](PostgresConnection& c) {
    pqxx::work work(c.link);
    // A first win inserts; a later one locks the row, so that two wins at once of the same
    // player keep the counts right.
    const pqxx::result inserted = work.exec_prepared(
        c.Prepared("score_insert",
                   "INSERT INTO scores (level, user_id, last_moves, best_moves, updated) VALUES "
                   "($1, $2, $3, $3, $4) ON CONFLICT (level, user_id) DO NOTHING"),
        level, userId, moves, now);
    int best = moves;
    if (inserted.affected_rows() == 1) {
      AddToCount(work, c, level, moves, 1);
    } else {
      // The insert met a conflict, so there is a row to read. The lock lasts until the commit, and
      // a second win waits here and then sees the first one's best.
      const int old =
          work.exec_prepared(c.Prepared("score_lock",
                                        "SELECT best_moves FROM scores WHERE level = $1 AND "
                                        "user_id = $2 FOR UPDATE"),
                             level, userId)[0][0]
              .as<int>();
      best = std::min(old, moves);
      work.exec_prepared(c.Prepared("score_update",
                                    "UPDATE scores SET last_moves = $3, best_moves = $4, updated "
                                    "= $5 WHERE level = $1 AND user_id = $2"),
                         level, userId, moves, best, now);
      // With a best of 12, a win in 9 moves the player from the count of 12 to that of 9; a win in
      // 15 changes only last_moves and updated.
      if (best != old) {
        AddToCount(work, c, level, old, -1);
        AddToCount(work, c, level, best, 1);
      }
    }
    work.commit();
    return best;
  });
}

Leaderboard PostgresStore::ReadLeaderboard(const std::string& level, const std::string& userId) {
  return Run([&](PostgresConnection& c) {
    pqxx::read_transaction work(c.link);
    Leaderboard board;
    for (const auto& row :
         work.exec_prepared(c.Prepared("board_counts",
                                       "SELECT moves, players FROM score_counts WHERE level = $1 "
                                       "AND players > 0 ORDER BY moves"),
                            level))
      board.counts.push_back({row[0].as<int>(), row[1].as<std::int64_t>()});
    const pqxx::result mine = work.exec_prepared(
        c.Prepared("board_mine", "SELECT best_moves FROM scores WHERE level = $1 AND user_id = $2"),
        level, userId);
    // A player without a win on this level has no row, and myBest is left untouched.
    if (!mine.empty()) board.myBest = mine[0][0].as<int>();
    return board;
  });
}

bool PostgresStore::AddFeedback(const std::string& userId, const Feedback& feedback,
                                std::int64_t now) {
  return Run([&](PostgresConnection& c) {
    pqxx::work work(c.link);
    const pqxx::result result = work.exec_prepared(
        c.Prepared("feedback_add",
                   "INSERT INTO feedback (user_id, feedback_id, message, labels, sent_at, "
                   "received) VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (user_id, feedback_id) "
                   "DO NOTHING"),
        userId, feedback.id, feedback.message, feedback.labels, feedback.time, now);
    work.commit();
    // False means the player already sent this id; the message stored first is kept.
    return result.affected_rows() == 1;
  });
}

// Takes a pooled connection like any other call, so it also waits when all are lent, and throws
// when the database is away.
void PostgresStore::Ping() {
  Run([](PostgresConnection& c) {
    pqxx::nontransaction work(c.link);
    work.exec("SELECT 1");
  });
}

std::map<std::string, std::int64_t> PostgresStore::RowCounts() {
  return Run([](PostgresConnection& c) {
    pqxx::read_transaction work(c.link);
    std::map<std::string, std::int64_t> rows;
    // A table name cannot be a statement parameter, so it is joined into the SQL, from this fixed
    // list only.
    for (const char* table : {"users", "events", "scores", "feedback"})
      rows[table] =
          work.exec(std::string("SELECT COUNT(*) FROM ") + table)[0][0].as<std::int64_t>();
    return rows;
  });
}

ConsoleFigures PostgresStore::Figures() {
  return Run([](PostgresConnection& c) {
    pqxx::read_transaction work(c.link);
    ConsoleFigures figures;
    // The latest 60 days that have events, newest first; a day without events gives no row and so
    // no zero.
    for (const auto& row : work.exec(
             "SELECT day, COUNT(DISTINCT user_id), COUNT(DISTINCT session_id) FROM events GROUP "
             "BY day ORDER BY day DESC LIMIT 60"))
      figures.days.push_back(
          {row[0].as<std::int64_t>(), row[1].as<std::int64_t>(), row[2].as<std::int64_t>()});
    // One player sending the same event name three times adds 1 to playersPerEvent and 3 to
    // eventsPerName.
    for (const auto& row :
         work.exec("SELECT name, COUNT(DISTINCT user_id), COUNT(*) FROM events GROUP BY name")) {
      figures.playersPerEvent[row[0].as<std::string>()] = row[1].as<std::int64_t>();
      figures.eventsPerName[row[0].as<std::string>()] = row[2].as<std::int64_t>();
    }
    // The order by moves carries over into each level's list, as rows are appended as they come.
    for (const auto& row : work.exec("SELECT level, moves, players FROM score_counts WHERE "
                                     "players > 0 ORDER BY level, moves"))
      figures.moves[row[0].as<std::string>()].push_back(
          {row[1].as<int>(), row[2].as<std::int64_t>()});
    // Messages received at the same time are ordered by when they were sent, and only the newest
    // 200 are read.
    for (const auto& row : work.exec("SELECT feedback_id, message, labels, sent_at FROM feedback "
                                     "ORDER BY received DESC, sent_at DESC LIMIT 200"))
      figures.feedback.push_back({row[0].as<std::string>(), row[1].as<std::string>(),
                                  row[2].as<std::string>(), row[3].as<double>()});
    return figures;
  });
}

}  // namespace server
