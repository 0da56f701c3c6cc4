#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/result.h"

namespace engine {

// Phrase lookup by key, e.g. "level/experiment".
class Localization {
 public:
  void Set(std::string_view key, std::string text);
  // A flat JSON object of key to text, added to what is there.
  Status LoadJson(std::string_view json);
  bool Has(std::string_view key) const { return phrases_.find(key) != phrases_.end(); }
  // The key itself when there is no phrase for it.
  std::string Get(std::string_view key) const;
  // Get, and a key without a phrase is reported to the log the first time it is asked for.
  std::string Lookup(std::string_view key, Log& log) const;

 private:
  std::map<std::string, std::string, std::less<>> phrases_;
  mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
