// slidelab-layout: lays out every scene and window of the game on seven screens and prints
// each layout fault, or, given the list of known faults, what differs from it.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "known_faults.h"
#include "sweep.h"

namespace {

constexpr const char* kUsage =
    "usage: slidelab-layout [--assets DIR] [--known FILE | --write-known FILE]\n"
    "  prints every layout fault as: scene | window | size | path | kind  (figures)\n"
    "  --known FILE        prints only faults not in FILE and lines of FILE no longer found\n"
    "  --write-known FILE  writes the faults found as the list of known faults\n";

// Status 2 is kept for a wrong command line; 1 stands for faults, errors of the sweep or a file
// that could not be read or written.
int Usage(const char* problem) {
  std::cerr << "slidelab-layout: " << problem << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> assets;
  std::optional<std::string> known;
  std::optional<std::string> writeKnown;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Runs before the option's name is looked at, since every option past --help takes a value: an
    // unknown option at the end is reported as a missing value, and so is an empty value.
    if (i + 1 >= argc || std::strlen(argv[i + 1]) == 0) {
      return Usage(("missing value after " + arg).c_str());
    }
    if (arg == "--assets") {
      assets = argv[++i];
    } else if (arg == "--known") {
      known = argv[++i];
    } else if (arg == "--write-known") {
      writeKnown = argv[++i];
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  if (known && writeKnown) return Usage("--known and --write-known exclude each other");

  std::set<std::string> listed;
  if (known) {
    // Read ahead of the sweep, so an unreadable list ends the run before any scene is played.
    std::ifstream in(*known, std::ios::binary);
    if (!in) {
      std::cerr << "slidelab-layout: cannot read " << *known << "\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    listed = layout::ParseKnownFaults(text.str());
  }

  const layout::SweepReport report = layout::RunSweep(assets);
  // Errors do not stop the run, but each way out below returns 1 while there are any, even with no
  // fault found.
  for (const std::string& error : report.errors) std::cout << "error: " << error << "\n";
  std::vector<std::string> lines;
  for (const auto& fault : report.faults) lines.push_back(fault.Line());

  if (writeKnown) {
    std::ofstream out(*writeKnown, std::ios::binary);
    out << layout::FormatKnownFaults(lines);
    // A file that did not open leaves the stream failed too, so this one check covers opening,
    // writing and flushing.
    if (!out.flush()) {
      std::cerr << "slidelab-layout: cannot write " << *writeKnown << "\n";
      return 1;
    }
    std::cout << lines.size() << " faults written to " << *writeKnown << "\n";
    return report.errors.empty() ? 0 : 1;
  }
  if (known) {
    const auto diff = layout::CompareWithKnown(lines, listed);
    // The comparison works on bare lines, so the faults are walked again to print the figures
    // beside each new one.
    for (const auto& fault : report.faults) {
      if (std::find(diff.unexpected.begin(), diff.unexpected.end(), fault.Line()) !=
          diff.unexpected.end()) {
        std::cout << "new: " << fault.Line() << "  (" << fault.detail << ")\n";
      }
    }
    for (const std::string& line : diff.gone) std::cout << "gone: " << line << "\n";
    std::cout << report.faults.size() << " faults, " << diff.unexpected.size() << " new, "
              << diff.gone.size() << " gone from the list\n";
    // A listed fault that is gone also fails the run, so the list has to be written anew once a
    // fault disappears.
    return report.errors.empty() && diff.unexpected.empty() && diff.gone.empty() ? 0 : 1;
  }
  for (const auto& fault : report.faults) {
    std::cout << fault.Line();
    if (!fault.detail.empty()) std::cout << "  (" << fault.detail << ")";
    std::cout << "\n";
  }
  std::cout << report.faults.size() << " faults\n";
  return report.errors.empty() && report.faults.empty() ? 0 : 1;
}
