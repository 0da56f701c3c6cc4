/*
 * Drives the HTTP API through a client and compares the status, the JSON answer and what the store
 * holds afterwards. Apart from the origin test, each test first signs in one or more players,
 * whose headers carry the bearer token for the later requests. The suite runs once for each named
 * store, so an expectation must hold for both databases. Tests that need other settings or a
 * restart call Start and then take a new client. Row counts are compared as totals, so a test
 * relies on beginning without rows from another.
 */
#include "server/api.h"

#include <gtest/gtest.h>

#include "levels/daily.h"
#include "server/secrets.h"
#include "store_fixture.h"

namespace server_test {
namespace {

using nlohmann::json;

// Adds nothing to the store fixture, but gives these tests a suite name of their own to be
// instantiated under.
class ApiTest : public StoreTest {};

// Accepts lower-case digits only and the exact length, so "AB" fails for size 2 and "abc" does
// too.
bool IsHex(const std::string& text, std::size_t size) {
  return text.size() == size && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_P(ApiTest, SigninGivesANewUserWhoseTokenIsKeptOnlyAsItsHash) {
  auto client = Client();
  const Player a = SignIn(client);
  const Player b = SignIn(client);
  EXPECT_TRUE(IsHex(a.userId, 32)) << a.userId;
  EXPECT_TRUE(IsHex(a.token, 64)) << a.token;
  EXPECT_NE(a.userId, b.userId);
  EXPECT_NE(a.token, b.token);
  // The store finds the user by the hash of the token. Looking up the token itself must find
  // nobody, which it would if the plain token were stored.
  EXPECT_EQ(store().UserOfToken(server::Sha256Hex(a.token)), a.userId);
  EXPECT_EQ(store().UserOfToken(a.token), std::nullopt);
  // The plain token is what the client sends, so the server has to hash it before the lookup.
  const auto res = client.Get("/v1/config", a.Headers());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

TEST_P(ApiTest, AnEventIdAlreadyStoredForThatUserIsADuplicate) {
  auto client = Client();
  const Player a = SignIn(client);
  const Player b = SignIn(client);
  // Without a response this gives a null JSON value, which equals none of the expected objects, so
  // the comparison fails instead of dereferencing an empty result.
  const auto send = [&](const Player& player, const json& body) {
    const auto res = client.Post("/v1/events", player.Headers(), body.dump(), "application/json");
    return res ? json::parse(res->body) : json();
  };
  EXPECT_EQ(send(a, EventsBody("e", 3)), json({{"stored", 3}, {"duplicates", 0}}));
  EXPECT_EQ(send(a, EventsBody("e", 3)), json({{"stored", 0}, {"duplicates", 3}}));
  // The longer batch repeats the first three ids and adds two, so a partly known batch stores its
  // new events and counts the rest.
  EXPECT_EQ(send(a, EventsBody("e", 5)), json({{"stored", 2}, {"duplicates", 3}}));
  // The same id twice in one batch, and another player's ids, which are his own.
  json twice = EventsBody("t", 1);
  twice["events"].push_back(twice["events"][0]);
  EXPECT_EQ(send(a, twice), json({{"stored", 1}, {"duplicates", 1}}));
  EXPECT_EQ(send(b, EventsBody("e", 3)), json({{"stored", 3}, {"duplicates", 0}}));
  // The batches stored 3, 0, 2, 1 and 3 events, which makes 9; the three sent by the second player
  // count although their ids match the first player's.
  EXPECT_EQ(Rows("events"), 9);
}

// One request with the answer it must get: the HTTP status and the code in the error body. The
// field what only names the case in failure messages.
struct Refusal {
  const char* what;
  const char* method;
  std::string path;
  std::string body;
  // Valid is the signed-in player's token, None sends no header, Unknown has the right form but
  // was never given out, and Malformed does not even have the form.
  enum { Valid, None, Unknown, Malformed } token;
  int status;
  const char* code;
};

// The day's experiment `offset` days from the server's today.
std::string DailyName(std::int64_t offset) {
  // Names are worked out from the clock at run time, so cases such as "the day after tomorrow"
  // hold on whatever day the tests run.
  return levels::DailyLevelName(levels::DayNumber(server::UnixNow()) + offset);
}

// Puts a well-formed event ahead of the one under test. If the server stored events as it read
// them, this first one would be left behind, and the row count at the end would show it.
std::string Events(const std::string& fields) {
  return R"({"events":[{"id":"a","name":"board_started","time":1,"session":"s"},{)" + fields +
         "}]}";
}

TEST_P(ApiTest, HostileRequestsAreRefusedWithTheirStatusAndStoreNothing) {
  // A valid event, so in the cases that use it the token is the sole reason for the refusal.
  const std::string good = R"("id":"b","name":"score","time":1,"session":"s")";
  // Several cases sit one step past a limit: 501 events, an id of 65 characters, 10001 moves, a
  // message of 2001. The dates are near misses too: 2027 is no leap year, so it has no 29
  // February, and "+027" fills the four places of a year without being four digits. The deeply
  // nested body is balanced JSON, so it is refused as a bad request and not as bad JSON.
  const std::vector<Refusal> cases = {
      {"not JSON", "POST", "/v1/events", "{\"events\":[", Refusal::Valid, 400, "bad_json"},
      {"not an object", "POST", "/v1/events", "[1]", Refusal::Valid, 400, "bad_request"},
      {"nested deep", "POST", "/v1/events",
       "{\"events\":" + std::string(30000, '[') + std::string(30000, ']') + "}", Refusal::Valid,
       400, "bad_request"},
      {"no events", "POST", "/v1/events", R"({"events":[]})", Refusal::Valid, 400, "bad_request"},
      {"501 events", "POST", "/v1/events", EventsBody("x", 501).dump(), Refusal::Valid, 413,
       "too_large"},
      {"over 64 KB", "POST", "/v1/events", std::string(65 * 1024, ' ') + "{}", Refusal::Valid, 413,
       "too_large"},
      {"unknown event", "POST", "/v1/events",
       Events(R"("id":"b","name":"cheat","time":1,"session":"s")"), Refusal::Valid, 400,
       "bad_request"},
      {"no such level's board", "POST", "/v1/events",
       Events(R"("id":"b","name":"playing_board_9-9","time":1,"session":"s")"), Refusal::Valid, 400,
       "bad_request"},
      {"id with a slash", "POST", "/v1/events",
       Events(R"("id":"a/b","name":"score","time":1,"session":"s")"), Refusal::Valid, 400,
       "bad_request"},
      {"id of 65", "POST", "/v1/events",
       Events("\"id\":\"" + std::string(65, 'i') + R"(","name":"score","time":1,"session":"s")"),
       Refusal::Valid, 400, "bad_request"},
      {"time as text", "POST", "/v1/events",
       Events(R"("id":"b","name":"score","time":"1","session":"s")"), Refusal::Valid, 400,
       "bad_request"},
      {"no session", "POST", "/v1/events", Events(R"("id":"b","name":"score","time":1)"),
       Refusal::Valid, 400, "bad_request"},
      {"no token", "POST", "/v1/events", Events(good), Refusal::None, 401, "unauthorized"},
      {"unknown token", "POST", "/v1/events", Events(good), Refusal::Unknown, 401, "unauthorized"},
      {"malformed token", "POST", "/v1/events", Events(good), Refusal::Malformed, 401,
       "unauthorized"},
      {"config without token", "GET", "/v1/config", "", Refusal::None, 401, "unauthorized"},
      {"unknown level", "PUT", "/v1/scores/LEVEL_9_1", R"({"moves":5})", Refusal::Valid, 404,
       "not_found"},
      {"level in display form", "PUT", "/v1/scores/1-1", R"({"moves":5})", Refusal::Valid, 404,
       "not_found"},
      {"no moves", "PUT", "/v1/scores/LEVEL_1_1", "{}", Refusal::Valid, 400, "bad_request"},
      {"zero moves", "PUT", "/v1/scores/LEVEL_1_1", R"({"moves":0})", Refusal::Valid, 400,
       "bad_request"},
      {"10001 moves", "PUT", "/v1/scores/LEVEL_1_1", R"({"moves":10001})", Refusal::Valid, 400,
       "bad_request"},
      {"moves not whole", "PUT", "/v1/scores/LEVEL_1_1", R"({"moves":3.5})", Refusal::Valid, 400,
       "bad_request"},
      {"score without token", "PUT", "/v1/scores/LEVEL_1_1", R"({"moves":5})", Refusal::None, 401,
       "unauthorized"},
      {"board of no level", "GET", "/v1/leaderboards/LEVEL_0_0", "", Refusal::Valid, 404,
       "not_found"},
      {"day that does not exist", "PUT", "/v1/scores/daily-2027-02-29", R"({"moves":5})",
       Refusal::Valid, 404, "not_found"},
      {"day of month 00", "PUT", "/v1/scores/daily-2027-01-00", R"({"moves":5})", Refusal::Valid,
       404, "not_found"},
      {"day not padded", "PUT", "/v1/scores/daily-2027-1-04", R"({"moves":5})", Refusal::Valid, 404,
       "not_found"},
      {"day with a sign", "PUT", "/v1/scores/daily-+027-01-04", R"({"moves":5})", Refusal::Valid,
       404, "not_found"},
      {"day after tomorrow", "PUT", "/v1/scores/" + DailyName(2), R"({"moves":5})", Refusal::Valid,
       404, "not_found"},
      {"board of a day far ahead", "GET", "/v1/leaderboards/" + DailyName(400), "", Refusal::Valid,
       404, "not_found"},
      {"empty feedback", "POST", "/v1/feedback", R"({"id":"f","message":"","time":1})",
       Refusal::Valid, 400, "bad_request"},
      {"feedback of 2001", "POST", "/v1/feedback",
       R"({"id":"f","time":1,"message":")" + std::string(2001, 'm') + "\"}", Refusal::Valid, 400,
       "bad_request"},
      {"label not text", "POST", "/v1/feedback",
       R"({"id":"f","time":1,"message":"m","labels":[3]})", Refusal::Valid, 400, "bad_request"},
      {"wrong method", "DELETE", "/v1/events", "", Refusal::Valid, 405, "method_not_allowed"},
      {"no such path", "GET", "/v1/nothing", "", Refusal::Valid, 404, "not_found"},
      // Bytes that are no UTF-8 in a path are echoed in the message, replaced.
      {"path not UTF-8", "GET", "/v1/nothing%FF", "", Refusal::Valid, 404, "not_found"},
      {"level not UTF-8", "PUT", "/v1/scores/LEVEL_%FF", R"({"moves":5})", Refusal::Valid, 404,
       "not_found"},
      {"console without operator", "GET", "/console/api/figures", "", Refusal::Valid, 401,
       "unauthorized"},
  };
  auto client = Client();
  const Player player = SignIn(client);
  for (const Refusal& c : cases) {
    httplib::Headers headers;
    // For None no branch applies and the headers stay empty.
    if (c.token == Refusal::Valid) headers = player.Headers();
    if (c.token == Refusal::Unknown)
      headers = {{"Authorization", "Bearer " + std::string(64, 'a')}};
    // The quotes in this token would end a string in SQL if it were pasted into a query; it must
    // be treated as data and answered like any other wrong token.
    if (c.token == Refusal::Malformed) headers = {{"Authorization", "Bearer x' OR '1'='1"}};
    // The method is a C string, so one side becomes a std::string to compare the text and not the
    // pointers. Whatever is not POST, PUT or GET is sent as DELETE.
    httplib::Result res = c.method == std::string("POST")
                              ? client.Post(c.path.c_str(), headers, c.body, "application/json")
                          : c.method == std::string("PUT")
                              ? client.Put(c.path.c_str(), headers, c.body, "application/json")
                          : c.method == std::string("GET") ? client.Get(c.path.c_str(), headers)
                                                           : client.Delete(c.path.c_str(), headers);
    // A missing response ends the test here, since the lines below dereference it; the case name
    // tells which request failed.
    ASSERT_TRUE(res) << c.what << ": " << httplib::to_string(res.error());
    EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
    const json body = json::parse(res->body, nullptr, false);
    EXPECT_EQ(body["error"]["code"], c.code) << c.what << ": " << res->body;
    EXPECT_TRUE(body["error"]["message"].is_string()) << c.what;
  }
  // Checked once after the whole table, so one stored row from any case fails the test. This
  // includes the well-formed first event that Events puts into its batches.
  EXPECT_EQ(Rows("events"), 0);
  EXPECT_EQ(Rows("scores"), 0);
  EXPECT_EQ(Rows("feedback"), 0);
}

// Follows one tag through its life: it is handed out with the configuration, sent back for an
// empty 304, and outdated by an edit from the console.
TEST_P(ApiTest, AnUnchangedConfigurationCostsA304AndAnEditGivesANewTag) {
  auto client = Client();
  const Player player = SignIn(client);
  const auto first = client.Get("/v1/config", player.Headers());
  ASSERT_TRUE(first);
  EXPECT_EQ(json::parse(first->body),
            json::parse(R"({"values":{"ads_reset_interval":5,"realtime_db_enabled":"true"}})"));
  const std::string tag = first->get_header_value("ETag");
  ASSERT_FALSE(tag.empty());
  // A copy of the player's headers with the tag added; the same copy is sent again after the edit,
  // so only the server's side has changed by then.
  auto headers = player.Headers();
  headers.emplace("If-None-Match", tag);
  const auto same = client.Get("/v1/config", headers);
  ASSERT_TRUE(same);
  EXPECT_EQ(same->status, 304);
  EXPECT_TRUE(same->body.empty());

  // The console takes the operator's token, not a player's.
  const auto edit = client.Put(
      "/console/api/config", {{"Authorization", std::string("Bearer ") + kOperatorToken}},
      R"({"values":{"ads_reset_interval":30,"realtime_db_enabled":"false"}})", "application/json");
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->status, 200) << edit->body;
  // The old tag no longer matches, so the full configuration comes back with status 200 and a
  // different tag.
  const auto changed = client.Get("/v1/config", headers);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), tag);
  EXPECT_EQ(json::parse(changed->body)["values"]["ads_reset_interval"], 30);
  // A value of a kind the game cannot read is refused and changes nothing.
  const auto wrong = client.Put("/console/api/config",
                                {{"Authorization", std::string("Bearer ") + kOperatorToken}},
                                R"({"values":{"ads_reset_interval":[1]}})", "application/json");
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->status, 400);
  // The store still holds 30 from the accepted edit, neither the refused list nor the 5 it began
  // with.
  EXPECT_EQ(store().Config().at("ads_reset_interval"), 30);
}

