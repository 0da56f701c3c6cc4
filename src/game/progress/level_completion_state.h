#pragma once

#include <cstdint>

namespace slidelab {

// How far a level is solved; derived from its completion record, never stored.
enum class LevelCompletionState : std::int32_t { NEW = 0, COMPLETE = 1, BEST = 2 };

}  // namespace slidelab
