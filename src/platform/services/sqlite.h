#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/result.h"
#include "engine/services.h"

namespace services {

// One SQLite connection. Every statement is prepared and its values bound: no outside text
// becomes part of the SQL.
class SqliteDatabase {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens (read-write: creates) the file, or an in-memory database for an empty path, and
  // checks that it is a database by reading its schema. Read-write refuses a file that can
  // only be read; read-only reads a write-ahead-log database on media where its index
  // cannot be made (as an unchanging file). Nothing is ever deleted or truncated: a file
  // that is no database stays as it is.
  engine::DependencyStatus Open(const std::filesystem::path& path, Mode mode);
  // Switches a read-write file to write-ahead logging; in memory there is nothing to do.
  engine::DependencyStatus UseWriteAheadLog();
  bool isOpen() const { return db_ != nullptr; }
  // Why the last open or statement failed, and that failure as a status.
  const std::string& lastError() const { return lastError_; }
  engine::DependencyStatus lastStatus() const;
  int lastCode() const { return lastCode_; }
  // Records a failure that the caller found, as lastError and lastStatus give it.
  engine::DependencyStatus Failed(int code, std::string message);

  // Runs SQL without parameters (schema, transactions).
  bool Exec(const char* sql);

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  bool inMemory_ = false;
  std::string lastError_;
  int lastCode_ = SQLITE_OK;
  friend class Statement;
};

// A prepared statement; binds start at 1.
class Statement {
 public:
  Statement(SqliteDatabase& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, double value);
  // True while there is a row; false when done or failed (see failed()).
  bool Step();
  // Runs to the end; false on failure.
  bool Run();
  void Reset();
  bool failed() const { return failed_; }

  std::int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  SqliteDatabase& db_;
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

}  // namespace services
