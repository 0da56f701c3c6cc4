#include "engine/text_fit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/utf8.h"

namespace engine {
namespace {

// DejaVu Sans' advances of ' ' to '~', in hundredths of the font size, rounded up.
constexpr std::uint8_t kAsciiAdvance[95] = {
    32, 41, 46, 84, 64, 96, 78, 28, 40,  40, 50, 84, 32, 37, 32, 34, 64, 64, 64, 64, 64, 64, 64, 64,
    64, 64, 34, 34, 84, 84, 84, 54, 100, 69, 69, 70, 78, 64, 58, 78, 76, 30, 30, 66, 56, 87, 75, 79,
    61, 79, 70, 64, 62, 74, 69, 99, 69,  62, 69, 40, 34, 40, 84, 50, 50, 62, 64, 55, 64, 62, 36, 64,
    64, 28, 28, 58, 28, 98, 64, 62, 64,  64, 42, 53, 40, 64, 60, 82, 60, 60, 53, 64, 34, 64, 84};
// Beyond ASCII, as wide as the widest letters and symbols commonly typed (emoji drawn by
// another font included).
constexpr float kOtherAdvance = 1.25f;

float Advance(char32_t c) {
  return c >= 0x20 && c < 0x7F ? kAsciiAdvance[c - 0x20] / 100.0f : kOtherAdvance;
}

// Letters a label shows beyond ASCII (German's umlauts and ß), as wide as their base
// letters; the wide default is for symbols and emoji.
float LetterAdvance(char32_t c) {
  switch (c) {
    case U'\u00E4':  // ä
    case U'\u00F6':  // ö
    case U'\u00FC':  // ü
      return Advance(c == U'\u00E4' ? 'a' : c == U'\u00F6' ? 'o' : 'u');
    case U'\u00C4':  // Ä
    case U'\u00D6':  // Ö
    case U'\u00DC':  // Ü
      return Advance(c == U'\u00C4' ? 'A' : c == U'\u00D6' ? 'O' : 'U');
    case U'\u00DF':  // ß
      return 0.64f;
    default:
      return Advance(c);
  }
}

// DejaVu Sans Bold's advances are about this much wider than the regular's.
constexpr float kBoldWidening = 1.1f;

// How a text wraps in a width (in font sizes): its lines and its widest word.
struct Wrapped {
  int lines = 0;
  float widestWord = 0;
};

Wrapped Wrap(std::string_view text, float room, float widen) {
  Wrapped out;
  out.lines = 1;
  float line = 0;  // the line's width up to the word being read
  float word = 0;
  bool lineHasWord = false;
  auto endWord = [&] {
    if (word <= 0) return;
    out.widestWord = std::max(out.widestWord, word);
    const float space = lineHasWord ? Advance(' ') * widen : 0;
    if (lineHasWord && line + space + word > room) {
      ++out.lines;
      line = word;
    } else {
      line += space + word;
    }
    lineHasWord = true;
    word = 0;
  };
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = utf8::Next(text, at);
    if (c == ' ' || c == '\n') {
      endWord();
      if (c == '\n') {
        ++out.lines;
        line = 0;
        lineHasWord = false;
      }
      continue;
    }
    word += LetterAdvance(c) * widen;
  }
  endWord();
  return out;
}

struct Line {
  std::size_t begin, end;
};

}  // namespace

std::string FitTail(std::string_view text, float fontSize, Vec2 box) {
  if (fontSize <= 0 || text.empty()) return {};
  const auto rows = static_cast<std::size_t>(box.y / (fontSize * kTextLineHeight));
  const float room = box.x / fontSize;  // in font sizes
  if (rows == 0 || room < kOtherAdvance) return {};

  std::vector<Line> lines;
  std::size_t begin = 0;
  float width = 0;
  // The last space on the line: the line can end before it and go on after it.
  std::size_t space = std::string_view::npos;
  float widthAfterSpace = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(text, at);
    const float advance = Advance(c);
    if (c == ' ') {
      if (width + advance > room) {
        // A space that overflows ends the line; the next begins after it.
        lines.push_back({begin, start});
        begin = at;
        width = 0;
        space = std::string_view::npos;
        continue;
      }
      space = start;
      widthAfterSpace = 0;
      width += advance;
      continue;
    }
    if (width + advance > room && start > begin) {
      if (space != std::string_view::npos) {
        lines.push_back({begin, space});
        begin = space + 1;
        width = widthAfterSpace;
      } else {
        lines.push_back({begin, start});
        begin = start;
        width = 0;
      }
      space = std::string_view::npos;
    }
    width += advance;
    widthAfterSpace += advance;
  }
  lines.push_back({begin, text.size()});

  std::string out;
  const std::size_t first = lines.size() > rows ? lines.size() - rows : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (i > first) out.push_back('\n');
    out.append(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
  }
  return out;
}

float FitFontSize(std::string_view text, float fontSize, float floor, bool bold, Vec2 box) {
  if (fontSize <= 0 || text.empty() || box.x <= 0 || box.y <= 0) return fontSize;
  floor = std::min(floor, fontSize);
  const float widen = bold ? kBoldWidening : 1.0f;
  auto fits = [&](float size) {
    const Wrapped wrapped = Wrap(text, box.x / size, widen);
    return wrapped.widestWord * size <= box.x &&
           static_cast<float>(wrapped.lines) * size * kTextLineHeight <= box.y;
  };
  if (fits(fontSize)) return fontSize;
  // In steps of 2 %, the largest that fits.
  for (float size = fontSize * 0.98f; size > floor; size *= 0.98f) {
    if (fits(size)) return size;
  }
  return floor;
}

}  // namespace engine
