/*
 * Chooses the SQLite store; link this or the memory definition, not both.
 */
#include "platform/services/sqlite_store.h"

namespace services {

std::unique_ptr<BackendStore> MakeBackendStore() {
  return std::make_unique<SqliteStore>();
}

}  // namespace services
