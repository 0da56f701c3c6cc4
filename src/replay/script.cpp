/*
 * Parses a replay script into numbered commands, or into one error naming the first bad line.
 * ParseScript cuts the text into lines, drops comments and splits the rest into words; Read picks
 * the command by the first word, checks the number of arguments and converts them. The converters
 * give an empty optional unless the whole word is a value, so trailing characters are an error.
 * The type command is handled in ParseScript itself, because splitting into words would lose its
 * spaces. Nothing is run here, so a mistake on the last line is found before the first one has any
 * effect.
 */
#include "replay/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/escaped_text.h"

namespace replay {
namespace {

// Splits at any whitespace, so a '\r' left by a Windows line end disappears along with tabs and
// repeated spaces.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<int> Int(const std::string& s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end must be that of the word: "12a" stops at the a and is refused. A number too large for
  // an int sets ec, and an empty word does too.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// strtod, since the web build's library (libc++ 13) has no floating-point from_chars; what
// from_chars refuses (a '+' sign, hexadecimal) is refused here too.
std::optional<double> Double(const std::string& s) {
  if (s.empty() || s.front() == '+' || s.find_first_of("xX \t") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  // Each test catches a different input: "1.5s" leaves characters unread, "1e999" sets ERANGE, and
  // "inf" or "nan" is read in full but is not finite.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

// stof throws both for a word that is no number and for one out of range, and either becomes an
// empty optional. Unlike Double, this takes a leading '+' and hexadecimal.
std::optional<float> Float(const std::string& s) {
  try {
    std::size_t used = 0;
    const float v = std::stof(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Direction> DirectionOf(const std::string& s) {
  if (s == "up") return Direction::Up;
  if (s == "down") return Direction::Down;
  if (s == "left") return Direction::Left;
  if (s == "right") return Direction::Right;
  return std::nullopt;
}

std::optional<engine::TouchPhase> PhaseOf(const std::string& s) {
  using engine::TouchPhase;
  if (s == "began") return TouchPhase::Began;
  if (s == "moved") return TouchPhase::Moved;
  if (s == "stationary") return TouchPhase::Stationary;
  if (s == "ended") return TouchPhase::Ended;
  if (s == "cancelled") return TouchPhase::Cancelled;
  return std::nullopt;
}

// "left", "shift+tab", "ctrl+z": a key name after any modifiers joined by '+'.
std::optional<engine::KeyPress> KeyOf(std::string_view s) {
  using engine::Key;
  engine::KeyPress press;
  for (;;) {
    // Modifiers are taken off the front in any order: "ctrl+shift+z" sets both flags and leaves
    // "z" for the table. A bare "shift+" leaves an empty name, which matches no key.
    if (s.starts_with("shift+")) {
      press.shift = true;
      s.remove_prefix(6);
    } else if (s.starts_with("ctrl+")) {
      press.ctrl = true;
      s.remove_prefix(5);
    } else {
      break;
    }
  }
  static constexpr std::pair<std::string_view, Key> kNames[] = {
      {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
      {"tab", Key::Tab},   {"enter", Key::Enter}, {"space", Key::Space}, {"u", Key::U},
      {"z", Key::Z},       {"r", Key::R},         {"h", Key::H}};
  for (const auto& [name, key] : kNames) {
    if (s == name) {
      press.key = key;
      return press;
    }
  }
  return std::nullopt;
}

// A command, or the reason the words are not one.
std::variant<Command, std::string> Read(const std::vector<std::string>& w) {
  // There must be at least one word; ParseScript skips blank lines before it calls this.
  const std::string& name = w[0];
  // The count n leaves out the command's name: "tap 3 4" is three words and passes with n = 2. A
  // result means failure and holds the message.
  auto arity = [&](std::size_t n, const char* usage) -> std::optional<std::string> {
    if (w.size() != n + 1) return std::string("expected '") + usage + "'";
    return std::nullopt;
  };
  if (name == "frames") {
    if (auto e = arity(1, "frames N")) return *e;
    auto n = Int(w[1]);
    if (!n || *n < 0 || *n > kMaxFrames) {
      return "frames needs a whole number of frames from 0 to " + std::to_string(kMaxFrames) +
             " (an hour of game time)";
    }
    return RunFrames{*n};
  }
  if (name == "wait") {
    if (auto e = arity(1, "wait S")) return *e;
    auto s = Double(w[1]);
    // Zero is accepted, but the gap just above it is not: 0.0005 and -1 are refused, 0.001 and
    // 3600 pass.
    if (!s || !(*s == 0 || (*s >= kMinWaitSeconds && *s <= kMaxSeconds))) {
      return "wait needs a number of seconds: 0, or from 0.001 to " + std::to_string(kMaxSeconds) +
             " (an hour of game time)";
    }
    return WaitSeconds{static_cast<float>(*s)};
  }
  if (name == "tap") {
    if (auto e = arity(2, "tap X Y")) return *e;
    auto x = Int(w[1]), y = Int(w[2]);
    if (!x || !y) return "tap needs a cell: two whole numbers";
    return TapCell{*x, *y};
  }
  if (name == "swipe") {
    if (auto e = arity(3, "swipe X Y DIR")) return *e;
    auto x = Int(w[1]), y = Int(w[2]);
    auto d = DirectionOf(w[3]);
    if (!x || !y) return "swipe needs a cell: two whole numbers";
    if (!d) {
      return "swipe direction must be up, down, left or right, not '" + engine::Escaped(w[3]) + "'";
    }
    return SwipeCell{*x, *y, *d};
  }
  if (name == "touch") {
    if (auto e = arity(3, "touch PHASE PX PY")) return *e;
    auto p = PhaseOf(w[1]);
    auto x = Float(w[2]), y = Float(w[3]);
    if (!p) return "touch phase must be began, moved, stationary, ended or cancelled";
    if (!x || !y) return "touch needs a screen point in pixels";
    return RawTouch{*p, *x, *y};
  }
  if (name == "back") {
    if (auto e = arity(0, "back")) return *e;
    return BackKey{};
  }
  if (name == "key") {
    if (auto e = arity(1, "key NAME")) return *e;
    auto key = KeyOf(w[1]);
    if (!key) {
      return "key must be left, right, up, down, tab, enter, space, u, z, r or h, after any of "
             "shift+ and ctrl+, not '" +
             engine::Escaped(w[1]) + "'";
    }
    return PressKey{*key};
  }
  if (name == "click") {
    // A path has to be a single word. One with a space in it becomes two arguments and fails here.
    if (auto e = arity(1, "click PATH")) return *e;
    return ClickButton{w[1]};
  }
  if (name == "screen") {
    if (auto e = arity(2, "screen W H")) return *e;
    auto width = Int(w[1]), height = Int(w[2]);
    if (!width || !height || !IsScreenSize(*width, *height)) {
      return "screen needs a width and a height in pixels, each from 1 to " +
             std::to_string(kMaxScreenSide);
    }
    return ResizeScreen{*width, *height};
  }
  return "unknown command '" + engine::Escaped(name) + "'";
}

}  // namespace

engine::Result<std::vector<ScriptLine>> ParseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  std::size_t start = 0;
  // The comparison includes the end of the text. For "a\nb" the first round ends at 1 and the
  // second finds no newline, so min gives 3; start becomes 4 and the loop ends. A final newline
  // only adds an empty line, which is skipped.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    // Counted before blank and comment lines are skipped, so the numbers match those in an editor.
    ++number;
    start = end + 1;
    // This happens before the command is known, so neither typed text nor a button's path can
    // contain a '#'.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto words = Words(line);
    if (words.empty()) continue;
    if (words[0] == "type") {
      // The rest of the line as it is, after one space.
      const std::size_t at = line.find("type") + 4;
      std::string typed(line.substr(std::min(at + 1, line.size())));
      while (!typed.empty() && (typed.back() == '\r' || typed.back() == ' ')) typed.pop_back();
      // Trailing spaces are already gone, so a line with nothing but spaces after the command
      // fails. The length is tested before line[at] is read, and a tab in place of the space is
      // refused.
      if (typed.empty() || at >= line.size() || line[at] != ' ') {
        return engine::Error{"script line " + std::to_string(number) + ": expected 'type TEXT'"};
      }
      lines.push_back(ScriptLine{number, TypeText{std::move(typed)}});
      continue;
    }
    auto read = Read(words);
    if (auto* reason = std::get_if<std::string>(&read)) {
      return engine::Error{"script line " + std::to_string(number) + ": " + *reason};
    }
    lines.push_back(ScriptLine{number, std::get<Command>(read)});
  }
  return lines;
}

}  // namespace replay
