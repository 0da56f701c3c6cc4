#include "platform/services/random_id.h"

#include <random>

namespace services {

std::string RandomId(std::size_t length) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof(kAlphabet) - 2);
  std::string id(length, ' ');
  for (char& c : id) c = kAlphabet[pick(device)];
  return id;
}

}  // namespace services
