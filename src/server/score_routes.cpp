/*
 * Records a user's win on a level through a PUT and reads that level's board through a GET. Both
 * handlers go through the same steps, the user from the token and then the level from the path,
 * and stop at the first that yields nothing. The store does the counting; BoardJson only sums its
 * counts around the caller's own best.
 */
#include "levels/daily.h"
#include "server/auth.h"
#include "server/game_names.h"
#include "server/json_fields.h"
#include "server/routes.h"

namespace server {
namespace {

// The level of the path, or nothing after answering 404. The user is always the token's:
// no path names another player, so none can be written.
std::optional<std::string> LevelOf(const httplib::Request& req, httplib::Response& res) {
  const std::string level = req.matches[1];
  // The day is worked out on each request, so the accepted daily levels move on with the clock
  // without a restart.
  if (IsScoreLevel(level, levels::DayNumber(UnixNow()))) return level;
  SendError(res, 404, "not_found",
            "unknown level \"" + level +
                "\"; levels are LEVEL_1_1 .. LEVEL_8_5 and the days' experiments, daily-YYYY-MM-DD "
                "up to tomorrow (UTC)");
  return std::nullopt;
}

// One pass over the counts. With 2 players at 10 moves, 3 at 12 and 1 at 15, a caller whose best
// is 12 gets players 6, players_more 1, players_same 3 and players_fewer 2.
nlohmann::json BoardJson(const std::string& level, const Leaderboard& board) {
  std::int64_t players = 0, more = 0, same = 0, fewer = 0;
  nlohmann::json counts = nlohmann::json::array();
  for (const MovesCount& count : board.counts) {
    players += count.players;
    counts.push_back({{"moves", count.moves}, {"players", count.players}});
    if (!board.myBest) continue;
    if (count.moves > *board.myBest)
      more += count.players;
    else if (count.moves == *board.myBest)
      same += count.players;
    else
      fewer += count.players;
  }
  // Stays null for a user without a score on this level, which tells that case from a row of
  // zeros.
  nlohmann::json me = nullptr;
  if (board.myBest)
    me = {{"moves", *board.myBest},
          {"players_more", more},
          {"players_same", same},
          {"players_fewer", fewer}};
  return {{"level", level}, {"players", players}, {"counts", counts}, {"me", me}};
}

}  // namespace

void AddScoreRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Put, R"(/v1/scores/([^/]+))", "scores",
        [&api](const httplib::Request& req, httplib::Response& res) {
          const auto user = AuthenticatedUser(api, req, res);
          if (!user) return;
          const auto level = LevelOf(req, res);
          if (!level) return;
          const auto body = ReadJsonObject(req, res);
          if (!body) return;
          // The upper bound also keeps the cast to int below lossless.
          const auto moves = WholeField(*body, "moves", 1, 10000);
          if (!moves) {
            SendError(res, 400, "bad_request", "\"moves\" must be a whole number from 1 to 10000");
            return;
          }
          // The best can be lower than the moves sent: 14 after an earlier 12 answers moves 14,
          // best 12.
          const int best = api.store.PutScore(*user, *level, static_cast<int>(*moves), UnixNow());
          SendJson(res, 200, {{"level", *level}, {"moves", *moves}, {"best", best}});
        });
  Route(server, api, Method::Get, R"(/v1/leaderboards/([^/]+))", "leaderboards",
        [&api](const httplib::Request& req, httplib::Response& res) {
          const auto user = AuthenticatedUser(api, req, res);
          if (!user) return;
          const auto level = LevelOf(req, res);
          if (!level) return;
          SendJson(res, 200, BoardJson(*level, api.store.ReadLeaderboard(*level, *user)));
        });
}

}  // namespace server
