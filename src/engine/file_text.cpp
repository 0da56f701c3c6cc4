/*
 * Reads a whole regular file into memory under a byte limit, or tells why it cannot. CheckFile and
 * ReadFileText share Open, which judges kind and size by fstat on the opened descriptor rather
 * than by path, so the file checked is the file read. A failure travels back as a FileText whose
 * problem is set, which tests false.
 */
#include "engine/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace engine {

namespace {

FileText Problem(FileProblem problem, std::string reason) {
  FileText read;
  read.problem = problem;
  read.reason = std::move(reason);
  return read;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a named pipe, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISSOCK(mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

FileText OpenFailed(const std::filesystem::path& file, int error) {
  if (error == ENOENT) {
    // open follows links and gives ENOENT for a dangling one too; lstat looks at the link itself
    // and so tells it from an empty path.
    struct stat link {};
    if (::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      return Problem(FileProblem::kUnreadable, "is a link to nothing (a broken link)");
    }
    return Problem(FileProblem::kMissing, "does not exist");
  }
  // Opening a socket fails rather than giving something fstat could tell.
  if (error == ENXIO) return Problem(FileProblem::kNotRegular, "is not a regular file");
  return Problem(FileProblem::kUnreadable,
                 std::string("cannot be opened: ") + std::strerror(error));
}

FileText TooLarge(std::size_t limit) {
  return Problem(FileProblem::kTooLarge, "is larger than " + ByteCountText(limit));
}

// Closes its descriptor once. A copy would close the same number a second time, perhaps after it
// had been given to another file.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opens the file when it is a regular one of at most `limit` bytes; else the problem.
FileText Open(const std::filesystem::path& file, std::size_t limit, std::optional<Descriptor>& fd,
              std::size_t& size) {
  // Non-blocking, so that opening a pipe with no writer returns at once; fstat then tells
  // what it is before a byte is read.
  fd.emplace(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd->get() < 0) return OpenFailed(file, errno);
  struct stat info {};
  if (::fstat(fd->get(), &info) != 0) {
    return Problem(FileProblem::kUnreadable,
                   std::string("cannot be read: ") + std::strerror(errno));
  }
  if (!S_ISREG(info.st_mode)) return Problem(FileProblem::kNotRegular, KindOf(info.st_mode));
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > limit) {
    return TooLarge(limit);
  }
  size = static_cast<std::size_t>(info.st_size);
  return {};
}

}  // namespace

FileText CheckFile(const std::filesystem::path& file, std::size_t limit) {
  std::optional<Descriptor> fd;
  std::size_t size = 0;
  return Open(file, limit, fd, size);
}

FileText ReadFileText(const std::filesystem::path& file, std::size_t limit) {
  std::optional<Descriptor> fd;
  std::size_t size = 0;
  FileText read = Open(file, limit, fd, size);
  if (!read) return read;
  // The size from fstat is only a first guess. The loop reads on to the end of the file, so one
  // that shrank is cut to what came, and one that grew is taken whole up to the limit.
  read.text.resize(size);
  std::size_t got = 0;
  // One byte past the limit tells a file that grew while it was read.
  for (;;) {
    if (got == read.text.size()) {
      if (got > limit) return TooLarge(limit);
      // For a limit and size of 100 the full buffer grows to 101: a read of 0 ends the loop, while
      // a read of 1 makes got 101 and the next pass refuses the file. The buffer thus has room at
      // each read, so 0 can only mean the end.
      read.text.resize(got + std::min<std::size_t>(limit + 1 - got, 16384));
    }
    const ssize_t n = ::read(fd->get(), read.text.data() + got, read.text.size() - got);
    // A signal came before any byte was read; nothing is lost by trying again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      return Problem(FileProblem::kUnreadable,
                     std::string("cannot be read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  read.text.resize(got);
  return read;
}

std::string ByteCountText(std::size_t bytes) {
  // Only exact multiples are shortened, so nothing is rounded: 1048576 gives "1 MB", 1572864 gives
  // "1536 KB" and 1536 gives "1536 bytes".
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
    return std::to_string(bytes >> 20) + " MB";
  }
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string FileProblemText(const std::filesystem::path& file, const FileText& read) {
  return file.string() + " " + read.reason;
}

}  // namespace engine
