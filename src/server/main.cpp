// slidelab-server: the game's own backend (sign-in, events, configuration, scores, feedback)
// and the operator's console.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "server/http_server.h"
#include "server/make_store.h"

namespace {

// The server a signal stops. It is null until the port is bound and again after Serve() returns,
// so a signal outside that time calls nothing.
server::HttpServer* running = nullptr;

void StopOnSignal(int) {
  if (running) running->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed =
      server::ParseOptions(args, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
      });
  if (std::holds_alternative<server::HelpWanted>(parsed)) {
    std::cout << server::kUsage;
    return 0;
  }
  if (const auto* error = std::get_if<server::OptionsError>(&parsed)) {
    std::cerr << "slidelab-server: " << error->message << "\n" << server::kUsage;
    return 2;
  }
  server::Options options = std::get<server::Options>(parsed);
#ifdef SLIDELAB_ASSETS_DIR
  // The folder fixed at build time counts only when --assets gave none.
  if (options.assets.empty()) options.assets = SLIDELAB_ASSETS_DIR;
#endif
  std::unique_ptr<server::Store> store;
  try {
    store = server::MakeStore(options);
  } catch (const std::exception& error) {
    std::cerr << "slidelab-server: cannot open the store: " << error.what() << "\n";
    return 1;
  }
  // The store is declared before the server and so destroyed after it; the routes use it until the
  // end.
  server::HttpServer http(options, *store);
  // Binding comes before the message below, so that with --port 0 it can print the port really
  // taken.
  const int port = http.Bind();
  if (port < 0) {
    std::cerr << "slidelab-server: cannot listen on " << options.host << ":" << options.port
              << "\n";
    return 1;
  }
  // Set before the handlers are installed, as a signal may arrive right after that.
  running = &http;
  std::signal(SIGINT, StopOnSignal);
  std::signal(SIGTERM, StopOnSignal);
  // std::endl flushes the line, so a program reading it through a pipe sees it at once.
  std::cout << "slidelab-server: listening on http://" << options.host << ":" << port << " ("
            << (options.database.empty() ? "SQLite in " + options.data.string() : "PostgreSQL")
            << (options.operatorToken.empty() ? ", console closed" : ", console open") << ")"
            << std::endl;
  const bool served = http.Serve();
  running = nullptr;
  return served ? 0 : 1;
}
