#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/stats.h"
#include "app/terminal_play.h"
#ifdef SLIDELAB_HAVE_SDL
#include "app/sdl/screenshot.h"
#include "app/sdl/window_play.h"
#endif
#include "engine/file_text.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "slidelab: " << problem << "\n" << app::kUsage;
  return 2;
}

// The script's lines, or the exit status of a script that cannot be read.
std::variant<std::vector<replay::ScriptLine>, int> LoadScript(const app::CommandLine& line) {
  std::string text;
  if (line.scriptFile) {
    auto read = engine::ReadFileText(*line.scriptFile);
    if (!read) return Usage("cannot read the script " + *line.scriptFile);
    text = std::move(*read);
  }
  auto script = replay::ParseScript(text);
  if (!script) {
    std::cerr << "slidelab: " << *line.scriptFile << ": " << script.error() << "\n";
    return 2;
  }
  return std::move(*script);
}

// The game plays on without saving; the one who started it is told, not only the log.
void SayIfNotSaved(replay::Replay& game) {
  const std::string& declined = game.platform().preferencesDeclined();
  if (!declined.empty()) std::cerr << "slidelab: " << declined << "\n";
}

int RunHeadless(const app::CommandLine& line) {
  auto script = LoadScript(line);
  if (auto* status = std::get_if<int>(&script)) return *status;
  replay::Replay game(line.options);
  if (!game.startError().empty()) return Usage(game.startError());
  SayIfNotSaved(game);
  int status = 0;
  if (auto run = game.Run(std::get<0>(script)); !run) {
    std::cerr << "slidelab: " << *line.scriptFile << ": " << run.error() << "\n";
    status = 2;
  }
  if (line.dumpFile) {
    const std::string dump = replay::Replay::FormatDump(game.Dump());
    if (*line.dumpFile == "-") {
      std::cout << dump;
    } else {
      std::ofstream out(*line.dumpFile, std::ios::binary | std::ios::trunc);
      out << dump;
      if (!out) {
        std::cerr << "slidelab: cannot write the dump to " << *line.dumpFile << "\n";
        return 1;
      }
    }
  }
  return status;
}

#ifdef SLIDELAB_HAVE_SDL
int RunScreenshot(const app::CommandLine& line) {
  auto script = LoadScript(line);
  if (auto* status = std::get_if<int>(&script)) return *status;
  replay::Replay game(line.options);
  if (!game.startError().empty()) return Usage(game.startError());
  SayIfNotSaved(game);
  if (auto run = game.Run(std::get<0>(script)); !run) {
    std::cerr << "slidelab: " << *line.scriptFile << ": " << run.error() << "\n";
    return 2;
  }
  // A script that runs no frame still gets a picture of the scene's first.
  if (game.platform().framesPresented() == 0) game.runner().RunFrames(1);
  if (auto saved = app::SaveScreenshot(game, *line.screenshotFile); !saved) {
    std::cerr << "slidelab: " << saved.error() << "\n";
    return 1;
  }
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "stats") {
    return app::RunStats({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  auto line = app::ParseCommandLine(args);
  if (!line) return Usage(line.error());
  if (line->help) {
    std::cout << app::kUsage;
    return 0;
  }
  if (line->headless) return RunHeadless(*line);
  if (line->terminal) return app::PlayInTerminal(line->options, std::cin, std::cout);
#ifdef SLIDELAB_HAVE_SDL
  if (line->screenshotFile) return RunScreenshot(*line);
  return app::PlayInWindow(*line);
#else
  std::cerr << "slidelab: this build has no window (configured with SLIDELAB_BUILD_SDL=OFF);\n"
               "  play in the terminal with --terminal, or replay a script with --headless\n";
  return 1;
#endif
}
