/*
 * Checks the text form of vectors, the random generator and the conversion between Euler angles
 * and rotations. None of it needs an engine: each test calls the functions with fixed values or a
 * fixed seed, so its outcome is the same on every run.
 */
#include "engine/math.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"

namespace enginetest {
namespace {

using engine::Vec2;

struct TextCase {
  Vec2 value;
  const char* text;
};

class Vec2TextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(Vec2TextTest, HasTwoDecimalsWithHalvesRoundedAwayFromZero) {
  EXPECT_EQ(engine::ToString(GetParam().value), GetParam().text);
}

// 1.875 is exact in binary, a true half, and goes up to 1.88. 0.015f is stored slightly below
// 0.015 and gives 0.01. Small negatives that round to zero lose their minus sign.
INSTANTIATE_TEST_SUITE_P(Values, Vec2TextTest,
                         ::testing::Values(TextCase{{1.25f, 1.875f}, "(1.25, 1.88)"},
                                           TextCase{{0.625f, 3.125f}, "(0.63, 3.13)"},
                                           TextCase{{-0.625f, 0}, "(-0.63, 0.00)"},
                                           TextCase{{2, -0.001f}, "(2.00, 0.00)"},
                                           TextCase{{9.999f, 1e6f}, "(10.00, 1000000.00)"},
                                           TextCase{{0.1f, -4.375f}, "(0.10, -4.38)"},
                                           // The float's exact value decides, not the
                                           // decimal it was written as.
                                           TextCase{{0.015f, -2.675f}, "(0.01, -2.67)"},
                                           TextCase{{1e20f, -0.005f},
                                                    "(100000002004087734272.00, 0.00)"}));

TEST(RandomTest, IsReproduciblePerSeedAndCoversTheRange) {
  engine::Random a(42), b(42), c(43);
  std::vector<int> first, second, other;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.Range(0, 10));
    second.push_back(b.Range(0, 10));
    other.push_back(c.Range(0, 10));
  }
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  const std::set<int> values(first.begin(), first.end());
  // The upper bound is left out: 10 does not occur.
  EXPECT_EQ(values, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // An empty range gives its lower bound, and a range of one value gives that value.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(-3, -2), -3);
}

TEST(RandomTest, IsUniform) {
  engine::Random random(7);
  int counts[10] = {};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, 10)];
  // About 10000 of each are expected, give or take 1000. The standard deviation is near 95, so the
  // margin is wide for an even generator yet catches a clear bias.
  for (int count : counts) EXPECT_NEAR(count, kDraws / 10, kDraws / 100);
}

TEST(RotationTest, EulerAnglesSurviveTheRoundTrip) {
  // The angles lie from 0 up to 360 and must come back in that form: 350 as 350, not as -10.
  for (const engine::Vec3 e :
       {engine::Vec3{0, 0, 90}, engine::Vec3{30, 40, 50}, engine::Vec3{350, 10, 200}}) {
    const engine::Vec3 back = engine::EulerFromRotation(engine::RotationFromEuler(e));
    EXPECT_NEAR(back.x, e.x, 1e-3f);
    EXPECT_NEAR(back.y, e.y, 1e-3f);
    EXPECT_NEAR(back.z, e.z, 1e-3f);
  }
}

}  // namespace
}  // namespace enginetest
