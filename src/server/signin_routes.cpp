#include "server/routes.h"
#include "server/secrets.h"

namespace server {

void AddSigninRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Post, "/v1/signin", "signin",
        [&api](const httplib::Request& req, httplib::Response& res) {
          if (!ReadJsonObject(req, res)) return;
          // 128 bits name the user, 256 bits of secret; only the secret's hash is kept.
          const std::string userId = RandomHex(16);
          const std::string token = RandomHex(32);
          api.store.AddUser(userId, Sha256Hex(token), UnixNow());
          SendJson(res, 201, {{"user_id", userId}, {"token", token}});
        });
}

}  // namespace server
