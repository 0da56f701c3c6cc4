// The remote configuration file against the game's defaults. A file that is no JSON object
// is refused as a whole; otherwise each key is kept with the kind of its default and the
// value the file holds, or dropped with a line that names it. Applied, a kept value is what
// the game reads and a dropped one leaves its default.

#include <nlohmann/json.hpp>

#include "engine/services.h"
#include "fuzz_support.h"
#include "game/frame/config_constants.h"
#include "platform/services/embedded_backend.h"

namespace {

using slidelab::ConfigConstants;

// The game's defaults, as its remote configuration manager sets them.
const engine::ConfigValues kDefaults{
    {ConfigConstants::FIREBASE_CONFIG_ADS_RESET_INTERVAL, std::int64_t{5}},
    {ConfigConstants::FIREBASE_CONFIG_REAL_TIME_DB_ENABLED, std::string("false")}};

// A configuration whose fetch hands over what the test gives it.
class AppliedConfig final : public engine::RemoteConfig {
 public:
  void FetchAsync(std::chrono::seconds, std::function<void(engine::Status)>) override {}
  using engine::RemoteConfig::SetFetched;
};

const engine::ConfigValue* Kept(const engine::ConfigValues& values, const std::string& key) {
  for (const auto& [name, value] : values) {
    if (name == key) return &value;
  }
  return nullptr;
}

// Whether a kept value is the one the file holds.
bool SameValue(const engine::ConfigValue& kept, const nlohmann::json& value) {
  if (const auto* text = std::get_if<std::string>(&kept)) {
    return value.is_string() && value.get<std::string>() == *text;
  }
  const std::int64_t number = std::get<std::int64_t>(kept);
  if (value.is_number_unsigned()) {
    return number >= 0 && value.get<std::uint64_t>() == static_cast<std::uint64_t>(number);
  }
  return value.is_number_integer() && value.get<std::int64_t>() == number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::AsText(data, size));
  const services::ParsedRemoteConfig parsed = services::ParseRemoteConfig(text, kDefaults);
  const auto json = nlohmann::json::parse(text, nullptr, false);

  if (!parsed.ok) {
    FUZZ_CHECK(json.is_discarded() || !json.is_object(), "a JSON object refused as a whole");
    FUZZ_CHECK(parsed.values.empty() && parsed.problems.size() == 1,
               "a refused file is one line and no values");
    return 0;
  }
  FUZZ_CHECK(!json.is_discarded() && json.is_object(), "a file that is no object accepted");
  FUZZ_CHECK(parsed.values.size() + parsed.problems.size() == json.size(),
             "a key neither kept nor logged");
  for (const auto& item : json.items()) {
    const engine::ConfigValue* kept = Kept(parsed.values, item.key());
    if (!kept) continue;
    FUZZ_CHECK(SameValue(*kept, item.value()), "\"" + item.key() + "\" kept as another value");
    for (const auto& [key, value] : kDefaults) {
      FUZZ_CHECK(key != item.key() || kept->index() == value.index(),
                 "\"" + key + "\" kept with another kind than its default");
    }
  }
  for (const std::string& problem : parsed.problems) {
    FUZZ_CHECK(problem.find("\"") != std::string::npos, "a dropped key unnamed: " + problem);
  }

  AppliedConfig config;
  config.SetDefaults(kDefaults);
  config.SetFetched(parsed.values);
  FUZZ_CHECK(config.Activate(), "the fetched values were not applied");
  for (const auto& [key, value] : kDefaults) {
    const engine::ConfigValue* kept = Kept(parsed.values, key);
    const engine::ConfigValue& served = kept ? *kept : value;
    if (const auto* number = std::get_if<std::int64_t>(&served)) {
      FUZZ_CHECK(config.GetLong(key) == *number, "\"" + key + "\" reads another number");
    } else {
      FUZZ_CHECK(config.GetString(key) == std::get<std::string>(served),
                 "\"" + key + "\" reads another text");
    }
  }
  return 0;
}
