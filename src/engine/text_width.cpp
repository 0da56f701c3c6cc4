/*
 * Measures text from fixed tables of glyph advances, without asking a renderer or loading a font.
 * CharAdvance turns a character into a width in font sizes, and both the plain width sum and the
 * word wrapping build on it. One wrapping routine serves two callers: WrapText uses the size as
 * given, while WrapDrawnText first rounds the size and widens each glyph for hinting. Nothing is
 * kept between calls, so equal arguments give equal results.
 */
#include "engine/text_width.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/utf8.h"

namespace engine {
namespace {

// DejaVu Sans's advances in font units, 2048 to the font size: ' ' to '~', then U+00A0 to
// U+00FF (German's umlauts and ß among them).
constexpr float kUnitsPerEm = 2048;
// 95 characters, ' ' to '~'. It is also the index at which the U+00A0 block starts in both tables.
constexpr int kAsciiCount = 0x7F - 0x20;
// The position is the key: 'A' is 0x41 - 0x20 = 33, which holds 1401, or 0.684 font sizes. An
// entry added or dropped shifts every character after it.
constexpr std::uint16_t kRegular[kAsciiCount + 0x60] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716, 651,
    821,  1303, 1303, 1303, 1303, 690,  1024, 1024, 2048, 965,  1253, 1716, 739,  2048, 1024, 1024,
    1716, 821,  821,  1024, 1303, 1303, 651,  1024, 821,  965,  1253, 1985, 1985, 1985, 1087, 1401,
    1401, 1401, 1401, 1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604,  604,  604,  604,  1587,
    1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, 1499, 1251, 1239, 1290, 1255,
    1255, 1255, 1255, 1255, 1255, 2011, 1126, 1260, 1260, 1260, 1260, 569,  569,  569,  569,  1253,
    1298, 1253, 1253, 1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212,
};
// Same order and length as kRegular, since CharAdvance uses one index for either table.
constexpr std::uint16_t kBold[kAsciiCount + 0x60] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716, 713,
    934,  1425, 1425, 1303, 1425, 748,  1024, 1024, 2048, 1155, 1323, 1716, 850,  2048, 1024, 1024,
    1716, 897,  897,  1024, 1507, 1303, 778,  1024, 897,  1155, 1323, 2120, 2120, 2120, 1188, 1585,
    1585, 1585, 1585, 1585, 1585, 2222, 1503, 1399, 1399, 1399, 1399, 762,  762,  762,  762,  1716,
    1714, 1741, 1741, 1741, 1741, 1741, 1716, 1741, 1663, 1663, 1663, 1663, 1483, 1511, 1473, 1382,
    1382, 1382, 1382, 1382, 1382, 2146, 1214, 1389, 1389, 1389, 1389, 702,  702,  702,  702,  1407,
    1458, 1407, 1407, 1407, 1407, 1407, 1716, 1407, 1458, 1458, 1458, 1458, 1335, 1466, 1335,
};
// Punctuation beyond Latin-1 that texts use: dashes, quotes, the ellipsis, arrows.
struct Sign {
  char32_t c;
  std::uint16_t regular, bold;
};
// Searched from front to back by CharAdvance, so the order is free. Advances are in the same font
// units as the tables.
constexpr Sign kSigns[] = {
    {U'\u2013', 1024, 1024}, {U'\u2014', 2048, 2048}, {U'\u2018', 651, 778},
    {U'\u2019', 651, 778},   {U'\u201A', 651, 778},   {U'\u201C', 1061, 1346},
    {U'\u201D', 1061, 1346}, {U'\u201E', 1061, 1346}, {U'\u2022', 1208, 1309},
    {U'\u2026', 2048, 2048}, {U'\u20AC', 1303, 1425}, {U'\u2190', 1716, 1716},
    {U'\u2191', 1716, 1716}, {U'\u2192', 1716, 1716}, {U'\u2193', 1716, 1716},
    {U'\u2212', 1716, 1716},
};
}  // namespace

