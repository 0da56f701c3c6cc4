/*
 * Reads typed fields out of a JSON object, so that a field that is missing, of another kind or out
 * of range gives nothing instead of an exception.
 */
#include "server/json_fields.h"

#include <cmath>

namespace server {

// Counts the bytes that do not continue a character (10xxxxxx): "é" is C3 A9, and only C3 counts,
// which gives 1.
std::size_t CodePoints(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::optional<std::string> StringField(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<double> TimeField(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_number()) return std::nullopt;
  const double value = it->get<double>();
  if (!std::isfinite(value) || value < 0 || value > 1e11) return std::nullopt;
  return value;
}

std::optional<long long> WholeField(const nlohmann::json& object, const char* name, long long low,
                                    long long high) {
  const auto it = object.find(name);
  // 3.0 is a floating-point number to the parser, so it is refused although it is whole.
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  const long long value = it->get<long long>();
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace server
