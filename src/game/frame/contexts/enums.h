#pragma once

#include <cstdint>
#include <string>

namespace slidelab {

// The forty puzzle levels: chapter * 100 + index. Ascending value is the level order.
enum class GameLevel : std::int32_t {
  // LEVEL_3_4 is 304: dividing by 100 gives chapter 3, the remainder gives index 4. Adding 1 does
  // not always reach the next level, since LEVEL_1_5 is 105 and the next one is 201.
  LEVEL_1_1 = 101,
  LEVEL_1_2,
  LEVEL_1_3,
  LEVEL_1_4,
  LEVEL_1_5,
  LEVEL_2_1 = 201,
  LEVEL_2_2,
  LEVEL_2_3,
  LEVEL_2_4,
  LEVEL_2_5,
  LEVEL_3_1 = 301,
  LEVEL_3_2,
  LEVEL_3_3,
  LEVEL_3_4,
  LEVEL_3_5,
  LEVEL_4_1 = 401,
  LEVEL_4_2,
  LEVEL_4_3,
  LEVEL_4_4,
  LEVEL_4_5,
  LEVEL_5_1 = 501,
  LEVEL_5_2,
  LEVEL_5_3,
  LEVEL_5_4,
  LEVEL_5_5,
  LEVEL_6_1 = 601,
  LEVEL_6_2,
  LEVEL_6_3,
  LEVEL_6_4,
  LEVEL_6_5,
  LEVEL_7_1 = 701,
  LEVEL_7_2,
  LEVEL_7_3,
  LEVEL_7_4,
  LEVEL_7_5,
  LEVEL_8_1 = 801,
  LEVEL_8_2,
  LEVEL_8_3,
  LEVEL_8_4,
  LEVEL_8_5,
};

enum class ChemicalType : std::int32_t {
  // Counts up without gaps to C2H6O at 20; an entry inserted midway would renumber those after it.
  O2 = 1,
  H2,
  CO,
  N2,
  H2O,
  CO2,
  N2O,
  H2S,
  O4,
  NH3,
  HNCO,
  SO3,
  H4O,
  CH4,
  HNO3,
  H2SO4,
  C2H6,
  S4N4,
  H3NO4,
  C2H6O,
};

enum class ElementType : std::int32_t { C = 0, H = 1, N = 2, O = 3, S = 4 };

// Experiment numbers; no game logic reads them.
enum class GameExperimentBook : std::int32_t {
  EXP_1 = 1,
  EXP_2,
  EXP_3,
  EXP_4,
  EXP_5,
  EXP_6,
  EXP_7,
  EXP_8,
  EXP_9,
  EXP_10,
  EXP_11,
  EXP_12,
  EXP_13,
  EXP_14,
  EXP_15,
  EXP_16,
  EXP_17,
  EXP_18,
  EXP_19,
  EXP_20,
};

// The Level of a board that plays a made level (Generated) rather than one of the book's.
inline constexpr GameLevel kMadeLevel = static_cast<GameLevel>(0);

enum class SceneType : std::int32_t { MENU = 1, LAB = 2, LEVEL = 3, GAME = 4, SPLASH = 5 };

enum class InputAction : std::int32_t { DOWN = 0, MOVE = 1, UP = 2 };

// A scoped enum does not convert to an integer implicitly; LEVEL_2_3 gives 203.
inline std::int32_t ToInt(GameLevel level) {
  return static_cast<std::int32_t>(level);
}

}  // namespace slidelab
