#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/result.h"

namespace engine {

// Phrase lookup by key, e.g. "level/experiment", in one language, with the phrases of a
// fallback language for the keys that language lacks.
class Localization {
 public:
  void Set(std::string_view key, std::string text);
  // A flat JSON object of key to text, added to what is there.
  Status LoadJson(std::string_view json);
  // The same, as the phrases shown for keys the language has none for.
  Status LoadFallbackJson(std::string_view json);
  // Forgets every phrase of both, and the keys reported missing.
  void Clear();
  // The keys the fallback has and the language lacks, in order.
  std::vector<std::string> MissingFromFallback() const;

  // The language the phrases are in, as the game names it ("en", "de").
  const std::string& language() const { return language_; }
  void SetLanguage(std::string code) { language_ = std::move(code); }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The key itself when there is no phrase for it.
  std::string Get(std::string_view key) const;
  // Get, and a key without a phrase is reported to the log the first time it is asked for.
  std::string Lookup(std::string_view key, Log& log) const;

 private:
  using Phrases = std::map<std::string, std::string, std::less<>>;
  static Status Parse(std::string_view json, Phrases& into);
  const std::string* Find(std::string_view key) const;

  std::string language_;
  Phrases phrases_;
  Phrases fallback_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

// The text with each "{N}" replaced by the Nth value; other braces stay as they are.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace engine
