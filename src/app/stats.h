#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `slidelab stats [--data-dir DIR] [--json]`: the player's progress, the analytics events
// counted by name, the stored online scores and the feedback messages, read from the data
// folder without changing anything in it. Returns the exit status.
int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
