#pragma once

#include <string>
#include <string_view>

#include "levels/generator.h"

namespace levels {

// A request for a level as one text, for a worker off the frame's thread: "VISIT SEED_HIGH
// SEED_LOW MIN MAX MOLECULE", the seed in two 32-bit halves (a JS number holds no 64-bit one).
std::string LevelRequestText(int visit, const GeneratorRequest& request);

// Makes the levels asked for by LevelRequestText: the answer is the level's text
// (FormatGeneratedLevel), or "error: " and why there is none. Each visit has a history of its
// own, begun empty, as the game's own maker of levels keeps one: the same requests in the same
// order give the same levels.
class LevelWorkshop {
 public:
  std::string Answer(std::string_view request);

 private:
  int visit_ = 0;
  LevelHistory made_;
};

}  // namespace levels
