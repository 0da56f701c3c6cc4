#include "engine/guarded_preferences.h"

#include <utility>

#include "engine/atomic_file.h"
#include "engine/file_lock.h"
#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Keeps the lock for as long as it may write.
class LockedPreferenceStore final : public FilePreferenceStore {
 public:
  // The lock is taken before the file is read, so that what is read is this game's alone.
  LockedPreferenceStore(FileLock lock, fs::path file, Log& log)
      : FilePreferenceStore(std::move(file), log), lock_(std::move(lock)) {}

 private:
  FileLock lock_;
};

}  // namespace

std::string PreferencesInMemoryWarning(const std::string& folder, const std::string& problem) {
  return "cannot keep preferences in the data folder " + folder + " (" + problem +
         "); they are kept in memory and lost when the game ends";
}

GuardedPreferences OpenGuardedPreferences(const fs::path& file, Log& log) {
  const fs::path folder = file.parent_path();
  std::error_code ignored;
  if (!folder.empty()) fs::create_directories(folder, ignored);
  fs::path lockFile = file;
  lockFile += ".lock";
  FileLock lock = FileLock::Take(lockFile);
  if (lock.held()) {
    RemoveLeftoverTemporaries(file);
    return {std::make_unique<LockedPreferenceStore>(std::move(lock), file, log), {}};
  }
  GuardedPreferences readOnly;
  readOnly.declined =
      PreferencesInMemoryWarning(folder.empty() ? "." : folder.string(),
                                 lock.busy() ? "another game is using it" : lock.failure());
  log.Warning(readOnly.declined);
  readOnly.store =
      std::make_unique<FilePreferenceStore>(file, log, FilePreferenceStore::Access::ReadOnly);
  return readOnly;
}

}  // namespace engine
