#pragma once

// Pieces every fuzz target shares: a check that stops the run (libFuzzer keeps the input that
// led to it), the input as text, and a scratch folder for targets that read files.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz {

[[noreturn]] inline void Fail(const char* check, const std::string& detail) {
  std::fprintf(stderr, "fuzz check failed: %s\n%s\n", check, detail.c_str());
  std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text before the first NUL byte and the text after it (empty when there is none).
inline std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return {text, {}};
  return {text.substr(0, nul), text.substr(nul + 1)};
}

// A folder of this process under the system's temporary folder, emptied for each input and
// removed at exit.
class ScratchDir {
 public:
  explicit ScratchDir(std::string_view name)
      : path_(std::filesystem::temp_directory_path() /
              ("slidelab-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))) {}
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Empties the folder; it stays, so that the next input costs no more calls than it needs.
  const std::filesystem::path& Reset() {
    if (!std::filesystem::exists(path_)) std::filesystem::create_directories(path_);
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      std::filesystem::remove_all(entry.path());
    }
    return path_;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& file, std::string_view text);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace fuzz

// Stops the run when the condition does not hold; `detail` is any expression convertible to
// std::string, evaluated only then.
#define FUZZ_CHECK(condition, detail)                   \
  do {                                                  \
    if (!(condition)) ::fuzz::Fail(#condition, detail); \
  } while (false)
