// Our own load generator for slidelab-server: many clients at once, each signed in with its
// own token, sending event batches or reading a leaderboard, with the rate and latencies.
// usage: slidelab_server_load events|leaderboard --url HOST:PORT [--url ...] [--clients N]
//          [--seconds S] [--batch N] [--token TOKEN]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The client count is the total over all addresses, not a count for each: client c talks to
// address c modulo their number.
struct Settings {
  std::string mode;
  std::vector<std::string> urls;
  int clients = 50;
  double seconds = 10;
  int batch = 50;
  double rate = 0;  // requests a second per client; 0: each as soon as the last is answered
};

struct Target {
  std::string host;
  int port;
};

// Splits at the last colon, so "localhost:8080" gives the host "localhost" and port 8080. The port
// is required: without a colon the whole text goes to std::stoi, which throws on a plain name.
Target Parse(const std::string& url) {
  const auto colon = url.rfind(':');
  return {url.substr(0, colon), std::stoi(url.substr(colon + 1))};
}

// Sorts the caller's values in place and picks one of them without interpolating. Of 200 values, p
// 0.5 takes index 100; p 1.0 would give index 200, one past the end, and is held to 199, the
// maximum. No values give 0.
double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

// Ids join the client's number with a running one, so no two clients share an id within a run.
// Client 3 with first 50 and size 50 makes c3-50 to c3-99, with times one second apart.
std::string Batch(int client, long long first, int size) {
  nlohmann::json events = nlohmann::json::array();
  for (int i = 0; i < size; ++i)
    events.push_back({{"id", "c" + std::to_string(client) + "-" + std::to_string(first + i)},
                      {"name", i % 2 ? "playing_board_1-1" : "board_started"},
                      {"time", 1767225600 + first + i},
                      {"session", "s" + std::to_string(client)}});
  return nlohmann::json({{"events", events}}).dump();
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (argc < 2) {
    std::cerr << "usage: slidelab_server_load events|leaderboard --url HOST:PORT ...\n";
    return 2;
  }
  settings.mode = argv[1];
  // Options are read as name and value pairs. Each --url adds an address; for the others the last
  // value given wins.
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--url") settings.urls.push_back(value);
    if (arg == "--clients") settings.clients = std::stoi(value);
    if (arg == "--seconds") settings.seconds = std::stod(value);
    if (arg == "--batch") settings.batch = std::stoi(value);
    if (arg == "--rate") settings.rate = std::stod(value);
  }
  if (settings.urls.empty() || (settings.mode != "events" && settings.mode != "leaderboard")) {
    std::cerr << "slidelab_server_load: needs a mode (events, leaderboard) and --url\n";
    return 2;
  }

  // Sign every client in first, so that the timed part is only the load itself.
  std::vector<std::string> tokens(settings.clients);
  for (int c = 0; c < settings.clients; ++c) {
    // The client's thread must pick its address by the same expression, so that a token goes back
    // to the instance that issued it.
    const Target target = Parse(settings.urls[c % settings.urls.size()]);
    httplib::Client client(target.host, target.port);
    const auto res = client.Post("/v1/signin", "{}", "application/json");
    if (!res || res->status != 201) {
      std::cerr << "slidelab_server_load: sign-in failed\n";
      return 1;
    }
    tokens[c] = nlohmann::json::parse(res->body)["token"];
    if (settings.mode == "leaderboard")
      client.Put("/v1/scores/LEVEL_1_1", {{"Authorization", "Bearer " + tokens[c]}},
                 R"({"moves":7})", "application/json");
  }

  // Client threads add to these counters without a lock; the latencies and the first failure's
  // text are written under the mutex.
  std::atomic<long long> stored{0}, requests{0}, failures{0};
  std::atomic<int> connected{0};
  std::mutex mutex;
  std::vector<double> latencies;
  std::string firstFailure;
  // Plain values, written before the flag below is set and read by the threads only after they see
  // it set.
  Clock::time_point start, end;
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int c = 0; c < settings.clients; ++c)
    threads.emplace_back([&, c] {
      const Target target = Parse(settings.urls[c % settings.urls.size()]);
      httplib::Client client(target.host, target.port);
      client.set_keep_alive(true);
      // Without it a request waits for the delayed acknowledgement of the one before.
      client.set_tcp_nodelay(true);
      client.set_read_timeout(30);
      const httplib::Headers headers = {{"Authorization", "Bearer " + tokens[c]}};
      // Every connection is open before the clock starts.
      client.Get("/v1/health");
      ++connected;
      while (!go) std::this_thread::yield();
      // Kept per thread, so that recording a latency takes no lock during the timed part.
      std::vector<double> mine;
      long long next = 0;
      // Paced clients start spread over one interval; a late answer delays the next
      // request, and the wait counts as its latency from the time it was due.
      const auto interval = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(settings.rate > 0 ? 1 / settings.rate : 0));
      // At 2 requests a second the interval is 500 ms, so client 10 of 50 first sends 100 ms after
      // the start.
      auto due = start + interval * c / settings.clients;
      while (Clock::now() < end) {
        const bool events = settings.mode == "events";
        // Built before the wait and the time stamp, so making the JSON does not count in an
        // unpaced latency.
        const std::string body = events ? Batch(c, next, settings.batch) : "";
        if (settings.rate > 0) {
          std::this_thread::sleep_until(due);
          // The loop's test ran before the sleep, so a request due at or after the end is dropped
          // here.
          if (due >= end) break;
        }
        const auto sent = settings.rate > 0 ? due : Clock::now();
        // Steps from the due time, not from now: a client that fell behind sends without sleeping
        // until it has caught up.
        due += interval;
        const httplib::Result res =
            events ? client.Post("/v1/events", headers, body, "application/json")
                   : client.Get("/v1/leaderboards/LEVEL_1_1", headers);
        // Moves on even after a failure, so a failed batch's ids are not sent again.
        if (events) next += settings.batch;
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        ++requests;
        if (!res || res->status != 200) {
          // The increment returns 0 to exactly one thread, so a single failure is recorded however
          // many come together.
          if (failures++ == 0) {
            std::lock_guard lock(mutex);
            firstFailure = res ? std::to_string(res->status) + " " + res->body
                               : httplib::to_string(res.error());
          }
          continue;
        }
        if (settings.mode == "events")
          stored += nlohmann::json::parse(res->body)["stored"].get<int>();
      }
      std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  while (connected < settings.clients) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  start = Clock::now();
  end = start + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(settings.seconds));
  go = true;
  for (auto& thread : threads) thread.join();
  if (!firstFailure.empty()) std::cerr << "first failure: " << firstFailure << "\n";
  // Taken after the joins, so requests still in flight at the end count in both the total and the
  // time it is divided by.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "%s: %d clients on %zu instance(s), %.1f s: %lld requests (%lld failed), %.0f requests/s",
      settings.mode.c_str(), settings.clients, settings.urls.size(), elapsed, requests.load(),
      failures.load(), requests / elapsed);
  if (settings.mode == "events") std::printf(", %.0f events stored/s", stored / elapsed);
  if (settings.rate > 0) std::printf(" (paced: %.1f requests/s a client)", settings.rate);
  std::printf("; latency ms p50 %.2f p99 %.2f max %.2f\n", Percentile(latencies, 0.5),
              Percentile(latencies, 0.99), Percentile(latencies, 1.0));
  return failures == 0 ? 0 : 1;
}
