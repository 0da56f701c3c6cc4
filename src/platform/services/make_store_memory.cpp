/*
 * Chooses the memory store; link this or the SQLite definition, not both.
 */
#include "platform/services/memory_store.h"

namespace services {

std::unique_ptr<BackendStore> MakeBackendStore() {
  return std::make_unique<MemoryStore>();
}

}  // namespace services
