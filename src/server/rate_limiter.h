#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

// A token bucket per key (a token, an address): `rate` requests a second on average, bursts
// of up to twice that. The counters live in this process only, the one state a server keeps
// between requests: behind a load balancer each instance counts what it sees.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // A rate of 0 lets everything through.
  explicit RateLimiter(double rate);

  // Nothing when the request may go on; else the whole seconds to wait.
  std::optional<int> Take(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  void ForgetFullBuckets(Clock::time_point now);

  double rate_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace server
