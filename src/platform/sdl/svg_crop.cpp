/*
 * Cuts a part out of an SVG picture by rewriting the root tag alone, as text, with no XML parser.
 * CropSvg locates the tag, reads the view box and sizes through FindAttribute and Numbers, maps
 * the wanted pixels into the picture's own units and puts new size attributes in place of the old
 * ones. What follows the root tag is copied unchanged. No state is kept between calls.
 */
#include "platform/sdl/svg_crop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace sdl {
namespace {

// The offsets count from the start of the searched text, so that the caller can cut the attribute
// out; value is a view into that same text and must not outlive it.
struct Attribute {
  std::size_t start;  // of the name
  std::size_t end;    // past the closing quote
  std::string_view value;
};

// The attribute in the tag [begin, end) of text, matched on the whole name.
std::optional<Attribute> FindAttribute(std::string_view text, std::size_t begin, std::size_t end,
                                       std::string_view name) {
  for (std::size_t at = text.find(name, begin); at != std::string_view::npos && at < end;
       at = text.find(name, at + 1)) {
    // The caller starts past "<svg", so there is a character before the hit. Requiring whitespace
    // there makes "stroke-width" no match for "width".
    const char before = text[at - 1];
    if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
    std::size_t p = at + name.size();
    while (p < end && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n')) ++p;
    if (p >= end || text[p] != '=') continue;
    ++p;
    while (p < end && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n')) ++p;
    if (p >= end || (text[p] != '"' && text[p] != '\'')) continue;
    const char quote = text[p];
    const std::size_t close = text.find(quote, p + 1);
    if (close == std::string_view::npos || close >= end) return std::nullopt;
    return Attribute{at, close + 1, text.substr(p + 1, close - p - 1)};
  }
  return std::nullopt;
}

// Numbers separated by spaces or commas; a plain length may end in "px".
std::vector<double> Numbers(std::string_view value) {
  std::vector<double> out;
  std::string text(value);
  const char* p = text.c_str();
  while (*p) {
    if (*p == ' ' || *p == ',' || *p == '\t' || *p == '\n') {
      ++p;
      continue;
    }
    char* next = nullptr;
    const double v = std::strtod(p, &next);
    // No progress means something that is no number, and the whole list is dropped: "100%" reads
    // 100, then stops at '%' and gives an empty result.
    if (next == p) return {};
    out.push_back(v);
    p = next;
    if (p[0] == 'p' && p[1] == 'x') p += 2;
  }
  return out;
}

}  // namespace

std::optional<std::string> CropSvg(std::string_view svg, int width, int height, PixelRect part) {
  if (width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0) return std::nullopt;
  const std::size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::size_t tag = open + 4;

  const auto viewBox = FindAttribute(svg, tag, close, "viewBox");
  const auto w = FindAttribute(svg, tag, close, "width");
  const auto h = FindAttribute(svg, tag, close, "height");
  const auto aspect = FindAttribute(svg, tag, close, "preserveAspectRatio");
  double box[4];
  if (viewBox) {
    const std::vector<double> v = Numbers(viewBox->value);
    if (v.size() != 4) return std::nullopt;
    std::copy(v.begin(), v.end(), box);
  } else {
    const std::vector<double> vw = w ? Numbers(w->value) : std::vector<double>{};
    const std::vector<double> vh = h ? Numbers(h->value) : std::vector<double>{};
    if (vw.size() != 1 || vh.size() != 1) return std::nullopt;
    // Without a view box one unit is one pixel of the stated size, counted from the top left
    // corner.
    box[0] = box[1] = 0;
    box[2] = vw[0];
    box[3] = vh[0];
  }
  for (double v : box)
    if (!std::isfinite(v)) return std::nullopt;
  if (box[2] <= 0 || box[3] <= 0) return std::nullopt;
  const bool stretched = aspect && aspect->value.find("none") != std::string_view::npos;
  const double shape = box[2] / box[3];
  const double drawn = static_cast<double>(width) / height;
  // A picture that keeps its shape would leave margins in another one; 1% is let through for
  // rounding. A 200 x 100 box at 400 x 201 is off by 0.005 and passes, at 400 x 210 by 0.05 and is
  // refused.
  if (!stretched && std::abs(shape / drawn - 1) > 0.01) return std::nullopt;

  // The part in the picture's own units, scaled on each axis like the whole drawing.
  const double sx = box[2] / width, sy = box[3] / height;
  char root[256];
  // A box of 0 0 100 50 drawn at 1000 x 500 has 0.1 units per pixel, so the part at 200,100 of 300
  // x 200 pixels gets the view box "20 10 30 20".
  std::snprintf(root, sizeof root,
                " width=\"%d\" height=\"%d\" viewBox=\"%.6g %.6g %.6g %.6g\""
                " preserveAspectRatio=\"none\"",
                part.width, part.height, box[0] + part.x * sx, box[1] + part.y * sy,
                part.width * sx, part.height * sy);

  // The root's own size attributes go; the rest of the tag stays as it was.
  std::vector<Attribute> dropped;
  for (const auto& a : {viewBox, w, h, aspect})
    if (a) dropped.push_back(*a);
  // The attributes may stand in any order in the tag, while the copying below only moves forward.
  std::sort(dropped.begin(), dropped.end(),
            [](const Attribute& a, const Attribute& b) { return a.start < b.start; });
  std::string out(svg.substr(0, tag));
  out += root;
  std::size_t from = tag;
  for (const Attribute& a : dropped) {
    out.append(svg.substr(from, a.start - from));
    from = a.end;
  }
  out.append(svg.substr(from));
  return out;
}

}  // namespace sdl
