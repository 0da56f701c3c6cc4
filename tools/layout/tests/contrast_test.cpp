#include "contrast.h"

#include <gtest/gtest.h>

#include <vector>

namespace layout {
namespace {

using engine::Color;

TEST(LayoutContrast, RatiosOfTheGamesColours) {
  struct Case {
    Color a, b;
    float ratio;
  } cases[] = {
      {Color::Black(), Color::White(), 21.0f},
      {Color::White(), Color::White(), 1.0f},
      // Light text on the scenes' blue, and the buttons' white on the platform's blue.
      {Color::FromRGBA8(0xF4, 0xF6, 0xFA), Color::FromRGBA8(0x1B, 0x2A, 0x41), 13.35f},
      {Color::White(), Color::FromRGBA8(40, 120, 200), 4.54f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.05f);
    EXPECT_NEAR(ContrastRatio(c.b, c.a), c.ratio, 0.05f) << "either way round";
  }
  EXPECT_EQ(Over({1, 1, 1, 0.5f}, Color::Black()), (Color{0.5f, 0.5f, 0.5f, 1}));
}

// Rows of four pixels: the frame with its text and the same frame without.
struct Frames {
  std::vector<std::uint8_t> with, without;
  PixelView With() const { return {static_cast<int>(with.size() / 4), 1, with.data()}; }
  PixelView Without() const { return {static_cast<int>(without.size() / 4), 1, without.data()}; }
};

Frames Row(std::initializer_list<int> withGrey, std::initializer_list<int> withoutGrey) {
  Frames f;
  for (int g : withGrey)
    f.with.insert(f.with.end(), {std::uint8_t(g), std::uint8_t(g), std::uint8_t(g), 255});
  for (int g : withoutGrey)
    f.without.insert(f.without.end(), {std::uint8_t(g), std::uint8_t(g), std::uint8_t(g), 255});
  return f;
}

TEST(LayoutContrast, ATextIsJudgedByTheCoreOfItsLetters) {
  // Black letters on white: a smoothed edge (128) and a core (0).
  const Frames plain = Row({255, 128, 0, 255}, {255, 255, 255, 255});
  EXPECT_NEAR(TextContrast(plain.With(), plain.Without(), {0, 0, 4, 1}), 21.0f, 0.01f);
  // Only the edge inside the box: what shows there.
  EXPECT_LT(TextContrast(plain.With(), plain.Without(), {0, 0, 2, 1}), 5.0f);
  // A veil over text and ground alike (a locked card): the ink is what the veil leaves.
  const Frames veiled = Row({150, 120, 150}, {150, 150, 150});
  EXPECT_NEAR(TextContrast(veiled.With(), veiled.Without(), {0, 0, 3, 1}),
              ContrastRatio(Color::FromRGBA8(120, 120, 120), Color::FromRGBA8(150, 150, 150)),
              0.01f);
  EXPECT_EQ(TextContrast(veiled.Without(), veiled.Without(), {0, 0, 3, 1}), 1.0f)
      << "no mark at all";
  EXPECT_EQ(TextContrast(plain.With(), plain.Without(), {10, 0, 20, 1}), 1.0f) << "off the frame";
}

}  // namespace
}  // namespace layout
