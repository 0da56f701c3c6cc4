#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/stats.h"
#include "app/terminal_play.h"
#include "replay/replay.h"
#include "replay/script.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "slidelab: " << problem << "\n" << app::kUsage;
  return 2;
}

int RunHeadless(const app::CommandLine& line) {
  std::string text;
  if (line.scriptFile) {
    std::ifstream in(*line.scriptFile, std::ios::binary);
    if (!in) return Usage("cannot read the script " + *line.scriptFile);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
  }
  auto script = replay::ParseScript(text);
  if (!script) {
    std::cerr << "slidelab: " << *line.scriptFile << ": " << script.error() << "\n";
    return 2;
  }
  replay::Replay game(line.options);
  if (!game.startError().empty()) return Usage(game.startError());
  int status = 0;
  if (auto run = game.Run(*script); !run) {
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
  return app::PlayInTerminal(line->options, std::cin, std::cout);
}
