#pragma once

#include <cstddef>
#include <string>

namespace services {

// Letters and digits from the system's random source: session ids, the embedded user id
// and the ids the server dedupes by.
std::string RandomId(std::size_t length);

}  // namespace services
