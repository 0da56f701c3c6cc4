// Every sound and song the game names is a file among its assets, and no file is left over.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/frame/config_constants.h"
#include "game/presentation/bgm_change_system.h"

namespace {

namespace fs = std::filesystem;
using slidelab::BgmChangeSystem;
using slidelab::ConfigConstants;

TEST(AudioFiles, EveryNamedSoundAndSongIsShippedAndNothingElse) {
  // The names carry no extension, and the set merges constants that share a name.
  const std::set<std::string> named = {
      ConfigConstants::SFX_BUTTON_CLICK,
      ConfigConstants::SFX_BUTTON_CLICK_START_GAME,
      ConfigConstants::SFX_PLAYER_SLIDING,
      ConfigConstants::SFX_GAME_RESULT_SUCCESS,
      ConfigConstants::SFX_GAME_RESULT_RETRY,
      ConfigConstants::SFX_BOOK_SWIPE,
      BgmChangeSystem::MENU_SONG,
      BgmChangeSystem::GAME_SONG,
  };
  const fs::path audio = fs::path(SLIDELAB_ASSETS_DIR) / "audio";
  // Either format will do, and EXPECT lets one run report all the missing names.
  for (const std::string& name : named) {
    EXPECT_TRUE(fs::is_regular_file(audio / (name + ".ogg")) ||
                fs::is_regular_file(audio / (name + ".wav")))
        << name;
  }
  // The opposite direction: stem() drops the extension, so "x.ogg" and "x.wav" both count as "x".
  // The iterator does not descend into subfolders, but a subfolder's own name is checked like a
  // file's.
  for (const auto& entry : fs::directory_iterator(audio)) {
    EXPECT_TRUE(named.count(entry.path().stem().string())) << entry.path().filename();
  }
}

}  // namespace
