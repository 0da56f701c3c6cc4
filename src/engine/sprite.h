/*
 * Plain sprite data: pixel size and scale, where 200 pixels at 100 per unit span 2 units.
 */
#pragma once

#include <string>

namespace engine {

struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 100;
};

}  // namespace engine