// Latin-1 characters sit behind the ASCII ones: U+00E4 is at 95 + (0xE4 - 0xA0) = 163, which holds
// 1255 in the regular table, or 0.613 font sizes.
float CharAdvance(char32_t c, bool bold) {
  const std::uint16_t* table = bold ? kBold : kRegular;
  if (c >= 0x20 && c < 0x7F) return table[c - 0x20] / kUnitsPerEm;
  if (c >= 0xA0 && c <= 0xFF) return table[kAsciiCount + (c - 0xA0)] / kUnitsPerEm;
  if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return 0;  // controls draw nothing
  const auto* sign =
      std::find_if(std::begin(kSigns), std::end(kSigns), [c](const Sign& s) { return s.c == c; });
  if (sign != std::end(kSigns)) return (bold ? sign->bold : sign->regular) / kUnitsPerEm;
  return kUnknownCharAdvance;
}

float EstimateTextWidth(std::string_view text, float fontSize, bool bold) {
  float widest = 0;
  float line = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = utf8::Next(text, at);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    line += CharAdvance(c, bold);
  }
  // The last line has no '\n' to close it, so it is compared here. Scaling once at the end works
  // because the advances are in font sizes.
  return std::max(widest, line) * fontSize;
}

float DrawnFontSize(float pixels) {
  // 14.6 gives 15, but 14.3 stays 14.3 although it rounds to 14, so a measurement never comes out
  // narrower than the size asked for.
  return std::max(pixels, std::round(pixels));
}

namespace {

// Hinting rounds each glyph's advance to whole pixels: SDL_ttf draws DejaVu Sans up to half a
// pixel a glyph wider than its advances say.
constexpr float kHintingPixels = 0.5f;

// `extra` is added to every glyph's advance, in the units of the font size.
TextWrap Wrap(std::string_view text, float fontSize, bool bold, float width, float extra) {
  TextWrap out;
  // A space is a glyph too, so it gets the extra width like the letters do.
  const float space = CharAdvance(' ', bold) * fontSize + extra;
  float line = 0;  // the line's width up to the word being read
  float word = 0;
  bool lineHasWord = false;
  // The renderer keeps a word on its line only when the space after it fits as well.
  auto endWord = [&](bool spaceFollows) {
    // With no word pending there is nothing to place, so a run of spaces counts as one and spaces
    // at the start of a line add no width.
    if (word <= 0) return;
    out.widestWord = std::max(out.widestWord, word);
    const float trailing = spaceFollows ? space : 0;
    // At width 10 with a space of 1 and a line of 5, a word of 3.5 fits at the end of the text
    // (9.5) but wraps when a space follows (10.5). The first word on a line is never wrapped,
    // however wide, so no empty line comes before it.
    if (lineHasWord && line + space + word + trailing > width) {
      ++out.lines;
      line = word;
    } else {
      line += (lineHasWord ? space : 0) + word;
    }
    lineHasWord = true;
    word = 0;
  };
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = utf8::Next(text, at);
    if (c == ' ' || c == '\n') {
      // A space that ends the text is not counted as following, and neither is a '\n'.
      endWord(c == ' ' && at < text.size());
      if (c == '\n') {
        // Counted even when no word came before it, so blank lines add height, as does a '\n' at
        // the very end.
        ++out.lines;
        line = 0;
        lineHasWord = false;
      }
      continue;
    }
    word += CharAdvance(c, bold) * fontSize + extra;
  }
  // The last word has no separator after it, so it must be placed here.
  endWord(false);
  return out;
}

}  // namespace

TextWrap WrapText(std::string_view text, float fontSize, bool bold, float width) {
  return Wrap(text, fontSize, bold, width, 0);
}

TextWrap WrapDrawnText(std::string_view text, float pixels, bool bold, float width) {
  // At 14.6 pixels a word of 10 glyphs is measured at size 15 plus 10 * 0.5 = 5 pixels.
  return Wrap(text, DrawnFontSize(pixels), bold, width, kHintingPixels);
}

int EstimateTextLines(std::string_view text, float fontSize, bool bold, float width) {
  return WrapText(text, fontSize, bold, width).lines;
}

}  // namespace engine
