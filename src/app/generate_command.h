#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `slidelab generate MOLECULE MIN MAX SEED`: prints the level the game makes from that seed,
// as slidelab-levels writes it, so that builds for other targets can be held against this one.
// Returns the exit status.
int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
