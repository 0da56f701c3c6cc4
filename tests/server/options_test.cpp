/*
 * Feeds ParseOptions argument lists and a made-up environment lookup, and checks which of its two
 * results comes back: Options, or an OptionsError with the exact message. The first test goes
 * through a table of cases; the second writes a real token file to see which source of the token
 * is taken.
 */
#include "server/options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace server {
namespace {

struct OptionsCase {
  const char* what;
  std::vector<std::string> args;
  std::optional<std::string> environment;  // SLIDELAB_OPERATOR_TOKEN
  std::string error;                       // empty: accepted
};

TEST(ServerOptions, RefusesWhatItCannotUseWithAClearMessage) {
  const std::vector<OptionsCase> cases = {
      {"token in the clear",
       {"--operator-token", "sixteen-characters"},
       {},
       "--operator-token is not taken: others can read a command line; use "
       "--operator-token-file FILE or SLIDELAB_OPERATOR_TOKEN"},
      {"port too high", {"--port", "70000"}, {}, "--port needs a port from 0 to 65535"},
      {"port not a number", {"--port", "80x"}, {}, "--port needs a port from 0 to 65535"},
      {"no value", {"--data"}, {}, "--data needs a value (or is unknown)"},
      {"unknown option", {"--verbose", "1"}, {}, "unknown option --verbose"},
      {"database not postgresql",
       {"--database", "mysql://x"},
       {},
       "--database needs a postgresql:// address"},
      {"short token", {}, "short", "the operator token needs at least 16 characters"},
      {"missing token file",
       {"--operator-token-file", "/nonexistent/token"},
       {},
       "cannot read the operator token file /nonexistent/token"},
      {"everything right",
       {"--port", "0", "--origin", "https://a", "--token-rate", "2.5"},
       "a-long-operator-token\n",
       ""},
  };
  for (const OptionsCase& c : cases) {
    // The lookup ignores the name it is asked for, so any variable read gets the case's value; an
    // empty optional stands for an unset variable.
    const auto result = ParseOptions(c.args, [&](const char*) { return c.environment; });
    if (c.error.empty()) {
      ASSERT_TRUE(std::holds_alternative<Options>(result)) << c.what;
      // These values belong to the one accepted case in the table; another accepted case with
      // other arguments would need its own expected values.
      const Options& options = std::get<Options>(result);
      EXPECT_EQ(options.port, 0);
      EXPECT_EQ(options.origins, std::vector<std::string>{"https://a"});
      EXPECT_EQ(options.tokenRate, 2.5);
      EXPECT_EQ(options.operatorToken, "a-long-operator-token") << "the line's end is dropped";
    } else {
      ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << c.what;
      EXPECT_EQ(std::get<OptionsError>(result).message, c.error) << c.what;
    }
  }
}

TEST(ServerOptions, TheTokenFileWinsOverTheEnvironment) {
  const auto file = std::filesystem::temp_directory_path() / "slidelab-operator-token-test";
  // The unnamed stream closes at the end of this statement, so the text is written out before
  // ParseOptions opens the file.
  std::ofstream(file) << "from-the-file-0123456789\n";
  const auto result = ParseOptions({"--operator-token-file", file.string()},
                                   [](const char*) { return std::string("from-the-environment"); });
  // Removed before the checks, since a failed ASSERT returns from the test at once.
  std::filesystem::remove(file);
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  EXPECT_EQ(std::get<Options>(result).operatorToken, "from-the-file-0123456789");
}

}  // namespace
}  // namespace server
