#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/result.h"

namespace engine {

struct AtomicWriteOptions {
  // fsync the file before the rename and the folder after it, so that a power cut leaves
  // the old contents or the new ones.
  bool durable = false;
  // The new file's permissions (less the process's umask), from its creation on.
  unsigned fileMode = 0666;
  // Runs once the temporary file is complete, before it replaces the file (a test seam).
  std::function<void(const std::filesystem::path& temp)> beforeReplace;
};

// Replaces the file with the text in one step: a reader sees the old contents or the new.
// The temporary file beside it gets a fresh name and is created exclusively, so a link or
// file planted under a guessable name is never written through. The error names the file
// and the reason.
Status WriteFileAtomically(const std::filesystem::path& file, std::string_view text,
                           const AtomicWriteOptions& options = {});

// Removes the temporary files that writes of `file` cut short by a crash left beside it (never
// what a link among them points to). Only for the file's one writer: another's write in
// progress would be lost.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace engine
