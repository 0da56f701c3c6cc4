// The language the game shows: from the system's locale, the player's choice in the
// settings kept in the preferences, and English for what a language lacks.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "board_scenario.h"
#include "engine/ui.h"
#include "play_script.h"
#include "replay/replay.h"

namespace slidelab::scenario {
namespace {

// Scene numbers for ReplayOptions::scene: the tests find the main menu's buttons under 1 and the
// level book's cards under 3.
constexpr int kMenu = 1;
constexpr int kBook = 3;
constexpr const char* kPlayLabel = "Canvas/SafeArea/UiView/BtnPlay/Label";
constexpr const char* kChemicalName =
    "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/TvChemicalName";

// Starts a replay and runs it far enough for its labels to be read. A null folder leaves the
// replay's own default for that directory. The folders are passed by path only, so each test
// declares them ahead of the replay and they are destroyed after it.
std::unique_ptr<replay::Replay> Start(int scene, const std::string& locale,
                                      const LevelFolder* data = nullptr,
                                      const LevelFolder* assets = nullptr) {
  replay::ReplayOptions options;
  options.scene = scene;
  options.locale = locale;
  if (data) options.dataDir = data->path();
  if (assets) options.assetsDir = assets->path();
  auto game = std::make_unique<replay::Replay>(options);
  // EXPECT rather than ASSERT: a fatal assertion needs a function returning void, and this one
  // returns the replay.
  EXPECT_EQ(game->startError(), "");
  PlayScript(*game, "frames 40");
  return game;
}

// For a path that leads nowhere the result names that path, so a failed comparison says which
// object was absent.
std::string Text(replay::Replay& game, const char* path) {
  engine::SceneObject* object = game.engine().FindByPath(path);
  return object ? object->GetComponent<engine::TextLabel>()->text
                : "(none at " + std::string(path) + ")";
}

// Counts entries, not occurrences: each comparison adds 0 or 1, so an entry that holds the text
// twice still counts once.
int LogCount(const replay::Replay& game, std::string_view text) {
  int n = 0;
  for (const auto& entry : game.log().entries()) n += entry.text.find(text) != std::string::npos;
  return n;
}

TEST(Language, TheSystemsLocaleUnlessThePlayerChoseOne) {
  struct Case {
    const char* locale;
    const char* stored;  // the preferences' "language", or none
    const char* play;
    int warnings;  // of a stored language the game does not have
  };
  // Both spellings of a German locale, with underscore or hyphen, give German, and French falls to
  // English. A stored language beats the locale in either direction; an unknown one is warned of
  // and the locale decides again.
  const Case cases[] = {
      {"", nullptr, "Play", 0},
      {"de_DE.UTF-8", nullptr, "Spielen", 0},
      {"de-AT", nullptr, "Spielen", 0},
      {"fr_FR.UTF-8", nullptr, "Play", 0},
      {"de_DE.UTF-8", "en", "Play", 0},
      {"en_US.UTF-8", "de", "Spielen", 0},
      {"de_DE.UTF-8", "klingon", "Spielen", 1},
  };
  for (const Case& c : cases) {
    LevelFolder data;
    if (c.stored) {
      // The stream is a temporary, closed at the end of this statement, so the preferences are on
      // disk before the replay starts.
      std::ofstream(data.path() / "prefs.json") << R"({"language": ")" << c.stored << R"("})";
    }
    auto game = Start(kMenu, c.locale, &data);
    EXPECT_EQ(Text(*game, kPlayLabel), c.play) << c.locale << " " << (c.stored ? c.stored : "-");
    EXPECT_EQ(LogCount(*game, "is none the game has"), c.warnings) << c.locale;
  }
}

TEST(Language, TheSettingsButtonShowsTheBookInTheNextLanguageAndKeepsIt) {
  LevelFolder data;
  {
    // The inner block ends this replay before the second one starts on the same data folder, which
    // makes it a true restart.
    auto game = Start(kBook, "", &data);
    EXPECT_EQ(Text(*game, kChemicalName), "Oxygen");
    PlayScript(*game,
               "click Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 40\n"
               "click PopupCanvas/PopupMain/PopupSetting/Panel/BtnLanguage\nframes 40");
    EXPECT_EQ(Text(*game, kChemicalName), "Sauerstoff");
    EXPECT_EQ(game->engine().prefs().GetString("language"), "de");
    PlayScript(*game, "click Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 40");
    EXPECT_EQ(Text(*game, "PopupCanvas/PopupMain/PopupSetting/Panel/BtnLanguage/Label"),
              "Sprache: Deutsch");
  }
  // The choice outlasts the process, whatever the system says.
  auto again = Start(kBook, "en_GB.UTF-8", &data);
  EXPECT_EQ(Text(*again, kChemicalName), "Sauerstoff");
  PlayScript(*again,
             "click Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 40\n"
             "click PopupCanvas/PopupMain/PopupSetting/Panel/BtnLanguage\nframes 40");
  EXPECT_EQ(Text(*again, kChemicalName), "Oxygen") << "English follows German";
}

TEST(Language, AKeyGermanLacksShowsInEnglishNamedInOneWarning) {
  LevelFolder assets;
  // The table holds a single phrase, so the subtitle has to come from English. The one warning
  // covers the table as a whole, and a phrase found in English does not count as missing.
  assets.Write("text/de", R"({"menu/play": "Spielen"})");
  auto game = Start(kMenu, "de", nullptr, &assets);
  EXPECT_EQ(Text(*game, kPlayLabel), "Spielen");
  EXPECT_EQ(Text(*game, "Canvas/SafeArea/Subtitle"), "Slide every element home");
  EXPECT_EQ(LogCount(*game, "text/de has no phrase for"), 1);
  EXPECT_EQ(LogCount(*game, "Missing text"), 0);
}

TEST(Language, ABrokenGermanTableIsReportedAndEnglishServes) {
  LevelFolder assets;
  assets.Write("text/de", R"({"menu/play": 5})");
  auto game = Start(kMenu, "de", nullptr, &assets);
  EXPECT_EQ(Text(*game, kPlayLabel), "Play");
  EXPECT_EQ(LogCount(*game, "text/de: phrase menu/play is not a text"), 1);
}

}  // namespace
}  // namespace slidelab::scenario
