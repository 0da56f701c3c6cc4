#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "running_server.h"

namespace server_test {

// The same cases against each store: the parameter names it ("sqlite", "postgresql").
class StoreTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    place_ = std::make_unique<StorePlace>(GetParam());
    if (!place_->skipReason().empty()) GTEST_SKIP() << place_->skipReason();
    Start([](server::Options&) {});
  }
  // (Re)starts the server with changed options on the same data.
  void Start(const std::function<void(server::Options&)>& change) {
    server_.reset();
    store_.reset();
    server::Options options = place_->Options();
    change(options);
    store_ = server::MakeStore(options);
    server_ = std::make_unique<RunningServer>(options, *store_);
  }
  httplib::Client Client() const { return server_->Client(); }
  server::Store& store() { return *store_; }
  std::int64_t Rows(const std::string& table) { return store_->RowCounts().at(table); }

  std::unique_ptr<StorePlace> place_;
  std::unique_ptr<server::Store> store_;
  std::unique_ptr<RunningServer> server_;
};

inline std::string StoreName(const testing::TestParamInfo<std::string>& info) {
  return info.param;
}

}  // namespace server_test
