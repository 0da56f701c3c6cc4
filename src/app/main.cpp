/*
 * Picks what the program does from its arguments and turns the outcome into the exit status. The
 * words stats and generate come first and read their own arguments; anything else goes through
 * ParseCommandLine, gets the asset folders and then runs headless, in the terminal, as a
 * screenshot or in the window. Headless and screenshot runs share one path: load the script, start
 * a Replay, run the script on it, then write the result. Standard output is flushed at the very
 * end, after the chosen command has returned.
 */
#include <chrono>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/asset_folders.h"
#include "app/command_line.h"
#include "app/generate_command.h"
#include "app/stats.h"
#include "app/terminal_play.h"
#ifdef SLIDELAB_HAVE_SDL
#include "app/sdl/screenshot.h"
#include "app/sdl/window_play.h"
#endif
#include "engine/file_text.h"
#include "engine/output_file.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace {

// Returns the status as well as printing, so that a failing step can end with one return
// statement.
int Usage(const std::string& problem) {
  std::cerr << "slidelab: " << problem << "\n" << app::kUsage;
  return 2;
}

// The script's lines, or the exit status of a script that cannot be read.
std::variant<std::vector<replay::ScriptLine>, int> LoadScript(const app::CommandLine& line) {
  std::string text;
  // Without --script the text stays empty and is parsed like any other.
  if (line.scriptFile) {
    auto read = engine::ReadFileText(*line.scriptFile, engine::kScriptFileLimit);
    if (!read) {
      return Usage("cannot read the script: " + engine::FileProblemText(*line.scriptFile, read));
    }
    text = std::move(read.text);
  }
  auto script = replay::ParseScript(text);
  // An unreadable file prints the usage text too, while a mistake inside the script prints only
  // its own message; the status is 2 for both.
  if (!script) {
    std::cerr << "slidelab: " << *line.scriptFile << ": " << script.error() << "\n";
    return 2;
  }
  // The move hands the vector of lines to the variant's first alternative without copying them.
  return std::move(*script);
}

// The game plays on without saving; the one who started it is told, not only the log.
void SayIfNotSaved(replay::Replay& game) {
  const std::string& declined = game.platform().preferencesDeclined();
  if (!declined.empty()) std::cerr << "slidelab: " << declined << "\n";
}

// A script that fails midway does not end the run: the dump is still written, so it shows how far
// the game came, and the status stays 2. A dump that cannot be written gives 1 whatever the script
// did.
int RunHeadless(const app::CommandLine& line) {
  auto script = LoadScript(line);
  // The variant holds an int only when loading failed, so after this line std::get<0> is sure to
  // find the lines.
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
    // A file name of "-" means standard output, and the error message below names it that way.
    const bool toStandardOutput = *line.dumpFile == "-";
    const engine::Status written = toStandardOutput ? engine::WriteStandardOutput(dump)
                                                    : engine::WriteOutputFile(*line.dumpFile, dump);
    if (!written) {
      std::cerr << "slidelab: cannot write the dump to "
                << (toStandardOutput ? "standard output" : *line.dumpFile) << ": "
                << written.error() << "\n";
      return 1;
    }
  }
  return status;
}

#ifdef SLIDELAB_HAVE_SDL
// Unlike a headless run, this one stops when the script fails and saves no picture.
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
  if (auto saved = app::SaveScreenshot(game, line.backendAssetsDir, *line.screenshotFile); !saved) {
    std::cerr << "slidelab: " << saved.error() << "\n";
    return 1;
  }
  return 0;
}
#endif

int Run(const std::vector<std::string>& args) {
  // Only the first argument can name a subcommand; "--json stats" goes to ParseCommandLine, which
  // refuses it. The name itself is left off before the rest is handed on.
  if (!args.empty() && args.front() == "stats") {
    return app::RunStats({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  if (!args.empty() && args.front() == "generate") {
    return app::RunGenerate({args.begin() + 1, args.end()}, std::cout, std::cerr);
  }
  auto line = app::ParseCommandLine(args);
  if (!line) return Usage(line.error());
  // The parser does not set these folders, so they are filled in here, before any mode is given
  // the options.
  const app::AssetFolders folders = app::OwnAssetFolders();
  line->options.gameAssetsDir = folders.game;
  line->backendAssetsDir = folders.backend;
  // Comes before the modes, so "--headless --help" prints the usage and plays nothing.
  if (line->help) {
    std::cout << app::kUsage;
    return 0;
  }
  // A headless run keeps the date in its options and never reads the clock here, so it can be
  // repeated with the same result.
  if (line->headless) return RunHeadless(*line);
  if (line->terminal) {
    // A player at the terminal lives on today's date.
    if (!line->dateGiven) {
      line->options.utcSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count();
    }
    return app::PlayInTerminal(line->options, std::cin, std::cout);
  }
#ifdef SLIDELAB_HAVE_SDL
  if (line->screenshotFile) return RunScreenshot(*line);
  return app::PlayInWindow(*line);
#else
  std::cerr << "slidelab: this build has no window (configured with SLIDELAB_BUILD_SDL=OFF);\n"
               "  play in the terminal with --terminal, or replay a script with --headless\n";
  return 1;
#endif
}

}  // namespace

// Leaves out the program's name and passes on the rest.
int main(int argc, char** argv) {
  const int status = Run({argv + 1, argv + argc});
  // What was printed must have reached its reader; a command whose output was lost fails.
  if (auto flushed = engine::FlushStandardOutput(); !flushed && status == 0) {
    // Reached only when the command itself succeeded; one that already failed keeps its own
    // status.
    std::cerr << "slidelab: cannot write to standard output: " << flushed.error() << "\n";
    return 1;
  }
  return status;
}
