#pragma once

#include "app/command_line.h"

namespace app {

// The game in a desktop window until the window is closed. Exit status 1, with a message
// naming --terminal and --headless, when no window can be opened.
int PlayInWindow(const CommandLine& line);

}  // namespace app
