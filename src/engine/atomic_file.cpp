/*
 * Replaces a file's contents by writing a temporary file beside it and renaming that over the
 * target. WriteFileAtomically gets a fresh name from TempName, writes and closes the file, then
 * renames it; a POSIX rename is atomic only within one file system, which is why the temporary
 * sits in the target's own folder. A failure before the rename leaves the target as it was.
 * RemoveLeftoverTemporaries finds strays by the infix that TempName puts in.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

constexpr const char* kTempInfix = ".tmp.";

// A name nobody else is likely to hold; O_EXCL settles it when somebody does.
fs::path TempName(const fs::path& file) {
  // The process id tells processes apart and the counter tells calls within one apart, across
  // threads too: save.json may become save.json.tmp.42.0.123456.
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  fs::path temp = file;
  temp += kTempInfix + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
          std::to_string(ticks % 1000000);
  return temp;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    // A signal that interrupts the call before any byte is written means a retry, not a failure; a
    // short write just leaves a shorter rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status WriteFileAtomically(const fs::path& file, std::string_view text,
                           const AtomicWriteOptions& options) {
  fs::path temp;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = TempName(file);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                static_cast<mode_t>(options.fileMode));
    // Only a taken name is worth another try; a missing folder would fail the same way again.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Error{"cannot write " + temp.string() + ": " + ErrnoText()};

  bool written = WriteAll(fd, text) && (!options.durable || ::fsync(fd) == 0);
  // Taken now, because close and remove below may overwrite errno.
  std::string reason = written ? "" : ErrnoText();
  // close can report a delayed write error; an earlier failure keeps its own reason.
  if (::close(fd) != 0 && written) {
    written = false;
    reason = ErrnoText();
  }
  std::error_code ignored;
  if (!written) {
    fs::remove(temp, ignored);
    return Error{"cannot write " + temp.string() + ": " + reason};
  }
  // Throwing here is like a crash: the temporary file stays, the file keeps its contents.
  if (options.beforeReplace) options.beforeReplace(temp);
  if (std::rename(temp.c_str(), file.c_str()) != 0) {
    reason = ErrnoText();
    fs::remove(temp, ignored);
    return Error{"cannot replace " + file.string() + ": " + reason};
  }
  if (options.durable) SyncFolder(file.parent_path());
  return {};
}

void RemoveLeftoverTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + kTempInfix;
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind(prefix, 0) == 0) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);  // a link itself, not its target
    }
  }
}

}  // namespace engine
