#pragma once

#include <httplib.h>

#include <optional>
#include <string>

#include "server/api.h"

namespace server {

// The user whose token the request carries, after its per-token rate limit; otherwise
// nothing, with 401 or 429 answered.
std::optional<std::string> AuthenticatedUser(Api& api, const httplib::Request& req,
                                             httplib::Response& res);

// True when the request carries the operator's token; otherwise 401 or 403 is answered.
bool IsOperator(Api& api, const httplib::Request& req, httplib::Response& res);

}  // namespace server
