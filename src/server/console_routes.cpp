/*
 * Serves the operator's page and the JSON behind it: play figures, and the remote configuration to
 * read or replace. The page itself needs no token, but its data routes start with IsOperator and
 * stop if it fails. Figures come from the store as counts and are shaped by FiguresJson; a new
 * configuration passes ConfigFault before it is converted and stored.
 */
#include <cstdio>

#include "levels/default_score.h"
#include "levels/level_files.h"
#include "levels/level_source.h"
#include "server/auth.h"
#include "server/game_names.h"
#include "server/routes.h"

namespace server {
namespace {

// Days are counted from 1970-01-01 in UTC: day 1 is 86400 seconds, which gives "1970-01-02".
std::string DayText(std::int64_t day) {
  const std::time_t seconds = static_cast<std::time_t>(day) * 86400;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

// The best-moves median: the smallest count that half the players reach.
int Median(const std::vector<MovesCount>& counts) {
  std::int64_t total = 0;
  for (const MovesCount& count : counts) total += count.players;
  std::int64_t seen = 0;
  // The counts must come in rising order of moves. With 1 player at 10 moves, 2 at 12 and 1 at 15,
  // the total is 4: after 10 the test is 2 >= 4, after 12 it is 6 >= 4, so the median is 12.
  for (const MovesCount& count : counts) {
    seen += count.players;
    if (2 * seen >= total) return count.moves;
  }
  // Only an empty list gets here; FiguresJson sends null in that case and does not call this.
  return 0;
}

nlohmann::json FiguresJson(const ConsoleFigures& figures, const std::string& scoreText) {
  nlohmann::json days = nlohmann::json::array();
  for (const DayFigures& day : figures.days)
    days.push_back(
        {{"day", DayText(day.day)}, {"players", day.players}, {"sessions", day.sessions}});
  // A name that was not counted has no entry in the map and reads as zero.
  const auto count = [](const std::map<std::string, std::int64_t>& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? std::int64_t{0} : it->second;
  };
  nlohmann::json levels = nlohmann::json::array();
  // Walking the known levels, not the store's keys, gives a level without players its row too.
  // Best moves are looked up by ScoreLevelName, but events by LevelName, so the two spellings must
  // not be swapped.
  for (const int level : levels::kLevels) {
    const std::string name = ScoreLevelName(level);
    const auto moves = figures.moves.find(name);
    // Declared outside the conditional because counts may refer to it for the rest of this pass.
    const std::vector<MovesCount> none;
    const std::vector<MovesCount>& counts = moves == figures.moves.end() ? none : moves->second;
    std::int64_t solved = 0;
    nlohmann::json distribution = nlohmann::json::array();
    for (const MovesCount& c : counts) {
      solved += c.players;
      distribution.push_back({{"moves", c.moves}, {"players", c.players}});
    }
    const std::int64_t started =
        count(figures.playersPerEvent, "playing_board_" + levels::LevelName(level));
    // Started comes from events and solved from best scores, so solved can be the larger. The
    // stopped figure is held at zero then: 3 started and 5 solved gives 0, not -2.
    levels.push_back(
        {{"level", name},
         {"label", levels::LevelName(level)},
         {"started", started},
         {"solved", solved},
         {"stopped", std::max<std::int64_t>(0, started - solved)},
         {"target", levels::FindDefaultScore(scoreText, level).target},
         {"median", counts.empty() ? nlohmann::json(nullptr) : nlohmann::json(Median(counts))},
         {"moves", distribution}});
  }
  nlohmann::json feedback = nlohmann::json::array();
  // Labels are stored as JSON text, as ReadFeedback writes them, and are parsed so that the page
  // receives a list and not a quoted string.
  for (const Feedback& f : figures.feedback)
    feedback.push_back({{"id", f.id},
                        {"message", f.message},
                        {"labels", nlohmann::json::parse(f.labels, nullptr, false)},
                        {"time", f.time}});
  return {{"days", days},
          {"levels", levels},
          {"resets", count(figures.eventsPerName, "reset")},
          {"wins", count(figures.eventsPerName, "score")},
          {"feedback", feedback}};
}

// Returns the first fault found, or nothing when the values can be stored.
std::optional<std::string> ConfigFault(const nlohmann::json& values) {
  if (!values.is_object()) return "\"values\" must be an object";
  for (const auto& [name, value] : values.items()) {
    if (name.empty() || name.size() > 64) return "each name must be 1 to 64 characters";
    // A number written as 3.0 is parsed as floating point and refused, as are true, null and
    // nested values.
    if (!value.is_number_integer() && !value.is_string())
      return "\"" + name + "\" must be a whole number or a text";
  }
  return std::nullopt;
}

}  // namespace

void AddConsoleRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Get, "/console", "console",
        [](const httplib::Request&, httplib::Response& res) {
          // The page keeps its script and styles inline, so the policy has to allow those; 'self'
          // lets the script call this server's own routes.
          res.set_header("Content-Security-Policy",
                         "default-src 'self'; script-src 'unsafe-inline'; style-src "
                         "'unsafe-inline'");
          res.set_content(kConsolePage, "text/html; charset=utf-8");
        });
  Route(server, api, Method::Get, "/console/api/figures", "console",
        [&api](const httplib::Request& req, httplib::Response& res) {
          if (!IsOperator(api, req, res)) return;
          // The text stays empty without an assets directory or a readable file, and the figures
          // are still answered.
          std::string scoreText;
          if (!api.options.assets.empty()) {
            auto text =
                levels::DirectoryReader(api.options.assets)(levels::RESOURCE_PATH_DEFAULT_SCORE);
            if (text) scoreText = *text;
          }
          SendJson(res, 200, FiguresJson(api.store.Figures(), scoreText));
        });
  Route(server, api, Method::Get, "/console/api/config", "console",
        [&api](const httplib::Request& req, httplib::Response& res) {
          if (!IsOperator(api, req, res)) return;
          const ConfigValues values = api.store.Config();
          SendJson(res, 200, {{"values", values}, {"etag", ConfigTag(values)}});
        });
  Route(server, api, Method::Put, "/console/api/config", "console",
        [&api](const httplib::Request& req, httplib::Response& res) {
          if (!IsOperator(api, req, res)) return;
          const auto body = ReadJsonObject(req, res);
          if (!body) return;
          const auto values = body->find("values");
          if (values == body->end()) {
            SendError(res, 400, "bad_request", "\"values\" is missing");
            return;
          }
          // This must come before the conversion below, which would throw on a value of the wrong
          // kind and turn a client's mistake into a 500.
          if (const auto fault = ConfigFault(*values)) {
            SendError(res, 400, "bad_request", *fault);
            return;
          }
          const ConfigValues config = values->get<ConfigValues>();
          api.store.SetConfig(config);
          // The reply has the same form as the GET, so the page can redraw its table and show the
          // new tag. ConfigTag also makes the tag for players, so both sides see the same one.
          SendJson(res, 200, {{"values", config}, {"etag", ConfigTag(config)}});
        });
}

}  // namespace server
