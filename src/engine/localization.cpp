/*
 * Resolves a key through the language's own phrases, then the fallback's, and ends with the key
 * itself. Both loaders go through Parse and differ only in the map they fill, and the lookups
 * share Find. FillPlaceholders uses neither map and works on any text.
 */
#include "engine/localization.h"

#include "engine/json_text.h"

namespace engine {

void Localization::Set(std::string_view key, std::string text) {
  phrases_.insert_or_assign(std::string(key), std::move(text));
}

Status Localization::Parse(std::string_view json, Phrases& into) {
  const auto parsed = ParseJson(json);
  if (!parsed || !parsed->is_object()) return Error{"phrases are not a JSON object"};
  // Every value is checked before the first is stored, so a refused text leaves the phrases as
  // they were, not half replaced.
  for (const auto& [key, value] : parsed->items()) {
    if (!value.is_string()) return Error{"phrase " + key + " is not a text"};
  }
  for (const auto& [key, value] : parsed->items()) {
    into.insert_or_assign(key, value.get<std::string>());
  }
  return {};
}

Status Localization::LoadJson(std::string_view json) {
  return Parse(json, phrases_);
}

Status Localization::LoadFallbackJson(std::string_view json) {
  return Parse(json, fallback_);
}

void Localization::Clear() {
  phrases_.clear();
  fallback_.clear();
  reportedMissing_.clear();
}

std::vector<std::string> Localization::MissingFromFallback() const {
  std::vector<std::string> missing;
  for (const auto& entry : fallback_) {
    if (!phrases_.contains(entry.first)) missing.push_back(entry.first);
  }
  return missing;
}

const std::string* Localization::Find(std::string_view key) const {
  if (const auto it = phrases_.find(key); it != phrases_.end()) return &it->second;
  if (const auto it = fallback_.find(key); it != fallback_.end()) return &it->second;
  return nullptr;
}

std::string Localization::Get(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

std::string Localization::Lookup(std::string_view key, Log& log) const {
  if (const std::string* text = Find(key)) return *text;
  // emplace reports whether the key was new, so a key asked for each frame warns once until Clear
  // empties the set.
  if (reportedMissing_.emplace(key).second) {
    log.Warning("Missing text: " + std::string(key));
  }
  return std::string(key);
}

std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
    // One or two characters may stand between the braces: "{12}" has close - at of 3, while "{}"
    // and "{123}" are copied as they are.
    if (close != std::string_view::npos && close > at + 1 && close - at <= 3) {
      const std::string_view digits = text.substr(at + 1, close - at - 1);
      std::size_t index = 0;
      bool number = true;
      for (const char c : digits) {
        number = number && c >= '0' && c <= '9';
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      // The index counts only if all characters were digits. With two values "{1}" gives the
      // second and "{7}" stays as written. A value goes straight to the output, so braces inside
      // it are not filled in turn.
      if (number && index < values.size()) {
        out.append(values.begin()[index]);
        at = close + 1;
        continue;
      }
    }
    out.push_back(text[at++]);
  }
  return out;
}

}  // namespace engine