TEST_P(ApiTest, ScoresKeepEachPlayersLastWinAndBestAndTheBoardPlacesThePlayer) {
  auto client = Client();
  const Player a = SignIn(client), b = SignIn(client), c = SignIn(client), d = SignIn(client);
  // Sends one win for the level and returns the parsed answer, or null JSON when there was no
  // response.
  const auto put = [&](const Player& p, int moves) {
    const auto res = client.Put("/v1/scores/LEVEL_1_1", p.Headers(),
                                json({{"moves", moves}}).dump(), "application/json");
    return res ? json::parse(res->body) : json();
  };
  EXPECT_EQ(put(a, 9), json({{"level", "LEVEL_1_1"}, {"moves", 9}, {"best", 9}}));
  // A worse result replaces the last win but not the best: moves becomes 12 while best stays at 9.
  EXPECT_EQ(put(a, 12), json({{"level", "LEVEL_1_1"}, {"moves", 12}, {"best", 9}}));
  EXPECT_EQ(put(b, 11)["best"], 11);
  // A better result lowers the best, here from 11 to 7.
  EXPECT_EQ(put(b, 7)["best"], 7);
  EXPECT_EQ(put(c, 9)["best"], 9);
  const auto board = [&](const Player& p) {
    const auto res = client.Get("/v1/leaderboards/LEVEL_1_1", p.Headers());
    return res ? json::parse(res->body) : json();
  };
  const json seenByA = board(a);
  // The fourth player has signed in but has no score, so the board counts three.
  EXPECT_EQ(seenByA["players"], 3);
  // The board groups players by their best and not their last win: 7 for the second player, 9 for
  // the first and third. The 12 and the 11 do not appear.
  EXPECT_EQ(seenByA["counts"], json::parse(R"([{"moves":7,"players":1},{"moves":9,"players":2}])"));
  // The player counts himself among those with the same number of moves: two at 9, one with fewer
  // at 7, and nobody with more.
  EXPECT_EQ(seenByA["me"],
            json::parse(R"({"moves":9,"players_more":0,"players_same":2,"players_fewer":1})"));
  EXPECT_EQ(board(b)["me"]["moves"], 7);
  // A player without a score still gets the board, with null for his own place.
  EXPECT_TRUE(board(d)["me"].is_null());
  // Scores belong to one level, so a level nobody has won gives an empty board and not an error.
  const auto other = client.Get("/v1/leaderboards/LEVEL_1_2", a.Headers());
  ASSERT_TRUE(other);
  EXPECT_EQ(json::parse(other->body),
            json::parse(R"({"level":"LEVEL_1_2","players":0,"counts":[],"me":null})"));
}

