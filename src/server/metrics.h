#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace server {

// Requests, errors and latency per route, in the Prometheus text format.
class Metrics {
 public:
  // Every answer, also those refused before any route (too large, rate limited).
  void CountRequest(const std::string& route, int status);
  // The time a route's handler took.
  void RecordLatency(const std::string& route, double seconds);
  // The text of /metrics, with the rows of each table (as the store counted them, or none).
  std::string Render(const std::map<std::string, std::int64_t>& rows) const;

 private:
  static constexpr std::array<double, 12> kBuckets = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                      0.05,   0.1,   0.25,   0.5,   1,    2.5};
  struct Latency {
    std::array<std::uint64_t, kBuckets.size()> counts{};
    std::uint64_t count = 0;
    double sum = 0;
  };
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  std::map<std::string, Latency> latency_;
};

}  // namespace server
