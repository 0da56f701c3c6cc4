/*
 * Names the piece that a cell code makes, with one switch for each of the three grids, since the
 * same number stands for different pieces: 1 is "Cube1" in the map grid, "ObstacleL1" in the block
 * grid and "PlayerC" in the setup grid. The names are string literals, so the returned views stay
 * valid.
 */
#include "levels/cell_codes.h"

namespace levels {

std::string_view GetPieceType(std::int32_t code) {
  switch (code) {
    case Keys::Tile::TYPE_1:
      return "Cube1";
    case Keys::Tile::TYPE_2:
      return "Cube2";
    case Keys::Tile::TYPE_3:
      return "Cube3";
    case Keys::Tile::TYPE_4:
      return "Cube4";
    case Keys::Tile::TYPE_9:
      return "Cube9";
    default:
      return {};
  }
}

std::string_view GetObstacleType(std::int32_t code) {
  switch (code) {
    case Keys::Obstacle::TYPE_1:
      return "ObstacleL1";
    case Keys::Obstacle::TYPE_2:
      return "ObstacleL2";
    case Keys::Obstacle::TYPE_3:
      return "ObstacleL3";
    case Keys::Obstacle::TYPE_4:
      return "ObstacleL4";
    case Keys::Obstacle::TYPE_9:
      return "ObstacleSingle";
    default:
      return {};
  }
}

// The sign tells a character from an end cell: 3 gives "PlayerN" and -3 gives "EndN".
std::string_view GetPlayerType(std::int32_t code) {
  switch (code) {
    case Keys::Player::TYPE_A:
      return "PlayerC";
    case Keys::Player::TYPE_B:
      return "PlayerH";
    case Keys::Player::TYPE_C:
      return "PlayerN";
    case Keys::Player::TYPE_D:
      return "PlayerO";
    case Keys::Player::TYPE_E:
      return "PlayerS";
    case Keys::Player::TYPE_AA:
      return "EndC";
    case Keys::Player::TYPE_BB:
      return "EndH";
    case Keys::Player::TYPE_CC:
      return "EndN";
    case Keys::Player::TYPE_DD:
      return "EndO";
    case Keys::Player::TYPE_EE:
      return "EndS";
    default:
      return {};
  }
}

}  // namespace levels