TEST_P(ApiTest, EachDaysExperimentUpToTomorrowHasItsOwnBoard) {
  auto client = Client();
  const Player a = SignIn(client), b = SignIn(client);
  // A player's clock a little ahead of the server's plays tomorrow's; a leap day exists.
  for (const std::string& day :
       {DailyName(0), DailyName(1), DailyName(-3), std::string("daily-2024-02-29")}) {
    SCOPED_TRACE(day);
    // Both players send a score for each day, with the same moves each time, so a mix-up between
    // days would show in the number of players or rows.
    for (const auto& [player, moves] : {std::pair{a, 8}, std::pair{b, 11}}) {
      const auto res = client.Put(("/v1/scores/" + day).c_str(), player.Headers(),
                                  json({{"moves", moves}}).dump(), "application/json");
      ASSERT_TRUE(res);
      EXPECT_EQ(res->status, 200) << res->body;
    }
    const auto board = client.Get(("/v1/leaderboards/" + day).c_str(), a.Headers());
    ASSERT_TRUE(board);
    // From the first player's side: the other needed 11 moves and counts as more, he himself is
    // the one with the same 8, and nobody has fewer.
    EXPECT_EQ(
        json::parse(board->body),
        json({{"level", day},
              {"players", 2},
              {"counts", json::parse(R"([{"moves":8,"players":1},{"moves":11,"players":1}])")},
              {"me", json::parse(
                         R"({"moves":8,"players_more":1,"players_same":1,"players_fewer":0})")}}));
  }
  // Four days with two players each give eight rows; a score kept per player without its day would
  // leave fewer.
  EXPECT_EQ(Rows("scores"), 8);
}

