/*
 * Reads, compares and writes the list of accepted layout faults as plain lines of text. Found and
 * listed faults are matched as whole strings, so a change in a line's wording makes the old line
 * gone and the new one unexpected. Sets sort the lines and drop duplicates on the way.
 */
#include "known_faults.h"

namespace layout {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::set<std::string> ParseKnownFaults(std::string_view text) {
  std::set<std::string> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Trimming also takes the carriage return of a CRLF file, which would otherwise keep a line
    // from matching.
    const std::string_view line = Trim(text.substr(0, end));
    if (!line.empty() && line.front() != '#') lines.emplace(line);
    // The last line may lack its newline; going on would add 1 to npos, remove nothing and loop
    // forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

KnownFaultsDiff CompareWithKnown(const std::vector<std::string>& found,
                                 const std::set<std::string>& known) {
  KnownFaultsDiff diff;
  const std::set<std::string> seen(found.begin(), found.end());
  for (const std::string& line : seen) {
    if (!known.contains(line)) diff.unexpected.push_back(line);
  }
  for (const std::string& line : known) {
    if (!seen.contains(line)) diff.gone.push_back(line);
  }
  return diff;
}

std::string FormatKnownFaults(const std::vector<std::string>& found) {
  std::string text =
      "# Layout faults the game still has: scene | window | size | path | kind.\n"
      "# The layout test fails on a fault not listed here and on a line whose fault is gone,\n"
      "# so a mend removes its lines. Remake with: slidelab-layout --write-known FILE\n";
  for (const std::string& line : std::set<std::string>(found.begin(), found.end())) {
    text += line + "\n";
  }
  return text;
}

}  // namespace layout
