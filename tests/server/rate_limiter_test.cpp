/*
 * Hands Take made-up times, so refills are tested without sleeping; nullopt lets a request
 * through, a number is the seconds to wait.
 */
#include "server/rate_limiter.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using std::chrono::milliseconds;

TEST(RateLimiter, ABurstOfTwiceTheRateThenOneARefillWithTheWaitToldInSeconds) {
  RateLimiter limiter(2);  // 2 a second, bursts of 4
  const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(limiter.Take("a", start), std::nullopt) << i;
  EXPECT_EQ(limiter.Take("a", start), 1);
  EXPECT_EQ(limiter.Take("b", start), std::nullopt) << "each key has its own bucket";
  // Half a second at 2 a second refills one token.
  EXPECT_EQ(limiter.Take("a", start + milliseconds(500)), std::nullopt);
  EXPECT_EQ(limiter.Take("a", start + milliseconds(500)), 1);

  RateLimiter slow(0.1);
  EXPECT_EQ(slow.Take("a", start), std::nullopt);
  // The next token takes 1 / 0.1 = 10 seconds.
  EXPECT_EQ(slow.Take("a", start), 10);
}

TEST(RateLimiter, ARateOfZeroLetsEverythingThrough) {
  RateLimiter off(0);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(off.Take("a"), std::nullopt);
}

}  // namespace
}  // namespace server
