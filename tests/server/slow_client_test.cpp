#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "store_fixture.h"

namespace server_test {
namespace {

class SlowClientTest : public StoreTest {};

// A client that starts a request and never finishes it is cut off after the read timeout,
// and meanwhile every other client is served.
TEST_P(SlowClientTest, AClientThatStopsMidRequestIsCutOffAndOthersAreServed) {
  Start([](server::Options& options) {
    options.readTimeoutSeconds = 1;
    options.threads = 2;
  });
  std::vector<int> sockets;
  for (int i = 0; i < 2; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server_->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string part = "POST /v1/events HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
    ASSERT_EQ(send(fd, part.data(), part.size(), 0), static_cast<ssize_t>(part.size()));
    // A bound on the wait, so that a server that never cuts off fails instead of hanging.
    timeval bound{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockets.push_back(fd);
  }
  // Both worker threads hold a slow client; the next request waits for one to be cut off.
  auto client = Client();
  const auto health = client.Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  for (const int fd : sockets) {
    char buffer[512];
    ssize_t got;
    std::string answer;
    while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, got);
    EXPECT_EQ(got, 0) << "the server did not close the slow connection";
    close(fd);
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, SlowClientTest, testing::Values("sqlite"), StoreName);

}  // namespace
}  // namespace server_test
