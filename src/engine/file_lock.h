#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An exclusive flock(2) on a file, held until the object goes. The kernel lets go of it when
// the process ends, however it ends (SIGKILL included), so a crash leaves nothing to clear.
// Two handles conflict even within one process.
class FileLock {
 public:
  // Tries once, without waiting. The file is made when missing; a link is never followed,
  // and a pipe or anything else but a regular file is refused without waiting on it.
  static FileLock Take(const std::filesystem::path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  bool held() const { return fd_ >= 0; }
  // Not held because another handle holds it.
  bool busy() const { return busy_; }
  // Why it is not held; empty when it is.
  const std::string& failure() const { return failure_; }

 private:
  FileLock() = default;
  void Release();

  int fd_ = -1;
  bool busy_ = false;
  std::string failure_;
};

}  // namespace engine
