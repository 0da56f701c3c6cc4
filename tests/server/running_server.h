/*
 * Gives the server tests their common parts: a server on a thread of this process, its options, a
 * place for its data, and requests ready to send. StorePlace turns a store's name into Options, a
 * store is made from those, and RunningServer serves it; SignIn then yields the Player whose
 * headers go with further requests. The store is passed by reference and must outlive the
 * RunningServer.
 */
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "postgres_instance.h"
#include "server/http_server.h"
#include "server/make_store.h"

namespace server_test {

inline constexpr const char* kOperatorToken = "operator-secret-for-tests";

// A server in this process on a free port, with its own store, until destroyed.
class RunningServer {
 public:
  RunningServer(server::Options options, server::Store& store)
      : options_(std::move(options)), http_(options_, store) {
    // Bind comes before the thread, so port_ is set when the thread reads it; if it is not above
    // 0, nothing is served and the wait below is skipped.
    port_ = http_.Bind();
    thread_ = std::thread([this] {
      if (port_ > 0) http_.Serve();
    });
    while (port_ > 0 && !http_.running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RunningServer() {
    // Stop must come first, as join waits for Serve to return; the thread uses http_, so it has to
    // end before the members go.
    http_.Stop();
    thread_.join();
  }
  int port() const { return port_; }
  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30);
    return client;
  }

 private:
  server::Options options_;
  server::HttpServer http_;
  int port_ = -1;
  std::thread thread_;
};

inline server::Options TestOptions() {
  server::Options options;
  options.port = 0;
  options.threads = 16;
  options.operatorToken = kOperatorToken;
  options.tokenRate = 0;
  options.addressRate = 0;
  options.origins = {"https://phone.example"};
  options.assets = SLIDELAB_ASSETS_DIR;
  return options;
}

// Where each store keeps its data for one test: a temporary folder, or a new database of the
// test's PostgreSQL.
class StorePlace {
 public:
  explicit StorePlace(const std::string& kind) {
    if (kind == "postgresql") {
      auto& postgres = PostgresInstance::Shared();
      skipReason_ = postgres.skipReason();
      if (skipReason_.empty()) url_ = postgres.NewDatabase();
    } else {
      // Process id and object address keep apart the folders of test programs running at once and
      // of places alive together.
      dir_ = std::filesystem::temp_directory_path() /
             ("slidelab-server-" + std::to_string(::getpid()) + "-" +
              std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    }
  }
  ~StorePlace() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  const std::string& skipReason() const { return skipReason_; }
  server::Options Options() const {
    server::Options options = TestOptions();
    options.database = url_;
    options.data = dir_;
    return options;
  }

 private:
  std::string skipReason_;
  std::string url_;
  std::filesystem::path dir_;
};

// Requests with a user's token.
struct Player {
  std::string userId;
  std::string token;
  httplib::Headers Headers() const { return {{"Authorization", "Bearer " + token}}; }
};

inline Player SignIn(httplib::Client& client) {
  const auto res = client.Post("/v1/signin", "{}", "application/json");
  if (!res || res->status != 201) return {};
  const auto body = nlohmann::json::parse(res->body);
  return {body["user_id"], body["token"]};
}

// Ids are prefix plus index, so the same prefix gives the same ids again. The dash that callers
// put after a number matters: "r1" + "23" and "r12" + "3" would be one id.
inline nlohmann::json EventsBody(const std::string& prefix, int count,
                                 const std::string& name = "board_started") {
  nlohmann::json events = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    events.push_back({{"id", prefix + std::to_string(i)},
                      {"name", name},
                      {"time", 1767225600 + i},
                      {"session", "s-" + prefix}});
  return {{"events", events}};
}

}  // namespace server_test
