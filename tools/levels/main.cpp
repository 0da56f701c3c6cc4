// slidelab-levels: the level designer's tool. See Usage() for the commands.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "engine/output_file.h"
#include "levels/level_files.h"
#include "levels/molecules.h"

namespace {

// Run enforces by hand what this text promises, so a change to a command, an option or a range has
// to be made in both.
constexpr std::string_view kUsage =
    "usage: slidelab-levels [--assets DIR] COMMAND\n"
    "commands:\n"
    "  check [DIR]             verify every level of the book, or with DIR every generated\n"
    "                          level in it; exits 1 on any fault\n"
    "  solve LEVEL             print an optimal solution of LEVEL (101 .. 805)\n"
    "  show LEVEL              draw the board of LEVEL\n"
    "  generate LEVEL MIN MAX [--seed N] [--tries N] [--max-states N]\n"
    "                          propose a Setup grid on LEVEL's Map and Block files, with the\n"
    "                          molecule of its chapter, whose optimal solution takes MIN to MAX\n"
    "                          moves and whose search stays within N states\n"
    "  generate MOLECULE MIN MAX [--seed N] [--count N] [--out DIR]\n"
    "                          make whole levels for MOLECULE (O2 H2 CO N2 H2O CO2 N2O NH3)\n"
    "                          whose optimal solution takes MIN to MAX moves, from seeds N,\n"
    "                          N + 1, ...; into DIR as MOLECULE-SEED.txt, else printed\n"
    "DIR is the folder holding Map/, Block/, Setup/ and Default/ (the game's assets by "
    "default).\n";

// Status 2 sets a wrong command line apart from a command that ran and failed, which returns 1.
int UsageError(std::string_view message) {
  std::cerr << "slidelab-levels: " << message << "\n" << kUsage;
  return 2;
}

// Accepts the text only if from_chars consumes all of it: "12" passes, while "", "12x", " 12",
// "+12" and a value too large for T give nullopt. A minus sign is refused as well when T is
// unsigned.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Nullopt covers both text that is no number and a number that IsLevel refuses.
std::optional<int> ParseLevel(std::string_view text) {
  const auto level = ParseNumber<int>(text);
  if (!level || !levels::IsLevel(*level)) return std::nullopt;
  return level;
}

// Works in two passes. The loop sorts the arguments into options and positional words, so options
// may stand before or after the command; the rest checks that the two fit together and calls the
// command. A usage error returns before any command starts.
int Run(int argc, char** argv) {
  levels::tool::Options options{SLIDELAB_DEFAULT_ASSETS_DIR};
  std::vector<std::string_view> args;
  // Optional, so that an option that was given can be told from one left out: the first is refused
  // where it does not belong, the second leaves the default of the request struct, such as seed 1,
  // in place.
  std::optional<std::uint64_t> seed;
  std::optional<int> tries;
  std::optional<std::size_t> max_states;
  std::optional<int> count;
  std::optional<std::filesystem::path> out_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--assets" || arg == "--seed" || arg == "--tries" || arg == "--max-states" ||
        arg == "--count" || arg == "--out") {
      // The next argument is taken as the value whatever it looks like, so `--out --seed` names a
      // folder called --seed.
      if (i + 1 >= argc) return UsageError(std::string(arg) + " needs a value");
      const std::string_view value = argv[++i];
      if (arg == "--assets") {
        options.assets = value;
      } else if (arg == "--seed") {
        seed = ParseNumber<std::uint64_t>(value);
        if (!seed) return UsageError("--seed needs a whole number");
      } else if (arg == "--count") {
        count = ParseNumber<int>(value);
        if (!count || *count < 1) return UsageError("--count needs a positive whole number");
      } else if (arg == "--out") {
        out_dir = std::filesystem::path(value);
      } else if (arg == "--max-states") {
        max_states = ParseNumber<std::size_t>(value);
        if (!max_states || *max_states < 1 || *max_states > levels::kMaxSearchStates) {
          return UsageError("--max-states needs a whole number from 1 to " +
                            std::to_string(levels::kMaxSearchStates));
        }
      } else {
        // Only --tries gets this far. A new option added to the list above needs its own branch
        // before this one, or its value would be read as the number of tries.
        tries = ParseNumber<int>(value);
        if (!tries || *tries < 1) return UsageError("--tries needs a positive whole number");
      }
      continue;
    }
    // Only a double dash is refused here. A single one passes as a positional word, so a MIN of -5
    // gets as far as the range test below and fails there.
    if (arg.starts_with("--")) return UsageError("unknown option " + std::string(arg));
    args.push_back(arg);
  }
  if (args.empty()) return UsageError("no command given");

  const std::string_view command = args.front();
  // --assets is left out of this test, so it is accepted with every command, even where no assets
  // are read.
  if ((seed || tries || max_states || count || out_dir) && command != "generate") {
    return UsageError("--seed, --tries, --max-states, --count and --out belong to generate");
  }
  if (command == "check") {
    if (args.size() > 2) return UsageError("check takes at most a folder");
    if (args.size() == 2) {
      return levels::tool::CheckGenerated(std::string(args[1]), std::cout, std::cerr);
    }
    return levels::tool::Check(options, std::cout, std::cerr);
  }
  if (command == "solve" || command == "show") {
    if (args.size() != 2) return UsageError(std::string(command) + " takes one level");
    const auto level = ParseLevel(args[1]);
    if (!level) return UsageError("not a level: " + std::string(args[1]));
    return command == "solve" ? levels::tool::SolveLevel(options, *level, std::cout, std::cerr)
                              : levels::tool::Show(options, *level, std::cout, std::cerr);
  }
  if (command == "generate") {
    // The command word counts too: generate, its target, MIN and MAX make 4.
    if (args.size() != 4) return UsageError("generate takes a level or a molecule, MIN and MAX");
    const auto min_moves = ParseNumber<int>(args[2]);
    const auto max_moves = ParseNumber<int>(args[3]);
    if (!min_moves || !max_moves || *min_moves < 1 || *max_moves < *min_moves) {
      return UsageError("MIN and MAX must be whole numbers with 1 <= MIN <= MAX");
    }
    // The target decides which generator runs: a molecule name is tried first, and only what is no
    // molecule is read as a level number. Options that belong to the other kind are refused rather
    // than ignored.
    if (const auto molecule = levels::MoleculeIndex(args[1])) {
      if (tries || max_states) return UsageError("--tries and --max-states belong to a LEVEL");
      levels::tool::LevelsRequest request;
      request.molecule = *molecule;
      request.band = {*min_moves, *max_moves};
      if (seed) request.seed = *seed;
      if (count) request.count = *count;
      request.out_dir = out_dir;
      return levels::tool::GenerateLevels(request, std::cout, std::cerr);
    }
    if (count || out_dir) return UsageError("--count and --out belong to a MOLECULE");
    levels::tool::GenerateRequest request;
    const auto level = ParseLevel(args[1]);
    if (!level) return UsageError("not a level or a molecule: " + std::string(args[1]));
    request.level = *level;
    request.min_moves = *min_moves;
    request.max_moves = *max_moves;
    if (seed) request.seed = *seed;
    if (tries) request.tries = *tries;
    if (max_states) request.max_states = *max_states;
    return levels::tool::Generate(options, request, std::cout, std::cerr);
  }
  return UsageError("unknown command " + std::string(command));
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  // A report that did not reach its reader is a failure, not a pass.
  if (auto flushed = engine::FlushStandardOutput(); !flushed && status == 0) {
    // Reached only when the command itself succeeded; a status of 1 or 2 from Run is returned as
    // it is, even if the flush fails.
    std::cerr << "slidelab-levels: cannot write to standard output: " << flushed.error() << "\n";
    return 1;
  }
  return status;
}
