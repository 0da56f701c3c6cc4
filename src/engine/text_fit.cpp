/*
 * Fits text into a box, either by dropping its beginning or by shrinking its font. FitTail breaks
 * the whole text into lines measured in font sizes, then joins as many of the last ones as the box
 * has rows for. FitFontSize keeps the text whole and tries ever smaller sizes, wrapping it anew at
 * each. Neither keeps state between calls.
 */
#include "engine/text_fit.h"

#include <algorithm>
#include <vector>

#include "engine/text_width.h"
#include "engine/utf8.h"

namespace engine {
namespace {

struct Line {
  std::size_t begin, end;
};

}  // namespace

std::string FitTail(std::string_view text, float fontSize, Vec2 box) {
  if (fontSize <= 0 || text.empty()) return {};
  // Only whole rows count: a box 50 high at font size 20 gives 50 / 24 = 2.08, so 2 rows.
  const auto rows = static_cast<std::size_t>(box.y / (fontSize * kTextLineHeight));
  const float room = box.x / fontSize;  // in font sizes
  if (rows == 0 || room < kUnknownCharAdvance) return {};

  std::vector<Line> lines;
  std::size_t begin = 0;
  float width = 0;
  // The last space on the line: the line can end before it and go on after it.
  std::size_t space = std::string_view::npos;
  float widthAfterSpace = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(text, at);
    const float advance = CharAdvance(c, false);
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
        // The word begun after that space moves down whole, so the width it has so far carries
        // over to the new line.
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
  // A floor above the size asked is lowered to it, so text is never enlarged: size 12 with floor
  // 14 stays 12.
  floor = std::min(floor, fontSize);
  auto fits = [&](float size) {
    const float drawn = DrawnFontSize(size);
    const TextWrap wrapped = WrapDrawnText(text, size, bold, box.x);
    return wrapped.widestWord <= box.x &&
           static_cast<float>(wrapped.lines) * drawn * kTextLineHeight <= box.y;
  };
  if (fits(fontSize)) return fontSize;
  // In steps of 2 %, the largest that fits.
  for (float size = fontSize * 0.98f; size > floor; size *= 0.98f) {
    if (fits(size)) return size;
  }
  return floor;
}

}  // namespace engine