TEST_P(ApiTest, FeedbackIsStoredOnceByItsIdAndReachesTheInbox) {
  auto client = Client();
  const Player player = SignIn(client);
  const std::string body =
      R"({"id":"fb-1","message":"Level 2-3 is hard","labels":["android"],"time":1767225600})";
  const auto first = client.Post("/v1/feedback", player.Headers(), body, "application/json");
  ASSERT_TRUE(first);
  // The first sending creates the feedback and answers 201. The repeat answers 200 with stored
  // false, so a client that sends again after a lost answer still gets a success.
  EXPECT_EQ(first->status, 201);
  EXPECT_EQ(json::parse(first->body), json({{"stored", true}}));
  const auto again = client.Post("/v1/feedback", player.Headers(), body, "application/json");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200);
  EXPECT_EQ(json::parse(again->body), json({{"stored", false}}));
  // Two requests leave a single entry, read through the figures rather than the table.
  const auto inbox = store().Figures().feedback;
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox[0].message, "Level 2-3 is hard");
  // The labels are kept as the text of a JSON array.
  EXPECT_EQ(inbox[0].labels, R"(["android"])");
}

TEST_P(ApiTest, HealthAndMetricsNeedNoTokenAndCountRequestsAndRows) {
  auto client = Client();
  const Player player = SignIn(client);
  // The result is not looked at here; the metrics below show whether the request arrived and its
  // rows were stored.
  client.Post("/v1/events", player.Headers(), EventsBody("m", 2).dump(), "application/json");
  // Neither this request nor the one for the metrics carries a header with a token.
  const auto health = client.Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(json::parse(health->body), json({{"status", "ok"}}));
  const auto metrics = client.Get("/metrics");
  ASSERT_TRUE(metrics);
  // The newline belongs to the searched text: without it, a count of 10 or 12 would also match the
  // 1. The figure counts requests, so a batch of two events adds one here and two to the rows.
  EXPECT_NE(metrics->body.find("slidelab_requests_total{route=\"events\",status=\"200\"} 1\n"),
            std::string::npos)
      << metrics->body;
  EXPECT_NE(metrics->body.find("slidelab_rows{table=\"events\"} 2\n"), std::string::npos);
  EXPECT_NE(metrics->body.find("slidelab_request_seconds_count{route=\"events\"} 1\n"),
            std::string::npos);
}

