#pragma once

// What may stand where a file from outside is expected, each with the words the file reader
// gives for it, so that every reader's test goes over the same kinds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace slidelabtest {

struct NotAFile {
  const char* name;
  void (*make)(const std::filesystem::path&);
  const char* reason;
};

inline const NotAFile kAFolder{
    "a folder", [](const std::filesystem::path& p) { std::filesystem::create_directories(p); },
    "is a folder, not a file"};
// A writerless pipe would block an ordinary open for ever.
inline const NotAFile kANamedPipe{
    "a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
    "is a named pipe, not a regular file"};
inline const NotAFile kABrokenLink{"a broken link",
                                   [](const std::filesystem::path& p) {
                                     std::filesystem::create_symlink(p.string() + ".gone", p);
                                   },
                                   "is a link to nothing (a broken link)"};
// Endless: read whole, it would fill the memory.
inline const NotAFile kALinkToDevZero{
    "a link to /dev/zero",
    [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
    "is a device, not a regular file"};

}  // namespace slidelabtest
