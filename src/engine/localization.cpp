/*
 * Keeps phrases in a map and answers an unknown key with the key itself. Loading goes through Set,
 * so a later text for the same key replaces the earlier one.
 */
#include "engine/localization.h"

#include "engine/json_text.h"

namespace engine {

void Localization::Set(std::string_view key, std::string text) {
  phrases_.insert_or_assign(std::string(key), std::move(text));
}

Status Localization::LoadJson(std::string_view json) {
  const auto parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) return Error{"phrases are not a JSON object"};
  // All values are checked before the first is stored, so a bad entry leaves the phrases as they
  // were.
  for (const auto& [key, value] : parsed->items()) {
    if (!value.is_string()) return Error{"phrase " + key + " is not a text"};
  }
  for (const auto& [key, value] : parsed->items()) Set(key, value.get<std::string>());
  return {};
}

std::string Localization::Get(std::string_view key) const {
  const auto it = phrases_.find(key);
  return it == phrases_.end() ? std::string(key) : it->second;
}

std::string Localization::Lookup(std::string_view key, Log& log) const {
  const auto it = phrases_.find(key);
  if (it != phrases_.end()) return it->second;
  // emplace reports true only for a new key, which limits the warning to one per key.
  if (reportedMissing_.emplace(key).second) {
    log.Warning("Missing text: " + std::string(key));
  }
  return std::string(key);
}

}  // namespace engine
