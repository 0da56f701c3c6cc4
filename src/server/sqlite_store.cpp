/*
 * Keeps the server's data in one SQLite file over a single connection. The public methods hold
 * mutex_ for their whole body while they prepare, bind and step statements on db_. Exec, Migrate
 * and AddToCount take no lock: mutex_ is not recursive, and they run under a caller's lock or in
 * the constructor. Writes that need several statements share a Transaction, which a throw before
 * Commit undoes. A statement that does not prepare throws StoreFailure, except in Ping, which
 * throws StoreUnavailable.
 */
#include "server/sqlite_store.h"

#include <algorithm>

#include "server/migrations.h"

namespace server {
namespace {

using services::Statement;

// Rolls back unless committed: a failed request leaves nothing behind.
class Transaction {
 public:
  explicit Transaction(services::SqliteDatabase& db) : db_(db) {
    // IMMEDIATE takes the write lock at the start, so what PutScore reads cannot be changed by
    // another connection before it writes. When this throws, the destructor does not run, so no
    // ROLLBACK is sent for a transaction that never began.
    if (!db_.Exec("BEGIN IMMEDIATE")) throw StoreFailure(db_.lastError());
  }
  ~Transaction() {
    if (!done_) db_.Exec("ROLLBACK");
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void Commit() {
    if (!db_.Exec("COMMIT")) throw StoreFailure(db_.lastError());
    // Set only after COMMIT succeeded; a failed one throws and the destructor still rolls back.
    done_ = true;
  }

 private:
  services::SqliteDatabase& db_;
  bool done_ = false;
};

// Gives the statement back so that binds can be chained onto the check.
Statement& Checked(services::SqliteDatabase& db, Statement& statement) {
  if (!statement.ok()) throw StoreFailure(db.lastError());
  return statement;
}

void RunChecked(services::SqliteDatabase& db, Statement& statement) {
  if (!statement.Run()) throw StoreFailure(db.lastError());
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) throw StoreFailure("cannot make " + dir.string() + ": " + error.message());
  if (db_.Open(dir / "slidelab-server.db", services::SqliteDatabase::Mode::ReadWrite) !=
          engine::DependencyStatus::Available ||
      db_.UseWriteAheadLog() != engine::DependencyStatus::Available)
    throw StoreFailure(db_.lastError());
  // With the write-ahead log, NORMAL does not sync on every commit: a power cut may lose the
  // latest ones but leaves the database consistent.
  Exec("PRAGMA synchronous = NORMAL");
  Migrate();
}

void SqliteStore::Exec(const char* sql) {
  if (!db_.Exec(sql)) throw StoreFailure(db_.lastError());
}

// Each step commits together with its version row. If step 3 fails, 1 and 2 stay applied and the
// next start resumes at 3.
void SqliteStore::Migrate() {
  Exec(kVersionTable);
  // MAX over an empty table is NULL, which COALESCE turns into 0, so on a new database every step
  // numbered above 0 runs.
  Statement current(db_, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
  Checked(db_, current);
  const std::int64_t version = current.Step() ? current.Int(0) : 0;
  current.Reset();
  for (const Migration& step : Migrations()) {
    // Compared with the version read at the start: a step added later with a number at or below
    // the highest recorded one would be skipped on that database.
    if (step.version <= version) continue;
    Transaction transaction(db_);
    for (const char* sql : step.statements) Exec(sql);
    Statement record(db_, "INSERT INTO schema_version (version, applied) VALUES (?, ?)");
    Checked(db_, record).Bind(1, std::int64_t{step.version}).Bind(2, std::int64_t{0});
    RunChecked(db_, record);
    transaction.Commit();
  }
}

void SqliteStore::AddUser(const std::string& userId, const std::string& tokenHash,
                          std::int64_t now) {
  std::lock_guard lock(mutex_);
  // A single statement is its own transaction in SQLite, so none is opened here.
  Statement insert(db_, "INSERT INTO users (user_id, token_hash, created) VALUES (?, ?, ?)");
  Checked(db_, insert).Bind(1, userId).Bind(2, tokenHash).Bind(3, now);
  RunChecked(db_, insert);
}

std::optional<std::string> SqliteStore::UserOfToken(const std::string& tokenHash) {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT user_id FROM users WHERE token_hash = ?");
  Checked(db_, select).Bind(1, tokenHash);
  if (select.Step()) return select.Text(0);
  // Step gives false both for no row and for an error; without this check a database error would
  // look like an unknown token.
  if (select.failed()) throw StoreFailure(db_.lastError());
  return std::nullopt;
}

// One prepared insert serves the whole batch inside one transaction, so a failure at any event
// stores none of them.
BatchResult SqliteStore::AddEvents(const std::string& userId, const std::vector<Event>& events,
                                   std::int64_t now) {
  std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Statement insert(db_,
                   "INSERT INTO events (user_id, event_id, name, sent_at, day, session_id, "
                   "received) VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (user_id, event_id) DO "
                   "NOTHING");
  Checked(db_, insert);
  BatchResult result;
  for (const Event& event : events) {
    insert.Bind(1, userId).Bind(2, event.id).Bind(3, event.name).Bind(4, event.time);
    // The day is the whole number of 86400-second days: a time of 172805.5 falls on day 2.
    insert.Bind(5, static_cast<std::int64_t>(event.time / 86400)).Bind(6, event.session);
    insert.Bind(7, now);
    RunChecked(db_, insert);
    // Counts the rows of the insert just run, 0 when the conflict clause skipped it, so it must be
    // read before the next write. Ids a, b, a in one new batch give stored 2, duplicates 1.
    if (sqlite3_changes(db_.handle()) == 1)
      ++result.stored;
    else
      ++result.duplicates;
    insert.Reset();
  }
  transaction.Commit();
  return result;
}

ConfigValues SqliteStore::Config() {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT name, value FROM config ORDER BY name");
  Checked(db_, select);
  ConfigValues values;
  // With exceptions off, text that does not parse gives a discarded value instead of a throw.
  while (select.Step())
    values[select.Text(0)] = nlohmann::json::parse(select.Text(1), nullptr, false);
  if (select.failed()) throw StoreFailure(db_.lastError());
  return values;
}

// Names absent from the new values disappear, and an empty map clears the table. The delete and
// the inserts share a transaction, so a failure brings the old configuration back.
void SqliteStore::SetConfig(const ConfigValues& values) {
  std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Exec("DELETE FROM config");
  Statement insert(db_, "INSERT INTO config (name, value) VALUES (?, ?)");
  Checked(db_, insert);
  for (const auto& [name, value] : values) {
    insert.Bind(1, name).Bind(2, value.dump());
    RunChecked(db_, insert);
    insert.Reset();
  }
  transaction.Commit();
}

// The number may be negative, to take a player away. A row that falls to 0 stays in the table,
// which is why the readers ask for players > 0.
void SqliteStore::AddToCount(const std::string& level, int moves, std::int64_t players) {
  Statement upsert(db_,
                   "INSERT INTO score_counts (level, moves, players) VALUES (?, ?, ?) ON CONFLICT "
                   "(level, moves) DO UPDATE SET players = score_counts.players + "
                   "excluded.players");
  Checked(db_, upsert).Bind(1, level).Bind(2, std::int64_t{moves}).Bind(3, players);
  RunChecked(db_, upsert);
}

// Keeps score_counts in step with scores, one count per player and level. A first win in 12 adds
// one at 12; a later 9 moves that player from 12 to 9; an 11 after that changes only last_moves
// and updated, and 9 is returned.
int SqliteStore::PutScore(const std::string& userId, const std::string& level, int moves,
                          std::int64_t now) {
  std::lock_guard lock(mutex_);
  Transaction transaction(db_);
  Statement select(db_, "SELECT best_moves FROM scores WHERE level = ? AND user_id = ?");
  Checked(db_, select).Bind(1, level).Bind(2, userId);
  const bool known = select.Step();
  // Must come before known is used: an error taken for a first win would count the player a second
  // time.
  if (select.failed()) throw StoreFailure(db_.lastError());
  const int old = known ? static_cast<int>(select.Int(0)) : 0;
  select.Reset();
  const int best = known ? std::min(old, moves) : moves;
  Statement upsert(db_,
                   "INSERT INTO scores (level, user_id, last_moves, best_moves, updated) VALUES "
                   "(?, ?, ?, ?, ?) ON CONFLICT (level, user_id) DO UPDATE SET last_moves = "
                   "excluded.last_moves, best_moves = excluded.best_moves, updated = "
                   "excluded.updated");
  Checked(db_, upsert).Bind(1, level).Bind(2, userId).Bind(3, std::int64_t{moves});
  upsert.Bind(4, std::int64_t{best}).Bind(5, now);
  RunChecked(db_, upsert);
  // An unchanged best leaves the counts alone.
  if (!known || best != old) {
    if (known) AddToCount(level, old, -1);
    AddToCount(level, best, 1);
  }
  transaction.Commit();
  return best;
}

// Both reads happen under one lock, so no PutScore of this store falls between the counts and the
// user's best.
Leaderboard SqliteStore::ReadLeaderboard(const std::string& level, const std::string& userId) {
  std::lock_guard lock(mutex_);
  Leaderboard board;
  Statement counts(db_,
                   "SELECT moves, players FROM score_counts WHERE level = ? AND players > 0 "
                   "ORDER BY moves");
  Checked(db_, counts).Bind(1, level);
  while (counts.Step()) board.counts.push_back({static_cast<int>(counts.Int(0)), counts.Int(1)});
  if (counts.failed()) throw StoreFailure(db_.lastError());
  Statement mine(db_, "SELECT best_moves FROM scores WHERE level = ? AND user_id = ?");
  Checked(db_, mine).Bind(1, level).Bind(2, userId);
  if (mine.Step()) board.myBest = static_cast<int>(mine.Int(0));
  if (mine.failed()) throw StoreFailure(db_.lastError());
  return board;
}

bool SqliteStore::AddFeedback(const std::string& userId, const Feedback& feedback,
                              std::int64_t now) {
  std::lock_guard lock(mutex_);
  Statement insert(db_,
                   "INSERT INTO feedback (user_id, feedback_id, message, labels, sent_at, "
                   "received) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (user_id, feedback_id) DO "
                   "NOTHING");
  Checked(db_, insert).Bind(1, userId).Bind(2, feedback.id).Bind(3, feedback.message);
  insert.Bind(4, feedback.labels).Bind(5, feedback.time).Bind(6, now);
  RunChecked(db_, insert);
  // 0 changes means the conflict clause met an id this user had already sent.
  return sqlite3_changes(db_.handle()) == 1;
}

void SqliteStore::Ping() {
  std::lock_guard lock(mutex_);
  Statement select(db_, "SELECT 1");
  if (!select.ok() || !select.Step()) throw StoreUnavailable(db_.lastError());
}

std::map<std::string, std::int64_t> SqliteStore::RowCounts() {
  std::lock_guard lock(mutex_);
  std::map<std::string, std::int64_t> rows;
  for (const char* table : {"users", "events", "scores", "feedback"}) {
    // A table name cannot be a bound parameter, so it is joined into the text; it comes only from
    // the fixed list above.
    Statement count(db_, (std::string("SELECT COUNT(*) FROM ") + table).c_str());
    Checked(db_, count);
    rows[table] = count.Step() ? count.Int(0) : 0;
  }
  return rows;
}

ConsoleFigures SqliteStore::Figures() {
  std::lock_guard lock(mutex_);
  ConsoleFigures figures;
  // The limit counts days that have events, so quiet days take no place among the 60.
  Statement days(db_,
                 "SELECT day, COUNT(DISTINCT user_id), COUNT(DISTINCT session_id) FROM events "
                 "GROUP BY day ORDER BY day DESC LIMIT 60");
  Checked(db_, days);
  while (days.Step()) figures.days.push_back({days.Int(0), days.Int(1), days.Int(2)});
  // One query fills both maps: a user who sent the same event five times adds 1 to the players and
  // 5 to the events.
  Statement names(db_, "SELECT name, COUNT(DISTINCT user_id), COUNT(*) FROM events GROUP BY name");
  Checked(db_, names);
  while (names.Step()) {
    figures.playersPerEvent[names.Text(0)] = names.Int(1);
    figures.eventsPerName[names.Text(0)] = names.Int(2);
  }
  // Ordering by moves within a level leaves each vector ascending, as it is filled by appending.
  Statement moves(db_,
                  "SELECT level, moves, players FROM score_counts WHERE players > 0 ORDER BY "
                  "level, moves");
  Checked(db_, moves);
  while (moves.Step())
    figures.moves[moves.Text(0)].push_back({static_cast<int>(moves.Int(1)), moves.Int(2)});
  Statement feedback(db_,
                     "SELECT feedback_id, message, labels, sent_at FROM feedback ORDER BY "
                     "received DESC, sent_at DESC LIMIT 200");
  Checked(db_, feedback);
  while (feedback.Step())
    figures.feedback.push_back(
        {feedback.Text(0), feedback.Text(1), feedback.Text(2), feedback.Real(3)});
  return figures;
}

}  // namespace server
