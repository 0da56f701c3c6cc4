/*
 * Runs an httplib server on a thread of its own, so that a test can drive a client against it and
 * then read back what arrived. One handler takes the GET, POST and PUT requests: it waits at a
 * closed gate, then spends a matching fault or lets Answer work out the reply, and logs the
 * request last. What it records is shared by the server's threads and the test's calls under
 * mutex_, and it outlives Stop and Start, so a restarted server still knows its users and events.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fakeserver {

// A small stand-in for the game's server on 127.0.0.1, answering the /v1 API as the real
// one does (sign-in, events deduped by id, configuration with an ETag, scores with the last
// win and the best, leaderboards, feedback), with faults a test can order: answers that
// fail, a batch stored but its acknowledgement lost, a server that is down or hangs.
class FakeGameServer {
 public:
  struct Event {
    std::string user, id, name, session;
    double time = 0;
  };
  // The next `times` requests whose path starts with `path` get this answer instead.
  struct Fault {
    std::string path;
    int status = 500;
    std::string body = R"({"error":{"code":"internal","message":"test"}})";
    std::optional<int> retryAfter = std::nullopt;
    int times = 1;
    bool storeFirst = false;  // the request is carried out, and then its answer is lost
  };

  FakeGameServer() { Start(); }
  ~FakeGameServer() { Stop(); }
  FakeGameServer(const FakeGameServer&) = delete;
  FakeGameServer& operator=(const FakeGameServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Down: connections are refused until Start, on the same port.
  void Stop() {
    if (!server_) return;
    // Requests held at the gate are let go first; the join would otherwise wait for them, up to 30
    // s.
    OpenGate();
    server_->stop();
    thread_.join();
    // Destroyed only after the join, because the thread runs inside this object. The port stays in
    // port_ for the next Start.
    server_.reset();
  }
  void Start() {
    if (server_) return;
    server_ = std::make_unique<httplib::Server>();
    Routes(*server_);
    // A connection kept open would hold a stop up for its whole keep-alive time.
    server_->set_keep_alive_max_count(1);
    // Bound means listening: connections wait for the accepting thread.
    if (port_ == 0) {
      // Port 0 means never bound: the system picks a free one, and port_ keeps it so that url() is
      // the same after a restart.
      port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
      // Up to 100 tries 20 ms apart, about 2 s, in case the port cannot be bound again at once.
      for (int i = 0; i < 100 && !server_->bind_to_port("127.0.0.1", port_); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then a stop would not reach the accepting thread.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void AddFault(Fault fault) {
    std::lock_guard lock(mutex_);
    // Faults are tried in the order added, and a used-up one stays in the list but is passed over.
    // With times 1 and then 2 on one path, the first request gets the first fault, the next two
    // the second, and the fourth a normal answer.
    faults_.push_back(std::move(fault));
  }
  void SetConfig(nlohmann::json values) {
    std::lock_guard lock(mutex_);
    config_ = std::move(values);
    // Changes the ETag, from "v1" to "v2" on the first call, so a client's cached copy no longer
    // matches, even when the values are equal.
    ++configVersion_;
  }
  // Requests whose path starts with `path` wait until OpenGate (or 30 s, counted as a fault
  // of the client: see gateTimedOut).
  void CloseGate(std::string path) {
    std::lock_guard lock(mutex_);
    gatePath_ = std::move(path);
    gateOpen_ = false;
  }
  void OpenGate() {
    {
      std::lock_guard lock(mutex_);
      gateOpen_ = true;
    }
    gate_.notify_all();
  }
  int waitingAtGate() {
    std::lock_guard lock(mutex_);
    return waitingAtGate_;
  }
  bool gateTimedOut() {
    std::lock_guard lock(mutex_);
    return gateTimedOut_;
  }
  // A score as another player's: for leaderboards with more than one player.
  void AddOtherScore(const std::string& level, int moves) {
    std::lock_guard lock(mutex_);
    const std::string user = "other" + std::to_string(others_++);
    scores_[{user, level}] = {moves, moves};
  }

  std::vector<Event> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::vector<std::string> eventNames() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
  }
  int duplicates() {
    std::lock_guard lock(mutex_);
    return duplicates_;
  }
  // "METHOD path status", in order.
  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::optional<int> lastScore(const std::string& level) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, score] : scores_) {
      // Ids from sign-in start with 'a', so the prefix leaves out the players of AddOtherScore.
      // With several signed-in users the first in id order wins.
      if (key.second == level && key.first.rfind("other", 0) != 0) return score.last;
    }
    return std::nullopt;
  }
  std::vector<nlohmann::json> feedback() {
    std::lock_guard lock(mutex_);
    std::vector<nlohmann::json> out;
    for (const auto& [id, f] : feedback_) out.push_back(f);
    return out;
  }
  std::vector<std::string> tokens() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [token, user] : users_) out.push_back(token);
    return out;
  }

 private:
  struct Score {
    int last = 0;
    int best = 0;
  };

  static void Json(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
  }
  static void Error(httplib::Response& res, int status, const char* code) {
    Json(res, status, {{"error", {{"code", code}, {"message", code}}}});
  }

  // Under mutex_: the user of the request's token, or empty.
  std::string UserOf(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    const std::string prefix = "Bearer ";
    if (header.rfind(prefix, 0) != 0) return {};
    auto it = users_.find(header.substr(prefix.size()));
    return it == users_.end() ? std::string() : it->second;
  }

  std::string Etag() const { return "\"v" + std::to_string(configVersion_) + "\""; }

  // Under mutex_: answers the request as the server would.
  void Answer(const httplib::Request& req, httplib::Response& res) {
    // Comes before the token check, as a client signing in has no token yet. Numbers count up from
    // 1 and users are not removed, so ids do not repeat: the first user is 31 a's and a 1, its
    // token 63 f's and a 1.
    if (req.path == "/v1/signin") {
      const std::string n = std::to_string(users_.size() + 1);
      const std::string user = std::string(32 - n.size(), 'a') + n;
      const std::string token = std::string(64 - n.size(), 'f') + n;
      users_[token] = user;
      return Json(res, 201, {{"user_id", user}, {"token", token}});
    }
    const std::string user = UserOf(req);
    if (user.empty()) return Error(res, 401, "unauthorized");
    nlohmann::json body;
    if (!req.body.empty()) {
      // With false as the last argument a malformed body gives a discarded value instead of an
      // exception. An empty body skips this and leaves null, which the events check below turns
      // into a 400.
      body = nlohmann::json::parse(req.body, nullptr, false);
      if (body.is_discarded()) return Error(res, 400, "bad_json");
    }
    if (req.path == "/v1/events" && req.method == "POST") {
      if (!body.contains("events") || !body["events"].is_array() || body["events"].empty() ||
          body["events"].size() > 500) {
        return Error(res, 400, "bad_request");
      }
      int stored = 0, duplicate = 0;
      for (const auto& e : body["events"]) {
        const std::string id = e.value("id", "");
        // The key is the user with the id, so two users may send the same id, and a repeat inside
        // one batch counts as a duplicate too.
        if (!seen_.insert({user, id}).second) {
          ++duplicate;
          continue;
        }
        events_.push_back(
            {user, id, e.value("name", ""), e.value("session", ""), e.value("time", 0.0)});
        ++stored;
      }
      duplicates_ += duplicate;
      return Json(res, 200, {{"stored", stored}, {"duplicates", duplicate}});
    }
    if (req.path == "/v1/config") {
      if (req.get_header_value("If-None-Match") == Etag()) {
        res.status = 304;
        return;
      }
      res.set_header("ETag", Etag());
      return Json(res, 200, {{"values", config_}});
    }
    const std::string scores = "/v1/scores/", boards = "/v1/leaderboards/";
    if (req.path.rfind(scores, 0) == 0 && req.method == "PUT") {
      const std::string level = req.path.substr(scores.size());
      const int moves = body.is_object() ? body.value("moves", 0) : 0;
      if (moves < 1 || moves > 10000) return Error(res, 400, "bad_request");
      Score& s = scores_[{user, level}];
      s.last = moves;
      // Zero can stand for no score yet because accepted moves start at 1. Sending 12, 15 and 9
      // leaves best at 12, 12 and 9, while last follows each.
      s.best = s.best == 0 ? moves : std::min(s.best, moves);
      return Json(res, 200, {{"level", level}, {"moves", moves}, {"best", s.best}});
    }
    if (req.path.rfind(boards, 0) == 0) {
      const std::string level = req.path.substr(boards.size());
      std::map<int, int> counts;
      std::optional<int> mine;
      for (const auto& [key, s] : scores_) {
        if (key.second != level) continue;
        ++counts[s.best];
        if (key.first == user) mine = s.best;
      }
      nlohmann::json list = nlohmann::json::array();
      int players = 0, more = 0, same = 0, fewer = 0;
      for (const auto& [moves, n] : counts) {
        list.push_back({{"moves", moves}, {"players", n}});
        players += n;
        // Bests of 10, 12, 12 and 20 with the caller at 12 give more 1, same 2 (the caller
        // included) and fewer 1. Without a score of the caller's own, me stays null.
        if (mine) (moves > *mine ? more : moves == *mine ? same : fewer) += n;
      }
      nlohmann::json me = nullptr;
      if (mine) {
        me = {{"moves", *mine},
              {"players_more", more},
              {"players_same", same},
              {"players_fewer", fewer}};
      }
      return Json(res, 200, {{"level", level}, {"players", players}, {"counts", list}, {"me", me}});
    }
    if (req.path == "/v1/feedback" && req.method == "POST") {
      const std::string id = body.value("id", "");
      // emplace keeps the first body under an id; a repeat changes nothing and gets 200 instead of
      // 201.
      const bool fresh = feedback_.emplace(id, body).second;
      return Json(res, fresh ? 201 : 200, {{"stored", fresh}});
    }
    Error(res, 404, "not_found");
  }

  void Routes(httplib::Server& server) {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      if (!gateOpen_ && req.path.rfind(gatePath_, 0) == 0) {
        ++waitingAtGate_;
        // The wait releases mutex_, so the test can poll waitingAtGate and open the gate
        // meanwhile. After 30 s the request is noted as timed out and still goes on to its answer.
        if (!gate_.wait_for(lock, std::chrono::seconds(30), [this] { return gateOpen_; })) {
          gateTimedOut_ = true;
        }
        --waitingAtGate_;
      }
      auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& f) {
        return f.times > 0 && req.path.rfind(f.path, 0) == 0;
      });
      if (fault != faults_.end()) {
        --fault->times;
        // Answer changes the state, and the next line throws its reply away. Resending a batch of
        // three new events after this stores 0 and counts 3 duplicates.
        if (fault->storeFirst) Answer(req, res);
        res = httplib::Response();
        res.status = fault->status;
        res.set_content(fault->body, "application/json");
        if (fault->retryAfter) res.set_header("Retry-After", std::to_string(*fault->retryAfter));
      } else {
        Answer(req, res);
      }
      // Logged last, so a request held at the gate is not listed yet, and a faulted one shows the
      // fault's status.
      requests_.push_back(req.method + " " + req.path + " " + std::to_string(res.status));
    };
    server.Get(".*", handle);
    server.Post(".*", handle);
    server.Put(".*", handle);
  }

  std::mutex mutex_;
  std::condition_variable gate_;
  std::string gatePath_;
  bool gateOpen_ = true;
  int waitingAtGate_ = 0;
  bool gateTimedOut_ = false;
  std::vector<Fault> faults_;
  std::map<std::string, std::string> users_;  // token -> user id
  std::set<std::pair<std::string, std::string>> seen_;
  std::vector<Event> events_;
  int duplicates_ = 0;
  nlohmann::json config_ = {{"ads_reset_interval", 5}, {"realtime_db_enabled", "true"}};
  int configVersion_ = 1;
  std::map<std::pair<std::string, std::string>, Score> scores_;
  int others_ = 0;
  std::map<std::string, nlohmann::json> feedback_;
  std::vector<std::string> requests_;

  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

}  // namespace fakeserver
