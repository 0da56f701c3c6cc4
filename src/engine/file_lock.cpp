/*
 * Opens or creates the file and puts a non-blocking flock on the descriptor, which the object then
 * owns. Take stores the descriptor only after the file's kind is checked and the lock is won, so a
 * failed attempt returns a reason and nothing left to close.
 */
#include "engine/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

FileLock FileLock::Take(const std::filesystem::path& file) {
  FileLock lock;
  // Non-blocking, so that a pipe put in its place cannot hold the game at the open.
  const int fd =
      ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    lock.failure_ = file.string() + ": " + std::strerror(errno);
    return lock;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    lock.failure_ = file.string() + " is not a regular file";
    return lock;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close, which may overwrite it; any error but EWOULDBLOCK leaves busy_
    // false.
    lock.busy_ = errno == EWOULDBLOCK;
    lock.failure_ = file.string() + ": " + std::strerror(errno);
    ::close(fd);
    return lock;
  }
  lock.fd_ = fd;
  return lock;
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), busy_(other.busy_), failure_(std::move(other.failure_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    // Overwriting fd_ without this would leak the old descriptor and keep its file locked.
    Release();
    fd_ = std::exchange(other.fd_, -1);
    busy_ = other.busy_;
    failure_ = std::move(other.failure_);
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

void FileLock::Release() {
  // Closing the only handle releases the lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
