/*
 * Turns the program's arguments into a CommandLine in one pass from left to right and stops at the
 * first problem with an error that names it. An option that takes a value pulls it from the next
 * argument, checks it and then stores it, so a repeated option overwrites the earlier value. Which
 * modes go together is checked after the loop, so the order of the options does not matter for
 * that. The given flags record that the player chose a seed, date or screen size, because the
 * stored value alone cannot be told from a default.
 */
#include "app/command_line.h"

#include <charconv>
#include <limits>

#include "platform/services/server_options.h"
#include "levels/daily.h"
#include "replay/script.h"

namespace app {
namespace {

// The number must fill the text: "12x" stops at the x, short of the end, and gives nothing. Empty
// text, a leading space or plus sign and a number too large for long long fail too. A minus sign
// is accepted, so callers check the range themselves.
std::optional<long long> Whole(const std::string& text) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// "2027-01-04" as its day number.
std::optional<std::int64_t> ParseDate(const std::string& text) {
  // The length and both dashes are checked before the text is cut, so the substr calls stay inside
  // it.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Whole(text.substr(0, 4));
  const auto month = Whole(text.substr(5, 2));
  const auto day = Whole(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  return levels::DayOfDate(*year, static_cast<int>(*month), static_cast<int>(*day));
}

}  // namespace

// Printed on standard output for --help and on standard error after a bad command line.
const char* const kUsage =
    "usage: slidelab [--scene N] [--level L] [--screen WxH] [--data-dir DIR] [--assets DIR]\n"
    "                [--server URL]\n"
    "         play in a window (Escape is the back key, F11 full screen); preferences are\n"
    "         kept in DIR, else in $XDG_DATA_HOME/slidelab or ~/.local/share/slidelab;\n"
    "         --server sends analytics, scores and feedback to the game's server at URL\n"
    "       slidelab --terminal [--scene N] [--level L] [--screen WxH] [--seed S]\n"
    "                [--data-dir DIR] [--assets DIR]\n"
    "         play the game as text in the terminal, its commands read from standard input\n"
    "       slidelab --screenshot FILE.png [--scene N] [--level L] [--screen WxH]\n"
    "                [--script FILE] [--assets DIR] [--seed S]\n"
    "         play the script off screen and save the last frame as PNG\n"
    "       slidelab --headless [--assets DIR] [--data-dir DIR] [--scene N] [--level L]\n"
    "                [--screen WxH] [--seed S] [--date YYYY-MM-DD] [--script FILE]\n"
    "                [--dump FILE] [--server URL]\n"
    "         replay a script at a fixed step of 1/60 s and dump what happened as JSON\n"
    "         (--dump - writes to standard output); the game's calendar stands at noon UTC\n"
    "         of --date, 2027-01-04 unless given\n"
    "       slidelab stats --data-dir DIR [--json]\n"
    "         the player's progress, analytics events, online scores and feedback\n"
    "       slidelab generate MOLECULE MIN MAX SEED\n"
    "         print the level the game makes from SEED\n"
    "  --lang L   shows the game as on a system of locale L (de, de_DE.UTF-8), unless the\n"
    "             player chose a language; else LC_ALL, LC_MESSAGES or LANG on the desktop\n";

engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option itself while value() moves i on, so a message names the option and
    // not its value.
    const std::string& arg = args[i];
    // An empty text is no value: an empty folder would be the current one.
    auto value = [&]() -> std::optional<std::string> {
      // When a value is missing, i stays where it is. Otherwise i moves onto the value and the
      // loop's own step goes past it: for "--level 101" at index 0, i becomes 1 and the next round
      // starts at 2. A value may begin with a dash, which "--dump -" relies on.
      if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
      return args[++i];
    };
    // Makes a text such as "--script needs a file"; returning it from a branch ends the parse as a
    // failed Result.
    auto need = [&](const char* what) -> engine::Error {
      return engine::Error{arg + " needs " + what};
    };
    // Only sets a flag. Parsing goes on, so a bad argument after --help is reported in place of
    // the help.
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--terminal") {
      line.terminal = true;
    } else if (arg == "--screenshot" || arg == "--state-file") {
      auto v = value();
      if (!v) return need("a file");
      (arg == "--screenshot" ? line.screenshotFile : line.stateFile) = *v;
    } else if (arg == "--assets") {
      auto v = value();
      if (!v) return need("a folder");
      line.options.assetsDir = *v;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v) return need("a folder");
      line.options.dataDir = *v;
    } else if (arg == "--server") {
      auto v = value();
      if (!v) return need("an address such as http://localhost:8080");
      // The parsed address is used only to refuse a malformed one here; the text as typed is what
      // gets stored.
      if (auto address = services::ParseServerUrl(*v); !address) {
        return engine::Error{address.error()};
      }
      line.options.server = *v;
    } else if (arg == "--scene" || arg == "--level" || arg == "--seed") {
      auto v = value();
      auto n = v ? Whole(*v) : std::nullopt;
      // The upper limit is the largest 32-bit unsigned number, so the seed's cast below loses
      // nothing: 4294967295 is accepted and 4294967296 refused. A missing value leaves n empty and
      // ends here too.
      if (!n || *n < 0 || *n > 0xFFFFFFFFLL) return need("a whole number, 0 or more");
      // Scenes and levels are stored as int, which holds less than a seed: 3000000000 is a valid
      // --seed but out of range for --level.
      if (arg != "--seed" && *n > std::numeric_limits<int>::max()) {
        return engine::Error{arg + " " + *v + " is out of range"};
      }
      if (arg == "--scene") line.options.scene = static_cast<int>(*n);
      if (arg == "--level") line.options.level = static_cast<int>(*n);
      if (arg == "--seed") line.options.seed = static_cast<std::uint32_t>(*n);
      // Three options share this branch, so the flag is kept once set; "--seed 5 --level 101" must
      // still count as having a seed.
      line.seedGiven = line.seedGiven || arg == "--seed";
    } else if (arg == "--date") {
      auto v = value();
      const auto day = v ? ParseDate(*v) : std::nullopt;
      if (!day) return need("a date YYYY-MM-DD");
      // Noon, so that the day is the same on either side of the date line.
      line.options.utcSeconds = *day * 86400 + 43200;
      // Terminal play looks at this flag and puts the current time in utcSeconds when no date was
      // given.
      line.dateGiven = true;
    } else if (arg == "--screen") {
      auto v = value();
      // npos stands for a missing value as well as for one without an x, and both end in the same
      // message. "1080x1920" splits at position 4 into 1080 and 1920; "1080x19x20" fails, because
      // Whole refuses "19x20".
      const auto x = v ? v->find('x') : std::string::npos;
      auto w = x != std::string::npos ? Whole(v->substr(0, x)) : std::nullopt;
      auto h = x != std::string::npos ? Whole(v->substr(x + 1)) : std::nullopt;
      if (!w || !h || !replay::IsScreenSize(*w, *h)) {
        return need("a size WxH in pixels, such as 1080x1920");
      }
      line.options.screenWidth = static_cast<int>(*w);
      line.options.screenHeight = static_cast<int>(*h);
      line.screenGiven = true;
    } else if (arg == "--lang") {
      auto v = value();
      if (!v) return need("a language or locale, such as de or de_DE.UTF-8");
      line.options.locale = *v;
    } else if (arg == "--script") {
      auto v = value();
      if (!v) return need("a file");
      line.scriptFile = *v;
    } else if (arg == "--dump") {
      auto v = value();
      if (!v) return need("a file or -");
      line.dumpFile = *v;
    } else {
      return engine::Error{"unknown argument '" + arg + "'"};
    }
  }
  // The flags add up as 0 or 1 each, so a sum of 2 or 3 means a conflict. A sum of 0 is allowed
  // and means window play.
  if (line.headless + line.terminal + line.screenshotFile.has_value() > 1) {
    return engine::Error{"choose one of --headless, --terminal and --screenshot"};
  }
  // --screenshot is not held to this, since it plays a --script too.
  if (line.terminal && (line.scriptFile || line.dumpFile)) {
    return engine::Error{
        "--terminal reads its commands from standard input; --script and --dump are for "
        "--headless"};
  }
  return line;
}

}  // namespace app
