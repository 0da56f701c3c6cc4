#include "platform/services/sqlite_store.h"

namespace services {

namespace {

constexpr const char* kAddEvent = "INSERT INTO events(name, time, session) VALUES(?1, ?2, ?3)";
constexpr const char* kAddIdentity = "INSERT INTO identity(key, value) VALUES(?1, ?2)";
constexpr const char* kSetValue =
    "INSERT INTO realtime(path, value) VALUES(?1, ?2)"
    " ON CONFLICT(path) DO UPDATE SET value = excluded.value";
constexpr const char* kAddFeedback =
    "INSERT INTO feedback(message, labels, time) VALUES(?1, ?2, ?3)";
constexpr const char* kUserIdKey = "anonymous_user_id";

// Every row a statement gives, or why it could not be read.
template <class Row, class ReadRow>
engine::Result<std::vector<Row>> ReadAll(SqliteDatabase& db, Statement& s, ReadRow readRow) {
  std::vector<Row> out;
  while (s.Step()) out.push_back(readRow(s));
  if (s.failed()) return engine::Error{db.lastError()};
  return out;
}

}  // namespace

engine::DependencyStatus SqliteStore::Open(const std::filesystem::path& path) {
  auto status = db_.Open(path, SqliteDatabase::Mode::ReadWrite);
  if (status != engine::DependencyStatus::Available) return status;
  // One transaction that takes the write lock: the tables are made and each is written
  // once, and those rows taken back, so that a file the game could read but not write (a
  // lock held by another program, tables of another program or an older game, a full disk)
  // is found now rather than losing the session's writes. Nothing of it stays on failure.
  if (!db_.Exec("BEGIN IMMEDIATE")) return db_.lastStatus();
  if (!CreateTables() || !db_.Exec("SAVEPOINT probe") || !ProbeWrites() ||
      !db_.Exec("ROLLBACK TO probe") || !db_.Exec("RELEASE probe") || !db_.Exec("COMMIT")) {
    const int code = db_.lastCode();
    const std::string why = db_.lastError();
    Rollback();
    const int kind = code & 0xff;
    // The game's statements do not fit the tables there (another program's, or an older
    // game's): the file is not the store it should be.
    if (kind == SQLITE_ERROR || kind == SQLITE_CONSTRAINT || kind == SQLITE_MISMATCH) {
      return db_.Failed(SQLITE_NOTADB, "the tables there are not this game's (" + why + ")");
    }
    return db_.Failed(code, why);
  }
  return db_.UseWriteAheadLog();
}

engine::DependencyStatus SqliteStore::OpenReadOnly(const std::filesystem::path& path) {
  return db_.Open(path, SqliteDatabase::Mode::ReadOnly);
}

void SqliteStore::Rollback() {
  // Fails harmlessly when SQLite has ended the transaction itself (as it may on a full disk).
  db_.Exec("ROLLBACK");
}

bool SqliteStore::CreateTables() {
  // IF NOT EXISTS lets this run at every Open: tables from an earlier run keep their rows.
  return db_.Exec(
      "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
      " time REAL NOT NULL, session TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS identity(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS realtime(path TEXT PRIMARY KEY, value INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS feedback(id INTEGER PRIMARY KEY, message TEXT NOT NULL,"
      " labels TEXT NOT NULL, time REAL NOT NULL);");
}

bool SqliteStore::ProbeWrites() {
  Statement identity(db_, kAddIdentity);
  return AddEvent("probe", 0, "probe") && SetValue("probe", 0) && AddFeedback("probe", "[]", 0) &&
         identity.Bind(1, "probe").Bind(2, "probe").Run();
}

bool SqliteStore::AddEvent(const std::string& name, double time, const std::string& session) {
  Statement s(db_, kAddEvent);
  return s.Bind(1, name).Bind(2, time).Bind(3, session).Run();
}

std::optional<std::string> SqliteStore::UserId() {
  Statement s(db_, "SELECT value FROM identity WHERE key = ?1");
  s.Bind(1, kUserIdKey);
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

bool SqliteStore::SetUserId(const std::string& id) {
  Statement s(db_, kAddIdentity);
  return s.Bind(1, kUserIdKey).Bind(2, id).Run();
}

bool SqliteStore::SetValue(const std::string& path, std::int64_t value) {
  Statement s(db_, kSetValue);
  return s.Bind(1, path).Bind(2, value).Run();
}

bool SqliteStore::AddFeedback(const std::string& message, const std::string& labelsJson,
                              double time) {
  Statement s(db_, kAddFeedback);
  return s.Bind(1, message).Bind(2, labelsJson).Bind(3, time).Run();
}

engine::Result<std::vector<SqliteStore::EventCount>> SqliteStore::EventCounts() {
  Statement s(db_, "SELECT name, count(*) FROM events GROUP BY name ORDER BY min(id)");
  return ReadAll<EventCount>(db_, s, [](Statement& r) { return EventCount{r.Text(0), r.Int(1)}; });
}

engine::Result<std::vector<std::string>> SqliteStore::EventNames() {
  Statement s(db_, "SELECT name FROM events ORDER BY id");
  return ReadAll<std::string>(db_, s, [](Statement& r) { return r.Text(0); });
}

engine::Result<std::vector<SqliteStore::Value>> SqliteStore::Values(const std::string& prefix) {
  // Not LIKE, so that '%' or '_' in a name match only themselves.
  Statement s(db_,
              "SELECT path, value FROM realtime WHERE substr(path, 1, length(?1)) = ?1"
              " ORDER BY path");
  s.Bind(1, prefix);
  return ReadAll<Value>(db_, s, [](Statement& r) { return Value{r.Text(0), r.Int(1)}; });
}

engine::Result<std::vector<SqliteStore::Feedback>> SqliteStore::FeedbackMessages() {
  Statement s(db_, "SELECT message, labels, time FROM feedback ORDER BY id");
  return ReadAll<Feedback>(db_, s, [](Statement& r) {
    return Feedback{r.Text(0), r.Text(1), r.Real(2)};
  });
}

}  // namespace services
