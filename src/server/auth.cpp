/*
 * Finds out who a request speaks for from its bearer token: a player, looked up in the store by
 * the token's hash, or the operator, whose token is compared with the one in the options. When
 * either check fails, the answer is already written, so the caller must return without touching
 * the response.
 */
#include "server/auth.h"

#include <algorithm>

#include "server/secrets.h"

namespace server {
namespace {

std::optional<std::string> BearerToken(const httplib::Request& req) {
  const std::string header = req.get_header_value("Authorization");
  constexpr std::string_view kScheme = "Bearer ";
  if (!header.starts_with(kScheme)) return std::nullopt;
  return header.substr(kScheme.size());
}

// A token is exactly 64 lower-case hex digits; other text is refused before it costs a hash, a
// limiter entry or a store lookup.
bool IsUserToken(const std::string& token) {
  return token.size() == 64 && std::all_of(token.begin(), token.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::optional<std::string> AuthenticatedUser(Api& api, const httplib::Request& req,
                                             httplib::Response& res) {
  const auto token = BearerToken(req);
  if (!token) {
    SendError(res, 401, "unauthorized", "sign in first: Authorization: Bearer <token>");
    return std::nullopt;
  }
  if (!IsUserToken(*token)) {
    SendError(res, 401, "unauthorized", "the token is not valid");
    return std::nullopt;
  }
  const std::string hash = Sha256Hex(*token);
  // The limiter is asked before the store, so a token over its limit causes no lookup. Unknown
  // tokens are counted as well.
  if (const auto wait = api.tokenLimiter.Take(hash)) {
    SendRateLimited(res, *wait);
    return std::nullopt;
  }
  auto user = api.store.UserOfToken(hash);
  if (!user) SendError(res, 401, "unauthorized", "the token is not valid");
  return user;
}

bool IsOperator(Api& api, const httplib::Request& req, httplib::Response& res) {
  // With no operator token configured, the answer is 403 whatever the request carries.
  if (api.options.operatorToken.empty()) {
    SendError(res, 403, "forbidden",
              "the console is closed: start the server with an operator token");
    return false;
  }
  const auto token = BearerToken(req);
  if (!token || !SameSecret(*token, api.options.operatorToken)) {
    SendError(res, 401, "unauthorized", "the operator token is not valid");
    return false;
  }
  return true;
}

}  // namespace server
