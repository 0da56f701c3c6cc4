#pragma once

#include <string_view>

namespace layout {

// What a text is for, which sets how large it must be drawn.
enum class TextRole { Title, Counter, Body };

// From the label's object: titles are named so (a window's or a scene's "Title", a book
// card's chemical name), the board's move counter by its view; every other text is body.
TextRole RoleOf(std::string_view objectName);
std::string_view RoleName(TextRole role);

// The least pixel size for the role: a share of the screen's height (titles 4.5 %, the
// counter 3.5 %, body 2.6 %), but on a screen too low for that share to read (a phone
// turned, a wide window) never less than a floor in points.
float MinimumPixelSize(TextRole role, float screenHeight, float pixelsPerPoint);

// Large enough that 3:1 contrast reads: 24 points, or 18.67 bold.
bool IsLargeText(float pixelSize, bool bold, float pixelsPerPoint);

}  // namespace layout
