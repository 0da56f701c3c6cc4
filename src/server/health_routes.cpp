/*
 * Registers the probe that answers only once the store has, and the metrics page, which does
 * without it.
 */
#include <iostream>

#include "server/routes.h"

namespace server {

void AddHealthRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Get, "/v1/health", "health",
        [&api](const httplib::Request&, httplib::Response& res) {
          api.store.Ping();
          SendJson(res, 200, {{"status", "ok"}});
        });
  Route(server, api, Method::Get, "/metrics", "metrics",
        [&api](const httplib::Request&, httplib::Response& res) {
          std::map<std::string, std::int64_t> rows;
          // A store that cannot count leaves rows empty: the request figures still go out, just
          // without any slidelab_rows sample.
          try {
            rows = api.store.RowCounts();
          } catch (const std::exception& error) {
            std::cerr << "slidelab-server: metrics: no row counts: " << error.what() << "\n";
          }
          res.set_content(api.metrics.Render(rows), "text/plain; version=0.0.4");
        });
}

}  // namespace server
