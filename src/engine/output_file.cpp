#include "engine/output_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// A stream's error flag stays set once a write failed, possibly long after errno moved on.
Error Reason(int error) {
  return Error{error != 0 ? std::strerror(error) : "a write failed"};
}

// Everything is handed to the stream and flushed out of its buffer, where a failing write would
// otherwise pass unnoticed until the stream is closed.
bool PutAll(std::FILE* out, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0 &&
         !std::ferror(out);
}

}  // namespace

Status WriteOutputFile(const std::filesystem::path& file, std::string_view bytes) {
  errno = 0;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return Reason(errno);
  const bool written = PutAll(out, bytes);
  const int error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written) return Reason(error);
  if (!closed) return Reason(errno);
  return {};
}

Status WriteStandardOutput(std::string_view bytes) {
  errno = 0;
  if (!PutAll(stdout, bytes)) return Reason(errno);
  return {};
}

Status FlushStandardOutput() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return Reason(errno);
  return {};
}

}  // namespace engine
