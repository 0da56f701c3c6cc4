/*
 * Wraps one SQLite connection and its prepared statements, turning result codes into the engine's
 * statuses. A database must be opened before statements are made on it, and must outlive them, as
 * they keep a reference to it. A statement is bound, stepped and read row by row, then reset for
 * another round. Failures in binding or stepping stick in the statement until Reset, so a chain of
 * calls can be checked once at its end.
 */
#include "platform/services/sqlite.h"

namespace services {

namespace {

engine::DependencyStatus StatusOf(int code) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5,
  // SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return engine::DependencyStatus::UnavailableInvalid;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return engine::DependencyStatus::UnavailableLocked;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return engine::DependencyStatus::UnavailablePermission;
    default:
      return engine::DependencyStatus::UnavailableOther;
  }
}

// Waits this long for another connection's lock before giving up.
constexpr int kBusyTimeoutMs = 250;

}  // namespace

engine::DependencyStatus SqliteDatabase::lastStatus() const {
  return StatusOf(lastCode_);
}

SqliteDatabase::~SqliteDatabase() {
  if (db_) sqlite3_close_v2(db_);
}

engine::DependencyStatus SqliteDatabase::Open(const std::filesystem::path& path, Mode mode) {
  const int flags =
      (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
      SQLITE_OPEN_NOMUTEX;
  const std::string name = path.empty() ? std::string(":memory:") : path.string();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  auto fail = [&](int code) {
    lastCode_ = code;
    // The message belongs to the connection, so it is copied before the close. A failed open can
    // still leave a handle that needs closing.
    lastError_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (db) sqlite3_close_v2(db);
    return StatusOf(code);
  };
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Reading the schema is the first access to the file: a file that is no database fails
  // here, before anything could be written to it.
  rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  // A read-only connection cannot switch the journal mode, and an in-memory database has no use
  // for a write-ahead log.
  if (mode == Mode::ReadWrite && !path.empty()) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const bool wal =
        rc == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "wal";
    sqlite3_finalize(stmt);
    // A row naming another mode carries no error code, so SQLITE_CANTOPEN stands in and gives
    // UnavailablePermission.
    if (!wal) return fail(rc == SQLITE_ROW ? SQLITE_CANTOPEN : rc);
    // Each commit is in the log at once; the log is synced at checkpoints.
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
  }
  // Set only after every check has passed, so a failed open does not leave its handle here.
  db_ = db;
  lastError_.clear();
  return engine::DependencyStatus::Available;
}

bool SqliteDatabase::Exec(const char* sql) {
  if (!db_) return false;
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastError_ = message ? message : sqlite3_errmsg(db_);
  lastCode_ = sqlite3_extended_errcode(db_);
  // SQLite allocated the message, so SQLite must free it, after the copy above; null is accepted.
  sqlite3_free(message);
  return false;
}

Statement::Statement(SqliteDatabase& db, const char* sql) : db_(db) {
  if (!db.db_ || sqlite3_prepare_v2(db.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    if (db.db_) db.lastError_ = sqlite3_errmsg(db.db_);
    stmt_ = nullptr;
    failed_ = true;
  }
}

Statement::~Statement() {
  if (stmt_) sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the statement
  // runs.
  if (stmt_ && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) != SQLITE_OK) {
    failed_ = true;
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

Statement& Statement::Bind(int index, double value) {
  if (stmt_ && sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

bool Statement::Step() {
  // A failed bind stops the statement here, so it does not run with a value left out.
  if (!stmt_ || failed_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    failed_ = true;
    db_.lastError_ = sqlite3_errmsg(db_.db_);
    db_.lastCode_ = rc;
  }
  return false;
}

bool Statement::Run() {
  // Rows are skipped; only the outcome counts.
  while (Step()) {
  }
  return !failed_;
}

void Statement::Reset() {
  // A statement that was never prepared stays failed.
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  // Bindings go back to NULL, so each parameter must be bound again for the next run.
  sqlite3_clear_bindings(stmt_);
  failed_ = false;
}

// Columns count from 0, unlike binds. A NULL column reads as 0.
std::int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(stmt_, column);
}

double Statement::Real(int column) const {
  return sqlite3_column_double(stmt_, column);
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(stmt_, column);
  // Taking the length from SQLite keeps zero bytes inside the text; a NULL column gives an empty
  // string.
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
              : std::string();
}

}  // namespace services
