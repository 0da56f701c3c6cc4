/*
 * Checks how ad settings are read from a JSON file in a data folder. Each test puts a file in
 * place, loads it and compares both the fields and the messages caught by the log sink. Unusable
 * content is expected to give the defaults and a warning.
 */
#include <gmock/gmock.h>

#include "platform/services/embedded_ads.h"
#include "services_fixture.h"

namespace servicestest {
namespace {

using engine::AdapterState;

class AdSettingsTest : public BackendTest {
 protected:
  services::AdSettings Load(const std::string& text) {
    WriteFile(folder_.path() / services::AdSettings::kFileName, text);
    return services::AdSettings::Load(folder_.path(), engine_.log());
  }
};

TEST_F(AdSettingsTest, TheFileSetsAdaptersDelayAndFailure) {
  const auto s = Load(R"({"adapters": [{"name": "AdColonyAdapter", "state": 0}],
                          "loadDelay": 2.5, "failToLoad": true, "failMessage": "Timeout"})");
  ASSERT_EQ(s.adapters.size(), 1u);
  EXPECT_EQ(s.adapters[0].name, "AdColonyAdapter");
  EXPECT_EQ(s.adapters[0].state, AdapterState::NotReady);
  EXPECT_FLOAT_EQ(s.loadDelay, 2.5f);
  EXPECT_TRUE(s.failToLoad);
  EXPECT_EQ(s.failMessage, "Timeout");
  EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0);
}

TEST_F(AdSettingsTest, AFileThatCannotBeReadLeavesTheDefaults) {
  const services::AdSettings defaults;
  // 1e39 is a valid double but lies above the largest float, about 3.4e38, and 1e300 fits no
  // integer type, so neither can simply be converted.
  for (const char* text :
       {"not json", R"({"loadDelay": "soon"})", R"({"loadDelay": -1})", R"({"loadDelay": 1e39})",
        R"({"loadDelay": true})", R"({"adapters": [{"state": 1}]})",
        R"({"adapters": [{"name": "A", "state": 2}]})",
        R"({"adapters": [{"name": "A", "state": 1e300}]})", "[]"}) {
    SCOPED_TRACE(text);
    // Without this, a warning left by the previous text would satisfy the check below.
    log_->Clear();
    const auto s = Load(text);
    EXPECT_EQ(s.adapters.size(), defaults.adapters.size());
    EXPECT_FLOAT_EQ(s.loadDelay, defaults.loadDelay);
    EXPECT_FALSE(s.failToLoad);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "ad platform: ads_settings.json"));
  }
  // A folder where the file should be cannot be read either.
  std::filesystem::remove(folder_.path() / services::AdSettings::kFileName);
  // The regular file has to be gone first, as a directory cannot be created over it.
  std::filesystem::create_directory(folder_.path() / services::AdSettings::kFileName);
  log_->Clear();
  EXPECT_FLOAT_EQ(services::AdSettings::Load(folder_.path(), engine_.log()).loadDelay, 1.0f);
  EXPECT_TRUE(log_->Contains(engine::LogLevel::Warning, "cannot be read"));
}

}  // namespace
}  // namespace servicestest
