/*
 * Chooses the store by whether a database address is given; the connection count matters to
 * PostgreSQL only.
 */
#include "server/make_store.h"

#include "server/postgres_store.h"
#include "server/sqlite_store.h"

namespace server {

std::unique_ptr<Store> MakeStore(const Options& options) {
  if (!options.database.empty())
    return std::make_unique<PostgresStore>(options.database, options.databaseConnections);
  return std::make_unique<SqliteStore>(options.data);
}

}  // namespace server
