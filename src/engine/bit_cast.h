#pragma once

#include <bit>

namespace engine {

// std::bit_cast where the library has it; libc++ 13 (Emscripten's) does not.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine
