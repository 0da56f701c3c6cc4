/*
 * Keeps events, a user id, integer values by path and feedback in four SQLite tables, through the
 * one connection db_. Open has to succeed first; it also creates the tables, which OpenReadOnly
 * does not. Each writing method binds its values by number and reports success as a bool, while
 * the reading ones step through the rows and collect their columns.
 */
#include "platform/services/sqlite_store.h"

namespace services {

engine::DependencyStatus SqliteStore::Open(const std::filesystem::path& path) {
  const auto status = db_.Open(path, SqliteDatabase::Mode::ReadWrite);
  if (status != engine::DependencyStatus::Available) return status;
  // The file opened but the tables could not be made; status still reads Available here, so the
  // database's last status is returned instead.
  if (!CreateTables()) return db_.lastStatus();
  return status;
}

engine::DependencyStatus SqliteStore::OpenReadOnly(const std::filesystem::path& path) {
  return db_.Open(path, SqliteDatabase::Mode::ReadOnly);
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

bool SqliteStore::AddEvent(const std::string& name, double time, const std::string& session) {
  Statement s(db_, "INSERT INTO events(name, time, session) VALUES(?1, ?2, ?3)");
  return s.Bind(1, name).Bind(2, time).Bind(3, session).Run();
}

std::optional<std::string> SqliteStore::UserId() {
  Statement s(db_, "SELECT value FROM identity WHERE key = 'anonymous_user_id'");
  if (s.Step()) return s.Text(0);
  return std::nullopt;
}

bool SqliteStore::SetUserId(const std::string& id) {
  // A plain insert: key is the primary key, so a second id is rejected and the first one stays.
  Statement s(db_, "INSERT INTO identity(key, value) VALUES('anonymous_user_id', ?1)");
  return s.Bind(1, id).Run();
}

bool SqliteStore::SetValue(const std::string& path, std::int64_t value) {
  // One row per path: writing 3 and then 5 to the same path leaves a single row holding 5.
  Statement s(db_,
              "INSERT INTO realtime(path, value) VALUES(?1, ?2)"
              " ON CONFLICT(path) DO UPDATE SET value = excluded.value");
  return s.Bind(1, path).Bind(2, value).Run();
}

bool SqliteStore::AddFeedback(const std::string& message, const std::string& labelsJson,
                              double time) {
  Statement s(db_, "INSERT INTO feedback(message, labels, time) VALUES(?1, ?2, ?3)");
  return s.Bind(1, message).Bind(2, labelsJson).Bind(3, time).Run();
}

std::vector<SqliteStore::EventCount> SqliteStore::EventCounts() {
  std::vector<EventCount> out;
  // min(id) puts the names in order of first appearance: events b, a, b give b with 2, then a with
  // 1.
  Statement s(db_, "SELECT name, count(*) FROM events GROUP BY name ORDER BY min(id)");
  while (s.Step()) out.push_back({s.Text(0), s.Int(1)});
  return out;
}

std::vector<std::string> SqliteStore::EventNames() {
  std::vector<std::string> out;
  Statement s(db_, "SELECT name FROM events ORDER BY id");
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

std::vector<SqliteStore::Value> SqliteStore::Values(const std::string& prefix) {
  std::vector<Value> out;
  // Not LIKE, so that '%' or '_' in a name match only themselves.
  Statement s(db_,
              "SELECT path, value FROM realtime WHERE substr(path, 1, length(?1)) = ?1"
              " ORDER BY path");
  // One bind fills both places of ?1. The prefix a_ matches a_1 but not ab1, and an empty prefix
  // matches every path.
  s.Bind(1, prefix);
  while (s.Step()) out.push_back({s.Text(0), s.Int(1)});
  return out;
}

std::vector<SqliteStore::Feedback> SqliteStore::FeedbackMessages() {
  std::vector<Feedback> out;
  Statement s(db_, "SELECT message, labels, time FROM feedback ORDER BY id");
  while (s.Step()) out.push_back({s.Text(0), s.Text(1), s.Real(2)});
  return out;
}

}  // namespace services
