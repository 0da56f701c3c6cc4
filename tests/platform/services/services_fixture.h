#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "platform/headless/headless_platform.h"
#include "platform/services/embedded_backend.h"
#include "platform/services/sqlite_store.h"

namespace servicestest {

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A fresh data folder, removed afterwards.
class DataFolder {
 public:
  DataFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("slidelab-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~DataFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path db() const { return path_ / services::BackendStore::kFileName; }

 private:
  std::filesystem::path path_;
};

// A file or folder that may not be written while this lives, even by a user whom the mode
// bits do not stop (root): then it is made immutable as well.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    fs::permissions(path_,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::access(path_.c_str(), W_OK) == 0) immutable_ = SetImmutable(true);
  }
  ~ReadOnly() {
    if (immutable_) SetImmutable(false);
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  // False where neither way works (a file system without the attribute): the test skips.
  bool holds() const { return ::access(path_.c_str(), W_OK) != 0; }

 private:
  bool SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path path_;
  bool immutable_ = false;
};

// A headless engine with the embedded backend on a data folder (or in memory). The worker
// is drained explicitly; its completions run in the next Step.
class BackendTest : public ::testing::Test {
 protected:
  BackendTest() { engine_.log().AddSink(log_); }

  static engine::EngineOptions Quiet() {
    engine::EngineOptions options;
    options.logToConsole = false;
    return options;
  }

  services::EmbeddedBackend& Start(bool inMemory = false) {
    return Start(services::MakeBackendStore(), inMemory);
  }
  services::EmbeddedBackend& Start(std::unique_ptr<services::BackendStore> store,
                                   bool inMemory = false) {
    backend_ = std::make_unique<services::EmbeddedBackend>(
        inMemory ? std::nullopt : std::optional(folder_.path()), engine_.log(),
        [this](std::function<void()> task) { engine_.Post(std::move(task)); }, std::move(store));
    return *backend_;
  }
  // Everything queued done, and its completions run.
  void Settle() {
    backend_->Drain();
    engine_.Step(1.0f / 60);
  }
  // A reader's view of the database, as the stats command has it.
  std::unique_ptr<services::SqliteStore> Reader() {
    auto store = std::make_unique<services::SqliteStore>();
    EXPECT_EQ(store->OpenReadOnly(folder_.db()), engine::DependencyStatus::Available);
    return store;
  }

  DataFolder folder_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_, Quiet()};
  std::shared_ptr<engine::MemoryLogSink> log_ = std::make_shared<engine::MemoryLogSink>();
  std::unique_ptr<services::EmbeddedBackend> backend_;
};

}  // namespace servicestest
