#pragma once

// The command line of a test tool: `--NAME N` options of whole numbers, and --help.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tooltest {

struct WholeOption {
  std::string_view flag;  // "--frames"
  long long min;
  long long max;
  long long* value;  // keeps its default unless given
};

// Reads the arguments into the options. Returns the exit status to end with at once: 0 after
// printing the usage for --help, 2 after a message for an unknown flag, a missing value or
// one out of range; none when the tool goes on.
inline std::optional<int> ReadOptions(int argc, char** argv, std::string_view tool,
                                      const char* usage, const std::vector<WholeOption>& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s", usage);
      return 0;
    }
    const WholeOption* option = nullptr;
    for (const WholeOption& o : options) option = arg == o.flag ? &o : option;
    if (!option) {
      std::fprintf(stderr, "%.*s: unknown argument '%.*s'\n%s", static_cast<int>(tool.size()),
                   tool.data(), static_cast<int>(arg.size()), arg.data(), usage);
      return 2;
    }
    long long n = 0;
    const std::string_view text = i + 1 < argc ? argv[++i] : "";
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < option->min ||
        n > option->max) {
      std::fprintf(stderr, "%.*s: %.*s needs a whole number from %lld to %lld, not '%.*s'\n%s",
                   static_cast<int>(tool.size()), tool.data(), static_cast<int>(arg.size()),
                   arg.data(), option->min, option->max, static_cast<int>(text.size()), text.data(),
                   usage);
      return 2;
    }
    *option->value = n;
  }
  return std::nullopt;
}

}  // namespace tooltest
