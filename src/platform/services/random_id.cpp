#include "platform/services/random_id.h"

#include <random>

namespace services {

std::string RandomId(std::size_t length) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Seeded once per thread from the system's source: ids are made by the thousand, and
  // the system's source is a call into the kernel each.
  thread_local std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string id(length, ' ');
  for (char& c : id) c = kAlphabet[pick(generator)];
  return id;
}

}  // namespace services
