#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

// The list of layout faults the game is known to have, one line each
// ("scene | window | size | path | kind"); "#" starts a comment line.
std::set<std::string> ParseKnownFaults(std::string_view text);

struct KnownFaultsDiff {
  std::vector<std::string> unexpected;  // found, not listed
  std::vector<std::string> gone;        // listed, no longer found
};

// The list may only shrink: a new fault is unexpected, and a mended one must leave it.
KnownFaultsDiff CompareWithKnown(const std::vector<std::string>& found,
                                 const std::set<std::string>& known);

// The list's file for these faults: a heading, then each line once, sorted.
std::string FormatKnownFaults(const std::vector<std::string>& found);

}  // namespace layout