// A browser asks with OPTIONS before it sends a request with an Authorization header to another
// origin. That question carries no token itself, so it must be answered without one.
TEST_P(ApiTest, OnlyTheConfiguredOriginIsAllowedAcross) {
  auto client = Client();
  const auto allowed = client.Options("/v1/events", {{"Origin", "https://phone.example"},
                                                     {"Access-Control-Request-Method", "POST"}});
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->status, 204);
  EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "https://phone.example");
  // The answer has to name Authorization, or the browser would not send the token with the real
  // request.
  EXPECT_NE(allowed->get_header_value("Access-Control-Allow-Headers").find("Authorization"),
            std::string::npos);
  // The request from another origin still gets a response; what it lacks is the header that lets a
  // browser hand the response to the page.
  const auto refused = client.Get("/v1/health", {{"Origin", "https://elsewhere.example"}});
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->has_header("Access-Control-Allow-Origin"));
}

TEST_P(ApiTest, RateLimitsPerTokenAndPerAddressAnswer429WithRetryAfter) {
  // The rate is so low that the second request made straight after the first is already over it.
  Start([](server::Options& options) { options.tokenRate = 0.1; });
  auto client = Client();
  const Player a = SignIn(client), b = SignIn(client);
  EXPECT_EQ(client.Get("/v1/config", a.Headers())->status, 200);
  // The same token again; signing in has not used up its allowance, since the first request above
  // passed.
  const auto limited = client.Get("/v1/config", a.Headers());
  ASSERT_TRUE(limited);
  EXPECT_EQ(limited->status, 429);
  EXPECT_EQ(json::parse(limited->body)["error"]["code"], "rate_limited");
  // The header must hold a number of at least 1, so a client is never told to retry at once.
  EXPECT_GE(std::stoi(limited->get_header_value("Retry-After")), 1);
  EXPECT_EQ(client.Get("/v1/config", b.Headers())->status, 200) << "each token counts alone";

  // Now the limit goes by address: the health request uses up the allowance, and the sign-in is
  // refused although it is another route and neither request has a token.
  Start([](server::Options& options) { options.addressRate = 0.1; });
  auto second = Client();
  EXPECT_EQ(second.Get("/v1/health")->status, 200);
  const auto byAddress = second.Post("/v1/signin", "{}", "application/json");
  ASSERT_TRUE(byAddress);
  EXPECT_EQ(byAddress->status, 429);
  EXPECT_TRUE(byAddress->has_header("Retry-After"));
}

TEST_P(ApiTest, ARestartKeepsEverythingAndMigratesOnlyOnce) {
  auto client = Client();
  const Player player = SignIn(client);
  client.Put("/v1/scores/LEVEL_2_3", player.Headers(), R"({"moves":8})", "application/json");
  // Starts the server again with its options unchanged, and the new client goes on with the token
  // from before.
  Start([](server::Options&) {});
  auto again = Client();
  const auto board = again.Get("/v1/leaderboards/LEVEL_2_3", player.Headers());
  ASSERT_TRUE(board);
  // The answer shows that the user, the token and the score have outlived the restart; a forgotten
  // token would give an error without a place for the player.
  EXPECT_EQ(json::parse(board->body)["me"]["moves"], 8);
  // The configuration still has its two values after the second start.
  EXPECT_EQ(store().Config().size(), 2u);
}

// Each test above runs once for each of the two names, and StoreName builds the ending of the
// test's name from the parameter.
INSTANTIATE_TEST_SUITE_P(Stores, ApiTest, testing::Values("sqlite", "postgresql"), StoreName);

}  // namespace
}  // namespace server_test
