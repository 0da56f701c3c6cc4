#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace levels {

// The forty levels in level order: chapter * 100 + number, 101 .. 805.
inline constexpr std::array<int, 40> kLevels = {101, 102, 103, 104, 105, 201, 202, 203, 204, 205,
                                                301, 302, 303, 304, 305, 401, 402, 403, 404, 405,
                                                501, 502, 503, 504, 505, 601, 602, 603, 604, 605,
                                                701, 702, 703, 704, 705, 801, 802, 803, 804, 805};

inline constexpr std::string_view RESOURCE_PATH_MAP = "Map";
inline constexpr std::string_view RESOURCE_PATH_BLOCK = "Block";
inline constexpr std::string_view RESOURCE_PATH_SETUP = "Setup";
inline constexpr std::string_view RESOURCE_PATH_DEFAULT_SCORE = "Default/Score";

// A level file holds at most 16 lines of 9 fields, the score file a line a level. Beyond
// this a file is not read at all; below it, one of too many lines is refused by its line.
inline constexpr std::size_t kLevelFileLimit = std::size_t{256} << 10;

bool IsLevel(int level);

// 1..8 for a level of the book, 0 for any other value.
int ChapterOf(int level);

// "1-1" .. "8-5".
std::string LevelName(int level);

// File names within the Map, Block and Setup folders ("/M1", "/B6b", "/203"). A value that is
// not a level gets "/M1" and "/B1" and an empty Setup name: the empty name is how a caller
// tells that the level is unknown (the game logs it).
std::string GetMapFileName(int level);
std::string GetBlockFileName(int level);
std::string GetLevelFileName(int level);

}  // namespace levels
