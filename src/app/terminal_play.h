#pragma once

#include <iosfwd>

#include "replay/replay.h"

namespace app {

// The board in a terminal, until the desktop window exists: the board is drawn as text
// and each line read is a replay command ("swipe 2 5 right", "click ...", "quit").
int PlayInTerminal(replay::ReplayOptions options, std::istream& in, std::ostream& out);

}  // namespace app
