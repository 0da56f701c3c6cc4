// Kills the game with SIGKILL at random moments while it wins level after level and saves its
// progress, and checks after every kill, before the game starts again on the same data
// folder, that the preference file reads and holds every level whose save had finished.
//
// The player is a child process that plays the shipped levels with the solver's solutions,
// continuing from each level-complete window to the next level, and reports each level on a
// pipe once the frame that saved it has returned. When all forty are saved the folder is
// emptied and a new round begins.
//
// Usage: slidelab_kill_test [--kills N] [--seed S]   (defaults: 1000 kills, seed 1)
// Prints the kills, the saves reported, the kills that fell inside a write, and the lost
// levels and unreadable files (both must be 0; the exit status is 1 otherwise).

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json_text.h"
#include "game/progress/saved_progress_format.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "levels/solver.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "tool_options.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kResultContinue = "PopupCanvas/PopupMain/PopupResult/Panel/BtnContinue";
constexpr const char* kAdClose = "HouseAd/BtnClose";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The swipes of each shipped level's optimal solution.
std::map<int, std::string> SolutionScripts() {
  const levels::ResourceReader read = levels::DirectoryReader(SLIDELAB_ASSETS_DIR);
  std::map<int, std::string> scripts;
  for (const int level : levels::kLevels) {
    const auto board = levels::LoadBoard(level, read);
    if (!board) {
      std::fprintf(stderr, "level %d does not load: %s\n", level, board.error().reason.c_str());
      std::exit(2);
    }
    std::string script;
    for (const levels::Move& move : levels::Solve(*board).moves) {
      script += "swipe " + std::to_string(move.from.x) + " " + std::to_string(move.from.y) + " " +
                std::string(levels::DirectionName(move.direction)) + "\n";
    }
    scripts[level] = script;
  }
  return scripts;
}

void Run(replay::Replay& game, const std::string& script) {
  const auto lines = replay::ParseScript(script);
  if (!lines) std::_Exit(3);
  if (!game.Run(*lines)) std::_Exit(3);
}

// The child: plays from `level` on, forever, reporting each saved level on `report`.
[[noreturn]] void Play(const fs::path& data, int level, const std::map<int, std::string>& scripts,
                       int report) {
  replay::ReplayOptions options;
  options.dataDir = data;
  options.scene = 4;
  options.level = level;
  replay::Replay game(options);
  Run(game, "frames 2");
  while (true) {
    Run(game, scripts.at(level) + "frames 1");
    const std::string line = std::to_string(level) + "\n";
    if (::write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      std::_Exit(4);
    }
    Run(game, std::string("click ") + kResultContinue + "\nwait 0.5");
    // The ad the next level may open takes every touch until it is closed.
    if (game.engine().FindByPath(kAdClose))
      Run(game, std::string("click ") + kAdClose + "\nframes 1");
    level = slidelab::ToInt(game.contexts().game.level().value);
  }
}

struct Check {
  bool readable = false;
  std::set<int> levels;
};

// What a restarted game would find: the file must be a JSON object whose progress, if any,
// is in the stored form.
Check Inspect(const fs::path& data) {
  Check check;
  const fs::path file = data / "prefs.json";
  if (!fs::exists(file)) {
    check.readable = true;
    return check;
  }
  const auto json = engine::ParseJson(ReadFile(file));
  if (!json || !json->is_object()) return check;
  const auto progress = json->find("pref_game_save");
  if (progress == json->end()) {
    check.readable = true;
    return check;
  }
  if (!progress->is_string()) return check;
  const auto records = slidelab::SavedProgressFormat::Parse(progress->get<std::string>());
  if (!records) return check;
  for (const auto& r : *records) check.levels.insert(slidelab::ToInt(r.level));
  check.readable = true;
  return check;
}

}  // namespace

int main(int argc, char** argv) {
  long long killsGiven = 1000, seedGiven = 1;
  if (auto status = tooltest::ReadOptions(
          argc, argv, "slidelab_kill_test", "usage: slidelab_kill_test [--kills N] [--seed S]\n",
          {{"--kills", 0, 1'000'000, &killsGiven}, {"--seed", 0, 0xFFFFFFFF, &seedGiven}})) {
    return *status;
  }
  const int kills = static_cast<int>(killsGiven);
  const auto seed = static_cast<unsigned>(seedGiven);
  const std::map<int, std::string> scripts = SolutionScripts();
  const fs::path data = fs::temp_directory_path() / ("slidelab-kill-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(seed));
  fs::remove_all(data);
  fs::create_directories(data);

  std::mt19937 random(seed);
  // Up to about two levels of play: the kills fall on start-up, play and saving alike.
  std::uniform_int_distribution<int> delayMs(0, 600);
  std::uniform_int_distribution<std::size_t> firstLevel(0, levels::kLevels.size() - 1);
  std::set<int> saved;  // reported by a player, so on disk before the kill
  int reports = 0, lost = 0, unreadable = 0, midWrite = 0, rounds = 1;

  for (int k = 0; k < kills; ++k) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    const int start = levels::kLevels[firstLevel(random)];
    const pid_t child = ::fork();
    if (child < 0) return 2;
    if (child == 0) {
      ::close(pipeFds[0]);
      Play(data, start, scripts, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFSIGNALED(status)) {
      std::fprintf(stderr, "kill %d: the player ended by itself (status %d)\n", k + 1, status);
      return 1;
    }
    std::string reported;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
      reported.append(buffer, n);
    ::close(pipeFds[0]);
    std::istringstream lines(reported);
    for (int level; lines >> level;) {
      saved.insert(level);
      ++reports;
    }

    // A kill inside a write leaves its temporary file; cleared, so that the next counts anew.
    bool insideWrite = false;
    for (const auto& entry : fs::directory_iterator(data)) {
      if (entry.path().filename().string().starts_with("prefs.json.tmp")) {
        insideWrite = true;
        fs::remove(entry.path());
      }
    }
    if (insideWrite) ++midWrite;
    const Check check = Inspect(data);
    if (!check.readable) {
      ++unreadable;
      std::fprintf(stderr, "kill %d: the preference file does not read:\n%s\n", k + 1,
                   ReadFile(data / "prefs.json").c_str());
    }
    for (const int level : saved) {
      if (!check.levels.count(level)) {
        ++lost;
        std::fprintf(stderr, "kill %d: level %d was saved and is gone\n", k + 1, level);
      }
    }
    if (!check.readable || check.levels.size() == levels::kLevels.size()) {
      // A new round on an empty folder.
      fs::remove_all(data);
      fs::create_directories(data);
      saved.clear();
      ++rounds;
    }
  }
  fs::remove_all(data);
  std::printf(
      "kills: %d, rounds: %d, saves reported: %d, kills inside a write: %d, lost levels: %d, "
      "unreadable files: %d\n",
      kills, rounds, reports, midWrite, lost, unreadable);
  return lost == 0 && unreadable == 0 ? 0 : 1;
}
