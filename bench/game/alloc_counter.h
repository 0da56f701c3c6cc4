#pragma once

#include <cstddef>
#include <cstdint>

// Counts heap allocations of the whole process, so a benchmark can report how many a
// measured step makes.
namespace bench_alloc {
std::uint64_t Count();
}
