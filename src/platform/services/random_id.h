#pragma once

#include <cstddef>
#include <string>

namespace services {

// Letters and digits, at random (seeded from the system's source): session ids, the embedded user
// id and the ids the server dedupes by.
std::string RandomId(std::size_t length);

}  // namespace services
