#pragma once

#include <httplib.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/metrics.h"
#include "server/options.h"
#include "server/rate_limiter.h"
#include "server/store.h"

namespace server {

// What every route shares. Nothing of a request is kept here: any instance may answer any
// request (only the rate limiter counts).
struct Api {
  Api(const Options& options, Store& store)
      : options(options),
        store(store),
        tokenLimiter(options.tokenRate),
        addressLimiter(options.addressRate) {}
  const Options& options;
  Store& store;
  Metrics metrics;
  RateLimiter tokenLimiter;
  RateLimiter addressLimiter;
  std::vector<std::string> patterns;  // every route's path, for the 405 of other methods
};

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

void SendJson(httplib::Response& res, int status, const nlohmann::json& body);
void SendError(httplib::Response& res, int status, const std::string& code,
               const std::string& message);
void SendRateLimited(httplib::Response& res, int seconds);

// The body as a JSON object, or nothing after answering 400.
std::optional<nlohmann::json> ReadJsonObject(const httplib::Request& req, httplib::Response& res);

// Wraps a route's handler: its latency, and a store that fails becomes 503 or 500.
httplib::Server::Handler Guarded(Api& api, std::string route, Handler handler);

// Registers the handler for one method of a path.
enum class Method { Get, Post, Put };
void Route(httplib::Server& server, Api& api, Method method, const std::string& pattern,
           const std::string& route, Handler handler);
// After every route: 405 for the methods a known path does not take.
void RefuseOtherMethods(httplib::Server& server, const Api& api);

// The route's label in the metrics ("events", "scores"), from a request's path.
std::string RouteOf(const std::string& path);

std::int64_t UnixNow();

}  // namespace server
