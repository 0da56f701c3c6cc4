/*
 * Serves the remote configuration to signed-in players, with a tag computed from the values, so a
 * client that already holds them gets an empty 304.
 */
#include "server/auth.h"
#include "server/routes.h"
#include "server/secrets.h"

namespace server {

// The tag depends on the values alone, so separate server instances agree on it. The quotes are
// part of an ETag's syntax.
std::string ConfigTag(const ConfigValues& values) {
  return "\"" + Sha256Hex(nlohmann::json(values).dump()).substr(0, 32) + "\"";
}

void AddConfigRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Get, "/v1/config", "config",
        [&api](const httplib::Request& req, httplib::Response& res) {
          if (!AuthenticatedUser(api, req, res)) return;
          const ConfigValues values = api.store.Config();
          const std::string tag = ConfigTag(values);
          // Both headers are set before the comparison, so the 304 carries them too.
          res.set_header("ETag", tag);
          res.set_header("Cache-Control", "no-cache");
          if (req.get_header_value("If-None-Match") == tag) {
            res.status = 304;
            return;
          }
          SendJson(res, 200, {{"values", values}});
        });
}

}  // namespace server
