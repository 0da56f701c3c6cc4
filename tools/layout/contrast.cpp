/*
 * Works out how well a text stands out from its ground, by the WCAG contrast formula. Channels are
 * decoded from sRGB to linear light and weighted into one luminance, and two luminances make a
 * ratio. TextContrast applies that ratio pixel by pixel to two renderings of a frame and keeps the
 * highest.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace layout {
namespace {

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(engine::Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float ContrastRatio(engine::Color a, engine::Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Blends the encoded sRGB values, not linear light: white at alpha 0.25 over black gives 0.25 a
// channel. The clamp keeps both weights within 0 to 1.
engine::Color Over(engine::Color top, engine::Color below) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
          top.b * a + below.b * (1 - a), 1};
}

float TextContrast(const PixelView& withTexts, const PixelView& withoutTexts, const Box& box) {
  const int width = std::min(withTexts.width, withoutTexts.width);
  const int height = std::min(withTexts.height, withoutTexts.height);
  // Floor and ceil widen the box to whole pixels and the clamps keep it inside both views, so a
  // box wholly off the frame visits no pixel and returns 1.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(box.right)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(box.bottom)));
  auto colour = [](const PixelView& view, int x, int y) {
    const std::uint8_t* p = view.rgba + (static_cast<std::size_t>(y) * view.width + x) * 4;
    return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  };
  float strongest = 1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const engine::Color ink = colour(withTexts, x, y), ground = colour(withoutTexts, x, y);
      if (ink != ground) strongest = std::max(strongest, ContrastRatio(ink, ground));
    }
  }
  return strongest;
}

}  // namespace layout
