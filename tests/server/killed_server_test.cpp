/*
 * Starts the server as a child process, kills it with SIGKILL around the time a batch of events is
 * sent, and checks that the store holds whole batches only. The test drops the fixture's own
 * server and store, runs six rounds on the same data, then opens the store in this process to
 * count rows. The child picks its own port, so the parent reads it from the first line the child
 * prints.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "store_fixture.h"

namespace server_test {
namespace {

// slidelab-server as a program of its own, so that it can be killed outright.
class ServerProcess {
 public:
  explicit ServerProcess(const server::Options& options) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::vector<std::string> args = {SLIDELAB_SERVER_PROGRAM, "--port", "0"};
      if (options.database.empty())
        args.insert(args.end(), {"--data", options.data.string()});
      else
        args.insert(args.end(), {"--database", options.database});
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    // The parent must drop its write end, or the read below would never see end of file when the
    // child exits without printing a line.
    close(out[1]);
    // "slidelab-server: listening on http://127.0.0.1:PORT (...)"
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    // The last colon before " (" is the one before the port; colons inside the parentheses are
    // passed over.
    const auto colon = line.rfind(':', line.find(" ("));
    if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
  }
  void Kill() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  ~ServerProcess() { Kill(); }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class KilledServerTest : public StoreTest {};

TEST_P(KilledServerTest, ABatchCutByAKillIsStoredWhollyOrNotAtAll) {
  const server::Options options = place_->Options();
  server_.reset();
  store_.reset();
  Player player;
  std::mt19937 random(7);
  constexpr int kRounds = 6, kSize = 500;
  for (int round = 0; round < kRounds; ++round) {
    ServerProcess process(options);
    ASSERT_GT(process.port(), 0);
    httplib::Client client("127.0.0.1", process.port());
    if (round == 0) player = SignIn(client);
    const std::string body = EventsBody("r" + std::to_string(round) + "-", kSize).dump();
    std::thread send(
        [&] { client.Post("/v1/events", player.Headers(), body, "application/json"); });
    // A wait of 0 to 39.999 ms lets the kill land before, during or after the write.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    process.Kill();
    send.join();
  }
  store_ = server::MakeStore(options);
  const std::int64_t rows = store_->RowCounts().at("events");
  // Whole batches give 0, 500 and so on up to 3000 rows; 1250 would leave 250.
  EXPECT_EQ(rows % kSize, 0) << rows << " rows: a batch was stored in part";
}

INSTANTIATE_TEST_SUITE_P(Stores, KilledServerTest, testing::Values("sqlite", "postgresql"),
                         StoreName);

}  // namespace
}  // namespace server_test
