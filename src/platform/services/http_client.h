#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/server_options.h"

namespace services {

struct HttpRequest {
  std::string method;  // "GET", "POST", "PUT"
  std::string path;    // under the server's prefix: "/v1/events"
  std::string body;    // JSON, or empty for none
  std::string token;   // sent as a bearer token when not empty
  std::string ifNoneMatch;
};

struct HttpAnswer {
  int status = 0;  // 0: no answer at all (see error)
  std::string body;
  std::string etag;
  std::optional<long> retryAfterSeconds;
  std::string error;  // why there was no answer
};

// Talks to the game's server; blocks, so it is called on the sender's thread only.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpAnswer Send(const HttpRequest& request) = 0;
};

std::unique_ptr<HttpClient> MakeHttpClient(const ServerAddress& address,
                                           const ServerOptions& options);

}  // namespace services
