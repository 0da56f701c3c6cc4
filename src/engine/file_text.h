#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Upper bounds, in bytes, for the kinds of file the game and its tools read from outside.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;  // services' JSON
// The progress is a few kilobytes, but hand-kept values of many megabytes beside it are
// kept too.
inline constexpr std::size_t kPreferencesFileLimit = std::size_t{64} << 20;
inline constexpr std::size_t kResourceFileLimit = std::size_t{1} << 20;  // configs, texts
inline constexpr std::size_t kMediaFileLimit = std::size_t{64} << 20;    // sprites, sounds, fonts
inline constexpr std::size_t kScriptFileLimit = std::size_t{64} << 20;

enum class FileProblem {
  kNone,
  kMissing,     // nothing at the path
  kNotRegular,  // a folder, a pipe, a device, a socket
  kTooLarge,
  kUnreadable,  // no permission, a broken link, a read error
};

// What reading a file gave: its bytes, or the problem with why it could not be read.
struct FileText {
  std::string text;
  FileProblem problem = FileProblem::kNone;
  std::string reason;  // "is a named pipe, not a regular file"; empty when read

  explicit operator bool() const { return problem == FileProblem::kNone; }
  bool missing() const { return problem == FileProblem::kMissing; }
};

// The whole content of a regular file (symbolic links followed), byte for byte, when it
// holds at most `limit` bytes. Anything else is never read: a pipe does not block, a device
// or a huge file is not drawn into memory. POSIX calls underneath: iostreams would bring
// their locale machinery into the browser build.
FileText ReadFileText(const std::filesystem::path& file, std::size_t limit);

// Whether ReadFileText would read the file, without reading it: for files that a library
// opens by name.
FileText CheckFile(const std::filesystem::path& file, std::size_t limit);

// "64 KB", "1 MB": a limit as a message gives it.
std::string ByteCountText(std::size_t bytes);

// The file and why it could not be read: "/data/prefs.json is a folder, not a file".
std::string FileProblemText(const std::filesystem::path& file, const FileText& read);

}  // namespace engine
