#pragma once

#include <httplib.h>

#include "server/api.h"
#include "server/options.h"
#include "server/store.h"

namespace server {

// The API, the metrics and the console on one listening socket.
class HttpServer {
 public:
  HttpServer(const Options& options, Store& store);

  // Binds to the options' host and port (0: a free one); gives the port, or -1.
  int Bind();
  // Answers requests until Stop(); false when it could not listen.
  bool Serve();
  // Only once running(): a stop before that is not seen.
  void Stop();
  bool running() const;

 private:
  void AddCrossOrigin(const httplib::Request& req, httplib::Response& res) const;

  Api api_;
  httplib::Server server_;
};

}  // namespace server
