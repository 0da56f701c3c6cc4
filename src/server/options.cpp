/*
 * Turns the command line into Options, a wish for help or an error message. The loop takes options
 * with their values in pairs and stops at the first error; a repeated option replaces the earlier
 * value, except --origin, which adds to a list. What depends on the whole line, the database
 * address and the operator token, is checked after the loop.
 */
#include "server/options.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace server {

const char* const kUsage =
    "usage: slidelab-server [--data DIR | --database postgresql://...] [--host ADDR]\n"
    "                       [--port N] [--origin URL]... [--operator-token-file FILE]\n"
    "                       [--assets DIR] [--threads N] [--database-connections N]\n"
    "                       [--token-rate N] [--address-rate N] [--read-timeout SECONDS]\n"
    "The console's operator token is read from FILE or from SLIDELAB_OPERATOR_TOKEN.\n";

namespace {

// The whole text must be the number: "80x" is refused because reading stops at the x, and "+80"
// because from_chars takes no plus sign. Both bounds are allowed values, and on failure value
// keeps what it had.
template <typename Number>
bool ReadNumber(const std::string& text, Number& value, Number low, Number high) {
  Number parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
    return false;
  value = parsed;
  return true;
}

// A text file usually ends in a line break that is not part of the token. Spaces at the front
// stay.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  return text;
}

constexpr std::size_t kShortestOperatorToken = 16;

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& args, const Environment& environment) {
  Options options;
  std::optional<std::string> tokenFile;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Seen only where an option is expected: in "--host --help" the second word is the host.
    if (arg == "--help" || arg == "-h") return HelpWanted{};
    // Refused before its value is read, so the message does not repeat the token.
    if (arg == "--operator-token")
      return OptionsError{
          "--operator-token is not taken: others can read a command line; use "
          "--operator-token-file FILE or " +
          std::string(kOperatorTokenVariable)};
    // From here on each option takes a value, so an unknown word at the end of the line lands here
    // too, hence the double wording.
    if (i + 1 >= args.size()) return OptionsError{arg + " needs a value (or is unknown)"};
    const std::string& value = args[++i];
    // Gives an empty optional on success. The bounds must have the field's own type, so the rates,
    // which are doubles, need 0.0 and not 0.
    const auto number = [&](auto& field, auto low, auto high, const char* what) {
      return ReadNumber(value, field, low, high)
                 ? std::optional<OptionsError>()
                 : std::optional<OptionsError>(OptionsError{arg + " needs " + what});
    };
    std::optional<OptionsError> error;
    if (arg == "--data")
      options.data = value;
    else if (arg == "--database")
      options.database = value;
    else if (arg == "--host")
      options.host = value;
    else if (arg == "--port")
      error = number(options.port, 0, 65535, "a port from 0 to 65535");
    else if (arg == "--origin")
      options.origins.push_back(value);
    else if (arg == "--operator-token-file")
      tokenFile = value;
    else if (arg == "--assets")
      options.assets = value;
    else if (arg == "--threads")
      error = number(options.threads, 1, 4096, "a whole number from 1 to 4096");
    else if (arg == "--database-connections")
      error = number(options.databaseConnections, 1, 1024, "a whole number from 1 to 1024");
    else if (arg == "--token-rate")
      error = number(options.tokenRate, 0.0, 1e9, "a number of requests a second (0: no limit)");
    else if (arg == "--address-rate")
      error = number(options.addressRate, 0.0, 1e9, "a number of requests a second (0: no limit)");
    else if (arg == "--read-timeout")
      error = number(options.readTimeoutSeconds, 1, 3600, "seconds from 1 to 3600");
    else
      return OptionsError{"unknown option " + arg};
    if (error) return *error;
  }
  if (!options.database.empty() && !options.database.starts_with("postgresql://") &&
      !options.database.starts_with("postgres://"))
    return OptionsError{"--database needs a postgresql:// address"};
  // A file wins over the environment, which is then not asked at all, even if the file is empty.
  if (tokenFile) {
    std::ifstream in(*tokenFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.is_open()) return OptionsError{"cannot read the operator token file " + *tokenFile};
    options.operatorToken = Trimmed(text.str());
  } else if (auto fromEnvironment = environment(kOperatorTokenVariable)) {
    options.operatorToken = Trimmed(*fromEnvironment);
  }
  // Measured after trimming. An empty token passes, as it means a closed console.
  if (!options.operatorToken.empty() && options.operatorToken.size() < kShortestOperatorToken)
    return OptionsError{"the operator token needs at least 16 characters"};
  return options;
}

}  // namespace server
