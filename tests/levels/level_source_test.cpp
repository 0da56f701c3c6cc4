/*
 * Checks how a level is loaded from its Map, Block and Setup files through a reader, and how
 * failures are reported. Fixture files cover a good level and several faulty or absent ones. The
 * last test builds its own folder of entries that are no ordinary level files, and checks the
 * reader first alone and then through LoadLevel.
 */
#include "levels/level_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "levels/level_files.h"
#include "levels/solver.h"

namespace levels {
namespace {

// tests/data/levels holds chapter 1's files for levels 101 (good) and 102 (a bad field).
ResourceReader Fixtures() {
  return DirectoryReader(SLIDELAB_TEST_DATA_DIR "/levels");
}

TEST(LevelSourceTest, LoadsTheThreeGridsOfALevel) {
  const auto data = LoadLevel(101, Fixtures());
  ASSERT_TRUE(data) << data.error().resource << ": " << data.error().reason;
  // The first line of a file is the top row, y = 15. The setup's second line, "0 0 -4", therefore
  // puts -4 at (2,14).
  EXPECT_EQ(data->map.at(2, 14), 1);
  EXPECT_EQ(data->block.at(2, 15), 9);
  EXPECT_EQ(data->setup.at(0, 15), 4);
  EXPECT_EQ(data->setup.at(2, 14), -4);
  EXPECT_EQ(data->setup_text, "4 0 0\n0 0 -4\n");

  // O at (0,15): down to (0,14), right to the end cell at (2,14).
  const auto board = LoadBoard(101, Fixtures());
  ASSERT_TRUE(board);
  EXPECT_EQ(Solve(*board).length(), 2);
}

TEST(LevelSourceTest, NamesTheFileAndLineAtFault) {
  struct Case {
    int level;
    const char* resource;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {102, "Setup/102", 3, "field 2 is not a whole number: \"x\""},
      {103, "Setup/103", 0, "cannot be read"},
      {201, "Map/M2", 0, "cannot be read"},
      {106, "", 0, "level 106 does not exist"},
  };
  for (const Case& c : cases) {
    const auto data = LoadLevel(c.level, Fixtures());
    ASSERT_FALSE(data) << c.level;
    EXPECT_EQ(data.error().resource, c.resource) << c.level;
    EXPECT_EQ(data.error().line, c.line) << c.level;
    EXPECT_EQ(data.error().reason, c.reason) << c.level;
  }
}

// The level tools read a designer's folder: a Map file linked to /dev/zero grew the checker
// to gigabytes, a pipe blocked it for ever.
TEST(LevelSourceTest, AFileThatIsNoFileIsRefusedWithItsReason) {
  namespace fs = std::filesystem;
  const fs::path dir =
      fs::temp_directory_path() / ("slidelab-levels-" + std::to_string(::getpid()));
  // The process id keeps parallel runs apart. A leftover folder under a reused id must go first,
  // since making a link or pipe fails where one already exists.
  fs::remove_all(dir);
  fs::create_directories(dir / "Map");
  fs::create_directories(dir / "Block");
  struct Case {
    const char* resource;
    void (*make)(const fs::path&);
    const char* reason;
  };
  const Case cases[] = {
      {"Map/M1", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       "is a device, not a regular file"},
      {"Block/B1", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "is a named pipe, not a regular file"},
      {"Map/M2",
       [](const fs::path& p) {
         // resize_file needs an existing file, so an empty one is made first. One byte over the
         // limit is the smallest size to be refused.
         std::ofstream{p};
         fs::resize_file(p, kLevelFileLimit + 1);
       },
       "is larger than 256 KB"},
  };
  const ResourceReader read = DirectoryReader(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    c.make(ResourceFile(dir, c.resource));
    const auto text = read(c.resource);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error(), c.reason);
  }
  // The link at Map/M1 is still there, so the reader's reason must come through LoadLevel
  // unchanged, now with the resource's name.
  const auto data = LoadLevel(101, read);
  ASSERT_FALSE(data);
  EXPECT_EQ(data.error().resource, "Map/M1");
  EXPECT_EQ(data.error().reason, "is a device, not a regular file");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace levels
