/*
 * Gives the routes their shared way of answering. Route wraps each handler with Guarded, which
 * times it and turns exceptions into JSON errors, then registers it and notes its path in
 * api.patterns. RefuseOtherMethods reads that list, so it must run after the last Route call.
 * SendError and SendRateLimited end in SendJson, which gives errors one common shape.
 */
#include "server/api.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace server {

void SendJson(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  // A message may quote a path, whose bytes need not be UTF-8.
  res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                  "application/json");
}

void SendError(httplib::Response& res, int status, const std::string& code,
               const std::string& message) {
  SendJson(res, status, {{"error", {{"code", code}, {"message", message}}}});
}

void SendRateLimited(httplib::Response& res, int seconds) {
  // The wait goes out twice: in the header for programs and in the message for people.
  res.set_header("Retry-After", std::to_string(seconds));
  SendError(res, 429, "rate_limited",
            "too many requests; try again in " + std::to_string(seconds) + " s");
}

std::optional<nlohmann::json> ReadJsonObject(const httplib::Request& req, httplib::Response& res) {
  // With exceptions turned off, broken JSON gives a discarded value instead of throwing. It is
  // answered 400 here and does not end up as a 500 in Guarded.
  nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
  if (body.is_discarded()) {
    SendError(res, 400, "bad_json", "the body is not JSON");
    return std::nullopt;
  }
  if (!body.is_object()) {
    SendError(res, 400, "bad_request", "the body must be a JSON object");
    return std::nullopt;
  }
  return body;
}

httplib::Server::Handler Guarded(Api& api, std::string route, Handler handler) {
  // The closure runs long after this call returns, so it owns route and handler. It only refers to
  // api, which must outlive the server's handlers.
  return [&api, route = std::move(route), handler = std::move(handler)](const httplib::Request& req,
                                                                        httplib::Response& res) {
    const auto start = std::chrono::steady_clock::now();
    try {
      handler(req, res);
    } catch (const StoreUnavailable& error) {
      // The exception's text goes to the log only; the client gets a fixed sentence.
      std::cerr << "slidelab-server: " << route << ": the database is unavailable: " << error.what()
                << "\n";
      SendError(res, 503, "unavailable", "the database is unavailable; try again later");
    } catch (const std::exception& error) {
      std::cerr << "slidelab-server: " << route << ": " << error.what() << "\n";
      SendError(res, 500, "internal", "the server failed to answer");
    }
    // This is reached after a caught exception too, so failed requests count in the route's
    // latency.
    api.metrics.RecordLatency(
        route, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };
}

void Route(httplib::Server& server, Api& api, Method method, const std::string& pattern,
           const std::string& route, Handler handler) {
  auto wrapped = Guarded(api, route, std::move(handler));
  switch (method) {
    case Method::Get:
      server.Get(pattern, std::move(wrapped));
      break;
    case Method::Post:
      server.Post(pattern, std::move(wrapped));
      break;
    case Method::Put:
      server.Put(pattern, std::move(wrapped));
      break;
  }
  // A path can be registered for several methods, as /console/api/config is for GET and PUT. It is
  // kept once, so it gets one set of refusals.
  if (std::find(api.patterns.begin(), api.patterns.end(), pattern) == api.patterns.end())
    api.patterns.push_back(pattern);
}

void RefuseOtherMethods(httplib::Server& server, const Api& api) {
  const httplib::Server::Handler refuse = [](const httplib::Request& req, httplib::Response& res) {
    SendError(res, 405, "method_not_allowed", req.method + " is not allowed on " + req.path);
  };
  // Handlers match in the order they were added: these come after every real one.
  for (const std::string& pattern : api.patterns) {
    server.Get(pattern, refuse);
    server.Post(pattern, refuse);
    server.Put(pattern, refuse);
    server.Patch(pattern, refuse);
    server.Delete(pattern, refuse);
  }
}

std::string RouteOf(const std::string& path) {
  // Only the start of the path is compared, so "/v1/scores/abc" gives "scores". Unknown paths
  // share one label, which keeps the number of labels fixed whatever clients ask for.
  for (const char* route :
       {"signin", "events", "config", "scores", "leaderboards", "feedback", "health"})
    if (path.starts_with(std::string("/v1/") + route)) return route;
  if (path == "/metrics") return "metrics";
  if (path.starts_with("/console")) return "console";
  return "other";
}

std::int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace server
