#include "server/rate_limiter.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// Beyond this many keys the full buckets (idle long enough) are dropped: a flood of new
// addresses cannot grow the table without end.
constexpr std::size_t kPruneAt = 100000;

}  // namespace

RateLimiter::RateLimiter(double rate) : rate_(rate), burst_(std::max(1.0, 2 * rate)) {}

std::optional<int> RateLimiter::Take(const std::string& key, Clock::time_point now) {
  if (rate_ <= 0) return std::nullopt;
  std::lock_guard lock(mutex_);
  if (buckets_.size() >= kPruneAt) ForgetFullBuckets(now);
  auto [it, added] = buckets_.try_emplace(key, Bucket{burst_, now});
  Bucket& bucket = it->second;
  const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
  bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, elapsed) * rate_);
  bucket.last = now;
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return std::nullopt;
  }
  return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) / rate_)));
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
  std::erase_if(buckets_, [&](const auto& entry) {
    const double elapsed = std::chrono::duration<double>(now - entry.second.last).count();
    return entry.second.tokens + elapsed * rate_ >= burst_;
  });
}

}  // namespace server
