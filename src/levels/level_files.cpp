/*
 * Turns a level number into its display name and file names by splitting its digits: 203 gives
 * "2-3", "/M2", "/B2" and "/203".
 */
#include "levels/level_files.h"

#include <algorithm>

namespace levels {

bool IsLevel(int level) {
  return std::find(kLevels.begin(), kLevels.end(), level) != kLevels.end();
}

int ChapterOf(int level) {
  return IsLevel(level) ? level / 100 : 0;
}

std::string LevelName(int level) {
  return std::to_string(level / 100) + "-" + std::to_string(level % 100);
}

std::string GetMapFileName(int level) {
  const int chapter = ChapterOf(level);
  return "/M" + std::to_string(chapter == 0 ? 1 : chapter);
}

std::string GetBlockFileName(int level) {
  // These two levels do not share the block file of chapter 6; 603 still gives "/B6".
  if (level == 604 || level == 605) return "/B6b";
  const int chapter = ChapterOf(level);
  return "/B" + std::to_string(chapter == 0 ? 1 : chapter);
}

std::string GetLevelFileName(int level) {
  return IsLevel(level) ? "/" + std::to_string(level) : std::string();
}

}  // namespace levels
