#pragma once

#include <memory>

#include "server/options.h"
#include "server/store.h"

namespace server {

// PostgreSQL when the options name a database, else the SQLite file in the data folder.
std::unique_ptr<Store> MakeStore(const Options& options);

}  // namespace server
