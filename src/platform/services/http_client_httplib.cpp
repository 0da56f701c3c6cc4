/*
 * Sends requests to one server through cpp-httplib and turns each result into an HttpAnswer. The
 * factory at the end builds the client, whose constructor fixes the origin, path prefix, timeouts
 * and keep-alive before the first Send. An HTTP error status is passed on as an answer like any
 * other; status 0 is left for an exchange that brought no response.
 */
#include <httplib.h>

#include <charconv>

#include "platform/services/http_client.h"

namespace services {
namespace {

class HttplibClient final : public HttpClient {
 public:
  HttplibClient(const ServerAddress& address, const ServerOptions& options)
      : client_(address.origin), prefix_(address.prefix) {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    auto set = [](auto&& setter, std::chrono::milliseconds ms) {
      // The setters take whole seconds and the microseconds left over: 2500 ms becomes 2500000 us,
      // passed as 2 and 500000.
      const auto us = duration_cast<microseconds>(ms).count();
      setter(static_cast<time_t>(us / 1000000), static_cast<time_t>(us % 1000000));
    };
    set([this](time_t s, time_t us) { client_.set_connection_timeout(s, us); },
        options.connectTimeout);
    set([this](time_t s, time_t us) { client_.set_read_timeout(s, us); }, options.readTimeout);
    set([this](time_t s, time_t us) { client_.set_write_timeout(s, us); }, options.readTimeout);
    client_.set_keep_alive(true);
  }

  HttpAnswer Send(const HttpRequest& request) override {
    httplib::Headers headers;
    if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
    if (!request.ifNoneMatch.empty()) headers.emplace("If-None-Match", request.ifNoneMatch);
    const std::string path = prefix_ + request.path;
    const char* type = "application/json";
    // Any method other than GET and PUT goes out as a POST, and a GET leaves the body out.
    httplib::Result result = request.method == "GET" ? client_.Get(path, headers)
                             : request.method == "PUT"
                                 ? client_.Put(path, headers, request.body, type)
                                 : client_.Post(path, headers, request.body, type);
    HttpAnswer answer;
    // The result holds no response here, so it must not be read further.
    if (!result) {
      answer.error = httplib::to_string(result.error());
      return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    answer.etag = result->get_header_value("ETag");
    const std::string retry = result->get_header_value("Retry-After");
    long seconds = 0;
    auto [end, ec] = std::from_chars(retry.data(), retry.data() + retry.size(), seconds);
    // The whole text must be a number of seconds: "120" is taken, while a date, "12x", "-1" or a
    // missing header leaves the field unset.
    if (!retry.empty() && ec == std::errc() && end == retry.data() + retry.size() && seconds >= 0) {
      answer.retryAfterSeconds = seconds;
    }
    return answer;
  }

 private:
  httplib::Client client_;
  std::string prefix_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(const ServerAddress& address,
                                           const ServerOptions& options) {
  return std::make_unique<HttplibClient>(address, options);
}

}  // namespace services
