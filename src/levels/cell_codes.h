#pragma once

#include <cstdint>
#include <string_view>

namespace levels {

// Cell codes of the three level grids. Code 0 is an empty cell in every grid.
struct Keys {
  // Map grid: floor cubes.
  struct Tile {
    static constexpr std::int32_t TYPE_1 = 1;
    static constexpr std::int32_t TYPE_2 = 2;
    static constexpr std::int32_t TYPE_3 = 3;
    static constexpr std::int32_t TYPE_4 = 4;
    static constexpr std::int32_t TYPE_9 = 9;
  };
  // Block grid: corner obstacles 1..4 (two closed sides), solid obstacle 9.
  struct Obstacle {
    static constexpr std::int32_t TYPE_1 = 1;
    static constexpr std::int32_t TYPE_2 = 2;
    static constexpr std::int32_t TYPE_3 = 3;
    static constexpr std::int32_t TYPE_4 = 4;
    static constexpr std::int32_t TYPE_9 = 9;
  };
  // Setup grid: characters C, H, N, O, S and, negated, the end cells where they belong.
  struct Player {
    static constexpr std::int32_t TYPE_A = 1;
    static constexpr std::int32_t TYPE_B = 2;
    static constexpr std::int32_t TYPE_C = 3;
    static constexpr std::int32_t TYPE_D = 4;
    static constexpr std::int32_t TYPE_E = 5;
    static constexpr std::int32_t TYPE_AA = -1;
    static constexpr std::int32_t TYPE_BB = -2;
    static constexpr std::int32_t TYPE_CC = -3;
    static constexpr std::int32_t TYPE_DD = -4;
    static constexpr std::int32_t TYPE_EE = -5;
  };
};

// Template names of the pieces a code makes; empty for a code that makes no piece.
std::string_view GetPieceType(std::int32_t code);
std::string_view GetObstacleType(std::int32_t code);
std::string_view GetPlayerType(std::int32_t code);

constexpr bool IsFloorCode(std::int32_t code) {
  return (code >= 1 && code <= 4) || code == 9;
}
constexpr bool IsObstacleCode(std::int32_t code) {
  return (code >= 1 && code <= 4) || code == 9;
}
constexpr bool IsCharacterCode(std::int32_t code) {
  return code >= 1 && code <= 5;
}
constexpr bool IsEndCellCode(std::int32_t code) {
  return code >= -5 && code <= -1;
}

}  // namespace levels
