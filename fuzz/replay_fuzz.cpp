// A whole replay: the game starts on a fuzzed preference file and plays a short fuzzed
// script. Input: a scene byte, a level byte, the preference file, a NUL, the script and,
// after a second NUL, if there is one, the level's Setup file in a designer's folder.
//
// The game must not crash or throw; afterwards the preference file still reads (or, when it
// did not, was kept aside unchanged), keeps every key it had, has not grown beyond what the
// game writes, and any progress the game wrote reads back. The dump is written as text.

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/json_text.h"
#include "fuzz_support.h"
#include "game/progress/saved_progress_format.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace {

namespace fs = std::filesystem;

// A short script: three seconds of game time in at most 64 lines. That is room for a
// level's solving swipes, its result window and a click on from there. Frames are most of
// what an input costs.
constexpr int kMaxScriptFrames = 180;
constexpr std::size_t kMaxScriptLines = 64;
// The stored progress of all forty levels with room to spare.
constexpr std::size_t kMaxGrowth = 4096;

int FramesOf(const replay::Command& command) {
  if (auto* c = std::get_if<replay::RunFrames>(&command)) return c->count;
  if (auto* c = std::get_if<replay::WaitSeconds>(&command)) {
    return static_cast<int>(c->seconds * replay::kFramesPerSecond) + 1;
  }
  if (std::get_if<replay::TapCell>(&command)) return 2;
  if (std::get_if<replay::SwipeCell>(&command)) return 3;
  return 1;
}

fuzz::ScratchDir scratch("replay");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return -1;
  const int sceneByte = data[0];
  const int levelByte = data[1];
  const auto [prefsText, rest] = fuzz::SplitAtNul(fuzz::AsText(data + 2, size - 2));
  const std::string_view scriptText = fuzz::SplitAtNul(rest).first;
  const bool hasSetup = rest.find('\0') != std::string_view::npos;
  const std::string_view setupText = fuzz::SplitAtNul(rest).second;

  const auto lines = replay::ParseScript(scriptText);
  if (!lines || lines->size() > kMaxScriptLines) return -1;
  int frames = 0;
  for (const replay::ScriptLine& line : *lines) frames += FramesOf(line.command);
  if (frames > kMaxScriptFrames) return -1;

  const fs::path& dir = scratch.Reset();
  const fs::path prefsFile = dir / "prefs.json";
  fuzz::WriteFile(prefsFile, prefsText);
  const auto before = engine::ParseJson(prefsText);
  const bool readable = before.ok() && before->is_object();

  replay::ReplayOptions options;
  options.dataDir = dir;
  // The services' database takes nothing from the input.
  options.servicesInMemory = true;
  // Mostly the board, the one scene with a game in it.
  options.scene = sceneByte % 8 < 6 ? sceneByte % 8 : 4;
  options.level = levels::kLevels[static_cast<std::size_t>(levelByte) % levels::kLevels.size()];
  if (hasSetup) {
    options.assetsDir = dir / "assets";
    const fs::path setup =
        levels::ResourceFile(*options.assetsDir, std::string(levels::RESOURCE_PATH_SETUP) +
                                                     levels::GetLevelFileName(*options.level));
    fs::create_directories(setup.parent_path());
    fuzz::WriteFile(setup, setupText);
  }
  std::string dumpText;
  {
    replay::Replay game(options);
    FUZZ_CHECK(game.startError().empty(), game.startError());
    (void)game.Run(*lines);
    dumpText = replay::Replay::FormatDump(game.Dump());
  }
  FUZZ_CHECK(!dumpText.empty(), "an empty dump");

  FUZZ_CHECK(!fs::exists(dir / "prefs.json.tmp"), "a temporary file was left");
  if (!readable) {
    fs::path aside = prefsFile;
    aside += ".corrupt";
    FUZZ_CHECK(fuzz::ReadFile(aside) == prefsText, "the unreadable file was not kept aside");
  }
  if (!fs::exists(prefsFile)) return 0;
  const std::string afterText = fuzz::ReadFile(prefsFile);
  if (afterText == prefsText) return 0;
  const auto after = engine::ParseJson(afterText);
  FUZZ_CHECK(after.ok() && after->is_object(), "the preference file no longer reads");
  // The store writes its values indented, so the bound is the original as it writes it.
  const std::size_t written = readable ? before->dump(2).size() : 0;
  FUZZ_CHECK(afterText.size() <= written + kMaxGrowth,
             "the preference file grew from " + std::to_string(written) + " to " +
                 std::to_string(afterText.size()) + " bytes");
  if (readable) {
    for (const auto& [key, value] : before->items()) {
      FUZZ_CHECK(after->contains(key), "the key " + key + " was lost");
    }
  }
  const auto progress = after->find("pref_game_save");
  const bool rewritten =
      progress != after->end() && (!readable || !before->contains("pref_game_save") ||
                                   (*before)["pref_game_save"] != *progress);
  if (rewritten) {
    FUZZ_CHECK(progress->is_string(), "progress stored as " + progress->dump());
    const auto records = slidelab::SavedProgressFormat::Parse(progress->get<std::string>());
    FUZZ_CHECK(records.ok(), "the progress written does not read: " + records.error());
  }
  return 0;
}
