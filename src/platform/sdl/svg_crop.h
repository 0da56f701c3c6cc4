#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// A part of a picture drawn at width x height pixels, in those pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend auto operator<=>(const PixelRect&, const PixelRect&) = default;
};

// The SVG text rewritten so that, drawn at part.width x part.height, it shows just that part
// of the picture drawn at width x height. None when the root gives no size or view box, or
// when the picture would not fill width x height (it keeps its shape and is drawn at
// another), so that the part cannot be told from the text alone.
std::optional<std::string> CropSvg(std::string_view svg, int width, int height, PixelRect part);

}  // namespace sdl
