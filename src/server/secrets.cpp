/*
 * Makes random values and hashes as hex text, and compares two texts. RandomHex and Sha256Hex both
 * pass raw bytes through Hex, so 16 bytes give 32 characters.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace server {
namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    // High half first: 0xA7 becomes "a7".
    text += kDigits[data[i] >> 4];
    text += kDigits[data[i] & 15];
  }
  return text;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> data(bytes);
  // The vector starts as zeros, so an unchecked failure could return a predictable value.
  if (RAND_bytes(data.data(), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("the system's random generator failed");
  return Hex(data.data(), bytes);
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return Hex(digest, sizeof digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads a.size() bytes of both, so the sizes must match first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
