/*
 * Adds up answers and handler times under one mutex and writes them out as text for Prometheus.
 * Render() holds the same mutex while it reads, so a page shows a single moment, and it takes the
 * row counts from its caller, so no database work happens under the lock.
 */
#include "server/metrics.h"

#include <sstream>

namespace server {

void Metrics::CountRequest(const std::string& route, int status) {
  std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
}

void Metrics::RecordLatency(const std::string& route, double seconds) {
  std::lock_guard lock(mutex_);
  Latency& latency = latency_[route];
  // Buckets are cumulative, as Prometheus expects: 0.03 s counts in the six from 0.05 to 2.5, and
  // 3 s in none of them, only in count.
  for (std::size_t i = 0; i < kBuckets.size(); ++i)
    if (seconds <= kBuckets[i]) ++latency.counts[i];
  ++latency.count;
  latency.sum += seconds;
}

std::string Metrics::Render(const std::map<std::string, std::int64_t>& rows) const {
  std::ostringstream out;
  std::lock_guard lock(mutex_);
  out << "# HELP slidelab_requests_total Requests answered, by route and status.\n"
         "# TYPE slidelab_requests_total counter\n";
  for (const auto& [key, count] : requests_)
    out << "slidelab_requests_total{route=\"" << key.first << "\",status=\"" << key.second << "\"} "
        << count << "\n";
  out << "# HELP slidelab_errors_total Requests answered with a status of 500 or more.\n"
         "# TYPE slidelab_errors_total counter\n";
  // Summed from requests_ on each call: three answers of 500 and two of 503 on a route give 5. A
  // route without errors gets no line.
  std::map<std::string, std::uint64_t> errors;
  for (const auto& [key, count] : requests_)
    if (key.second >= 500) errors[key.first] += count;
  for (const auto& [route, count] : errors)
    out << "slidelab_errors_total{route=\"" << route << "\"} " << count << "\n";
  out << "# HELP slidelab_request_seconds Time to answer a request.\n"
         "# TYPE slidelab_request_seconds histogram\n";
  for (const auto& [route, latency] : latency_) {
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
      out << "slidelab_request_seconds_bucket{route=\"" << route << "\",le=\"" << kBuckets[i]
          << "\"} " << latency.counts[i] << "\n";
    // The +Inf bucket is the total, which takes in the requests slower than the last bound.
    out << "slidelab_request_seconds_bucket{route=\"" << route << "\",le=\"+Inf\"} "
        << latency.count << "\n";
    out << "slidelab_request_seconds_sum{route=\"" << route << "\"} " << latency.sum << "\n";
    out << "slidelab_request_seconds_count{route=\"" << route << "\"} " << latency.count << "\n";
  }
  out << "# HELP slidelab_rows Rows stored, by table.\n# TYPE slidelab_rows gauge\n";
  for (const auto& [table, count] : rows)
    out << "slidelab_rows{table=\"" << table << "\"} " << count << "\n";
  return out.str();
}

}  // namespace server
