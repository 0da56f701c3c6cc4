#include "platform/services/sqlite.h"

#include <cctype>
#include <cstdio>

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

// Waits this long for another connection's lock (such as a second game starting on the
// same folder) before giving up.
constexpr int kBusyTimeoutMs = 3000;

// The "file:" address of a path, for the options only an address can carry.
std::string FileUri(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  std::string out = "file:";
  for (const unsigned char c : (ec ? path : whole).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Opens and reads the schema, the first access to the file: a file that is no database
// fails here, before anything could be written to it.
int OpenAndRead(const std::string& name, int flags, sqlite3** db) {
  int rc = sqlite3_open_v2(name.c_str(), db, flags, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(*db, 1);
    sqlite3_busy_timeout(*db, kBusyTimeoutMs);
    rc = sqlite3_exec(*db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
  }
  return rc;
}

std::string MessageOf(sqlite3* db, int code) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

}  // namespace

engine::DependencyStatus SqliteDatabase::lastStatus() const {
  return StatusOf(lastCode_);
}

SqliteDatabase::~SqliteDatabase() {
  if (db_) sqlite3_close_v2(db_);
}

engine::DependencyStatus SqliteDatabase::Failed(int code, std::string message) {
  lastCode_ = code;
  lastError_ = std::move(message);
  return StatusOf(code);
}

engine::DependencyStatus SqliteDatabase::Open(const std::filesystem::path& path, Mode mode) {
  inMemory_ = path.empty();
  const int flags =
      (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
      SQLITE_OPEN_NOMUTEX;
  const std::string name = inMemory_ ? std::string(":memory:") : path.string();
  sqlite3* db = nullptr;
  int rc = OpenAndRead(name, flags, &db);
  const int kind = rc & 0xff;
  if (mode == Mode::ReadOnly && !inMemory_ &&
      (kind == SQLITE_CANTOPEN || kind == SQLITE_READONLY)) {
    // A write-ahead-log database on read-only media: its shared index cannot be made there.
    // Read as a file that nothing changes while it is open.
    sqlite3_close_v2(db);
    db = nullptr;
    rc = OpenAndRead(FileUri(path) + "?immutable=1", flags | SQLITE_OPEN_URI, &db);
  }
  if (rc != SQLITE_OK) {
    std::string message = MessageOf(db, rc);
    sqlite3_close_v2(db);
    return Failed(rc, std::move(message));
  }
  // SQLite opens a file it may not write read-only without a word.
  if (mode == Mode::ReadWrite && sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close_v2(db);
    return Failed(SQLITE_READONLY, "the file can be read but not written");
  }
  db_ = db;
  lastError_.clear();
  lastCode_ = SQLITE_OK;
  return engine::DependencyStatus::Available;
}

engine::DependencyStatus SqliteDatabase::UseWriteAheadLog() {
  if (inMemory_) return engine::DependencyStatus::Available;
  // The switch needs the file to itself and SQLite asks no busy handler for that: while
  // another game starting on the same folder reads it, the switch is tried again, as long as
  // any other lock is waited for.
  int rc = SQLITE_BUSY;
  bool wal = false;
  for (int waited = 0; (rc & 0xff) == SQLITE_BUSY && waited <= kBusyTimeoutMs; waited += 10) {
    if (waited > 0) sqlite3_sleep(10);
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    wal = rc == SQLITE_ROW &&
          std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "wal";
    sqlite3_finalize(stmt);
  }
  if (!wal) {
    return Failed(rc == SQLITE_ROW ? SQLITE_CANTOPEN : rc,
                  rc == SQLITE_ROW ? "write-ahead logging cannot be used" : sqlite3_errmsg(db_));
  }
  // Each commit is in the log at once; the log is synced at checkpoints.
  if (!Exec("PRAGMA synchronous=NORMAL")) return lastStatus();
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
    if (db.db_) {
      db.lastError_ = sqlite3_errmsg(db.db_);
      db.lastCode_ = sqlite3_extended_errcode(db.db_);
    }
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
