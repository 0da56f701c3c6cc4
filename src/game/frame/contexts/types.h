#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math.h"

namespace slidelab {

// A board cell or a pixel size: x the column (0 at the left), y the row (0 at the bottom).
struct CellPair {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(CellPair, CellPair) = default;
};

struct CellPairHash {
  std::size_t operator()(CellPair c) const {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(c.x)) * 0x9E3779B1u ^
           static_cast<std::size_t>(static_cast<std::uint32_t>(c.y));
  }
};

using Float2 = engine::Vec2;
using Float3 = engine::Vec3;

}  // namespace slidelab
