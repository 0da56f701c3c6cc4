#pragma once

// Runs a shell command of the tests (the program itself, sqlite3) and reads what it prints.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace slidelab::scenario {

// What a command prints, standard error included, line by line, and its exit status. The
// commands are ours: fixed arguments on temporary files.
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
  if (!line.empty()) out.lines.push_back(line);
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
