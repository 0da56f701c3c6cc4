#pragma once

#include <filesystem>
#include <string>

namespace server_test {

// A PostgreSQL of the test's own: initdb and pg_ctl into a temporary folder, reached by a unix
// socket there. As root it runs as the postgres user (PostgreSQL refuses root).
class PostgresInstance {
 public:
  // The instance of this test program, started at first use; check skipReason() first.
  static PostgresInstance& Shared();
  ~PostgresInstance();

  // Why there is no instance (no PostgreSQL installed, it did not start); empty when running.
  const std::string& skipReason() const { return skipReason_; }
  // A new, empty database and its postgresql:// address.
  std::string NewDatabase();
  std::string Url(const std::string& database) const;

  void Stop();
  void Start();

 private:
  PostgresInstance();
  int Run(const std::string& command) const;

  std::filesystem::path bin_;
  std::filesystem::path dir_;
  std::string runAs_;  // "runuser -u postgres -- " as root
  std::string skipReason_;
  int databases_ = 0;
};

}  // namespace server_test
