#pragma once

#include <span>

namespace server {

// One step of the schema. The SQL is the same for SQLite, PostgreSQL and the engines that
// speak PostgreSQL: no serial columns (every key is made by the client or the server),
// upserts with ON CONFLICT.
struct Migration {
  int version;
  std::span<const char* const> statements;
};

// The table that records which steps ran.
inline constexpr const char* kVersionTable =
    "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, applied BIGINT NOT "
    "NULL)";

std::span<const Migration> Migrations();

}  // namespace server
