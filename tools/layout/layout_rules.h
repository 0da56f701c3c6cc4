#pragma once

#include <string>
#include <vector>

#include "survey.h"

namespace layout {

// One thing wrong with one item; `detail` gives the figures, which the list of known faults
// leaves out.
struct Fault {
  std::string window;
  std::string path;
  std::string kind;
  std::string detail;
};

// The least touch area, in points across and down.
inline constexpr float kMinTouchPoints = 44;
inline constexpr float kMinContrast = 4.5f;
inline constexpr float kMinContrastLarge = 3.0f;

// Every fault of the items that belong to `window` ("-": the scene's own), in the survey's
// order: texts that do not fit their box, leave the screen or their window's card, overlap
// another text or a button they are not part of, are too small for their role or lack
// contrast; buttons whose touch area is too small or leaves the safe area. Hidden items
// are not looked at.
std::vector<Fault> CheckLayout(const Survey& survey, const std::string& window);

}  // namespace layout
