/*
 * Derives a text's role from its object's name and, from the role, the least size it may be drawn
 * at.
 */
#include "text_roles.h"

#include <algorithm>

namespace layout {
namespace {

// The share is taken of a height in pixels, while the floor is in points and must be multiplied by
// the pixels per point.
struct RoleSize {
  float shareOfHeight;
  float floorPoints;
};

RoleSize SizeOf(TextRole role) {
  switch (role) {
    case TextRole::Title:
      return {0.045f, 20};
    case TextRole::Counter:
      return {0.035f, 16};
    case TextRole::Body:
      break;
  }
  return {0.026f, 12};
}

}  // namespace

TextRole RoleOf(std::string_view name) {
  if (name == "TextViewScoreStep") return TextRole::Counter;
  if (name == "TvChemicalName") return TextRole::Title;
  // Case matters, and whatever stands before the ending is ignored.
  if (name.ends_with("Title") && !name.ends_with("Subtitle")) return TextRole::Title;
  return TextRole::Body;
}

std::string_view RoleName(TextRole role) {
  switch (role) {
    case TextRole::Title:
      return "title";
    case TextRole::Counter:
      return "counter";
    case TextRole::Body:
      break;
  }
  return "body";
}

float MinimumPixelSize(TextRole role, float screenHeight, float pixelsPerPoint) {
  const RoleSize size = SizeOf(role);
  // At one pixel a point, a title's share overtakes its floor from a height of 445 pixels up.
  return std::max(size.shareOfHeight * screenHeight, size.floorPoints * pixelsPerPoint);
}

bool IsLargeText(float pixelSize, bool bold, float pixelsPerPoint) {
  const float points = pixelSize / pixelsPerPoint;
  // The bold bound lies just under 18.67, so 56 pixels at 3 a point pass.
  return points >= 24 || (bold && points >= 18.66f);
}

}  // namespace layout
