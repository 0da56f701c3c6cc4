#pragma once

// Runs a command line, as a player's shell would, and keeps what it printed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace slidelab::scenario {

// What a command prints (standard output and error), line by line, and its exit status.
// The commands are ours: fixed command lines on temporary folders.
struct Output {
  std::vector<std::string> lines;
  int status = -1;
};

inline Output RunCommand(const std::string& command) {
  Output out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  EXPECT_TRUE(pipe) << command;
  if (!pipe) return out;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      out.lines.push_back(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  const int status = pclose(pipe);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

}  // namespace slidelab::scenario
