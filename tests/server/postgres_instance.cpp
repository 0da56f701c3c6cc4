/*
 * Sets up a PostgreSQL for the test program through shell commands: finds the server programs,
 * makes a temporary folder, runs initdb there and starts the server. The constructor does this
 * once, and the first step that fails puts its reason into skipReason_ and ends the work, so
 * callers read that before asking for a database. Stop and Start can be called in turn on the same
 * data, and the destructor deletes the folder.
 */
#include "postgres_instance.h"

#include <unistd.h>

#include <cstdlib>
#include <pqxx/pqxx>

namespace server_test {
namespace {

// pg_config names Debian's folder of the server programs; SLIDELAB_PG_BIN overrides it.
std::filesystem::path ServerPrograms() {
  if (const char* bin = std::getenv("SLIDELAB_PG_BIN")) return bin;
  FILE* pipe = popen("pg_config --bindir 2>/dev/null", "r");
  if (!pipe) return {};
  char line[4096] = {};
  const bool read = fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  std::string dir = read ? line : "";
  while (!dir.empty() && (dir.back() == '\n' || dir.back() == '\r')) dir.pop_back();
  return dir;
}

}  // namespace

PostgresInstance& PostgresInstance::Shared() {
  static PostgresInstance instance;
  return instance;
}

PostgresInstance::PostgresInstance() {
  bin_ = ServerPrograms();
  if (bin_.empty() || !std::filesystem::exists(bin_ / "initdb") ||
      !std::filesystem::exists(bin_ / "pg_ctl")) {
    skipReason_ =
        "PostgreSQL's initdb and pg_ctl were not found (scripts/setup installs the "
        "postgresql package)";
    return;
  }
  char pattern[] = "/tmp/slidelab-pg-XXXXXX";
  if (!mkdtemp(pattern)) {
    skipReason_ = "no temporary folder for PostgreSQL";
    return;
  }
  dir_ = pattern;
  if (geteuid() == 0) {
    if (std::system("id postgres >/dev/null 2>&1") != 0) {
      skipReason_ = "running as root, and there is no postgres user to run PostgreSQL as";
      return;
    }
    runAs_ = "runuser -u postgres -- ";
    // mkdtemp makes the folder for its owner alone, here root; the postgres user must be able to
    // create the data folder and the socket in it.
    std::filesystem::permissions(dir_, std::filesystem::perms::all);
  }
  if (Run("initdb -D " + (dir_ / "data").string() + " -A trust -U postgres --no-sync >" +
          (dir_ / "initdb.log").string() + " 2>&1") != 0) {
    skipReason_ = "initdb failed; see " + (dir_ / "initdb.log").string();
    return;
  }
  Start();
}

PostgresInstance::~PostgresInstance() {
  if (!dir_.empty()) {
    if (skipReason_.empty())
      Run("pg_ctl -D " + (dir_ / "data").string() + " -m immediate stop >/dev/null 2>&1");
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

int PostgresInstance::Run(const std::string& command) const {
  // The empty last part adds a slash, so /x/bin and "initdb -D ..." give "/x/bin/initdb -D ...",
  // with runAs_ in front when root.
  return std::system((runAs_ + (bin_ / "").string() + command).c_str());
}

void PostgresInstance::Start() {
  // Durability is not what these tests look at: no fsync keeps them quick.
  const std::string options =
      "-k " + dir_.string() + " -c listen_addresses='' -c fsync=off -c max_connections=300";
  if (Run("pg_ctl -D " + (dir_ / "data").string() + " -o \"" + options + "\" -l " +
          (dir_ / "server.log").string() + " -w start >/dev/null 2>&1") != 0)
    skipReason_ = "PostgreSQL did not start; see " + (dir_ / "server.log").string();
}

void PostgresInstance::Stop() {
  // Fast mode breaks off open sessions instead of waiting for them to end, and -w returns once the
  // server is down.
  Run("pg_ctl -D " + (dir_ / "data").string() + " -m fast -w stop >/dev/null 2>&1");
}

std::string PostgresInstance::Url(const std::string& database) const {
  // No host stands before the path: libpq takes the socket's folder from the host parameter.
  return "postgresql:///" + database + "?host=" + dir_.string() + "&user=postgres";
}

std::string PostgresInstance::NewDatabase() {
  const std::string name = "slidelab_" + std::to_string(++databases_);
  pqxx::connection link(Url("postgres"));
  // CREATE DATABASE cannot run inside a transaction block, hence nontransaction.
  pqxx::nontransaction work(link);
  work.exec("CREATE DATABASE " + name);
  return Url(name);
}

}  // namespace server_test

// libpqxx 6.4 drops the result of a statement whose connection broke without freeing it: a
// leak in the library, seen when the tests stop PostgreSQL under load.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:PQmakeEmptyPGresult\n";
}
