/*
 * Wires one httplib server to the API and runs it. A request first passes the pre-routing handler,
 * which adds the cross-origin headers and takes from the address limiter; then come the routes,
 * the error handler for refusals without a body, and the logger that counts the answer. The
 * handlers keep pointers to this object, so it must stay in place while serving. Bind() has to
 * succeed before Serve(), which blocks until Stop() is called from elsewhere.
 */
#include "server/http_server.h"

#include <algorithm>

#include "server/routes.h"

namespace server {
namespace {

constexpr std::size_t kLargestBody = 64 * 1024;

// A status without a case falls back by its class: 502 gives "internal", 418 gives "bad_request".
const char* CodeOf(int status) {
  switch (status) {
    case 400:
      return "bad_request";
    case 401:
      return "unauthorized";
    case 403:
      return "forbidden";
    case 404:
      return "not_found";
    case 405:
      return "method_not_allowed";
    case 413:
      return "too_large";
    case 429:
      return "rate_limited";
    case 503:
      return "unavailable";
    default:
      return status >= 500 ? "internal" : "bad_request";
  }
}

}  // namespace

HttpServer::HttpServer(const Options& options, Store& store) : api_(options, store) {
  const int threads = options.threads;
  // httplib calls this when it starts listening and owns the pool it gets. The count is captured
  // by value, as the lambda outlives this constructor.
  server_.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_.set_payload_max_length(kLargestBody);
  server_.set_read_timeout(options.readTimeoutSeconds);
  server_.set_write_timeout(options.readTimeoutSeconds);
  server_.set_keep_alive_timeout(options.readTimeoutSeconds);
  server_.set_tcp_nodelay(true);
  server_.set_keep_alive_max_count(10000);

  server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Goes before the limiter, so that a page from an allowed origin can read the 429 as well.
    AddCrossOrigin(req, res);
    if (const auto wait = api_.addressLimiter.Take(req.remote_addr)) {
      SendRateLimited(res, *wait);
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // Refusals made by the HTTP layer itself (too large, no such path) get the same JSON.
  server_.set_error_handler(
      httplib::Server::HandlerWithResponse([](const httplib::Request& req, httplib::Response& res) {
        // An answer that already carries a body, such as a route's own error, is left as it is.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const std::string message = res.status == 413   ? "the body is larger than 64 KB"
                                    : res.status == 404 ? "no such path: " + req.path
                                                        : "the request was refused";
        SendError(res, res.status, CodeOf(res.status), message);
        return httplib::Server::HandlerResponse::Handled;
      }));
  server_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
    api_.metrics.CountRequest(RouteOf(req.path), res.status);
  });
  server_.Options(R"(.*)", [](const httplib::Request&, httplib::Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT, OPTIONS");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, If-None-Match");
    res.set_header("Access-Control-Max-Age", "600");
  });

  AddSigninRoutes(server_, api_);
  AddEventRoutes(server_, api_);
  AddConfigRoutes(server_, api_);
  AddScoreRoutes(server_, api_);
  AddFeedbackRoutes(server_, api_);
  AddHealthRoutes(server_, api_);
  AddConsoleRoutes(server_, api_);
  RefuseOtherMethods(server_, api_);
}

// A caller that is not allowed just gets no headers: the request is still answered, and it is the
// browser that withholds the answer from the page.
void HttpServer::AddCrossOrigin(const httplib::Request& req, httplib::Response& res) const {
  const std::string origin = req.get_header_value("Origin");
  if (origin.empty()) return;
  const auto& allowed = api_.options.origins;
  if (std::find(allowed.begin(), allowed.end(), origin) == allowed.end() &&
      std::find(allowed.begin(), allowed.end(), "*") == allowed.end())
    return;
  // The caller's own origin is sent back even when "*" matched, so answers differ by Origin and
  // Vary keeps caches from mixing them.
  res.set_header("Access-Control-Allow-Origin", origin);
  res.set_header("Access-Control-Expose-Headers", "ETag, Retry-After");
  res.set_header("Vary", "Origin");
}

// Port 0 gives the port the system chose; with 8080 the result is 8080 or -1.
int HttpServer::Bind() {
  if (api_.options.port == 0) return server_.bind_to_any_port(api_.options.host);
  return server_.bind_to_port(api_.options.host, api_.options.port) ? api_.options.port : -1;
}

bool HttpServer::Serve() {
  return server_.listen_after_bind();
}

void HttpServer::Stop() {
  server_.stop();
}

bool HttpServer::running() const {
  return server_.is_running();
}

}  // namespace server
