#pragma once

#include <filesystem>
#include <string_view>

#include "engine/result.h"

namespace engine {

// Output that must arrive whole: a full disk or a closed pipe is an error, so that the caller
// can exit with a failure instead of reporting success. The error is the reason alone ("No
// space left on device"); the caller says what was being written where.

// Writes `bytes` to `file`, replacing what it held.
Status WriteOutputFile(const std::filesystem::path& file, std::string_view bytes);

// Writes `bytes` to standard output and flushes it.
Status WriteStandardOutput(std::string_view bytes);

// Flushes standard output; an error when anything written to it so far was lost. Programs call
// it before exiting, since the flush at exit reports nothing.
Status FlushStandardOutput();

}  // namespace engine
