// The ad platform's settings file in the data folder. A file that cannot be read is one
// warning and leaves every default; what is accepted is within the ranges the platform
// relies on.

#include <cmath>

#include "engine/log.h"
#include "fuzz_support.h"
#include "platform/services/embedded_ads.h"

namespace {

namespace fs = std::filesystem;

fuzz::ScratchDir scratch("ads_settings");

// Order counts: the same adapters listed in another order are not equal.
bool SameAdapters(const std::vector<engine::AdapterStatus>& a,
                  const std::vector<engine::AdapterStatus>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].state != b[i].state) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = scratch.Reset();
  fuzz::WriteFile(dir / services::AdSettings::kFileName, fuzz::AsText(data, size));

  engine::Log log;
  // The test keeps its own pointer to the sink so that it can count the lines after loading.
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);
  const services::AdSettings settings = services::AdSettings::Load(dir, log);

  FUZZ_CHECK(sink->entries().size() <= 1, "more than one line for one file");
  // The log tells the two outcomes apart: no line means the file was accepted, one line means it
  // was refused. With the check above, a warning count of 1 means the warning is the only line.
  if (!sink->entries().empty()) {
    FUZZ_CHECK(sink->Count(engine::LogLevel::Warning) == 1, "not a warning");
    const services::AdSettings defaults;
    // The delays are compared exactly, since a refused file must leave the default untouched, not
    // merely close.
    FUZZ_CHECK(SameAdapters(settings.adapters, defaults.adapters) &&
                   settings.loadDelay == defaults.loadDelay &&
                   settings.failToLoad == defaults.failToLoad &&
                   settings.failMessage == defaults.failMessage,
               "a refused file left values other than the defaults");
    return 0;
  }
  // Zero is allowed. Infinity would pass the second comparison, so finiteness is checked as well.
  FUZZ_CHECK(std::isfinite(settings.loadDelay) && settings.loadDelay >= 0,
             "a load delay of " + std::to_string(settings.loadDelay));
  for (const engine::AdapterStatus& adapter : settings.adapters) {
    // An enum can hold a number that none of its names has, so the state is compared with both
    // accepted values.
    FUZZ_CHECK(
        adapter.state == engine::AdapterState::NotReady ||
            adapter.state == engine::AdapterState::Ready,
        "adapter " + adapter.name + " in state " + std::to_string(static_cast<int>(adapter.state)));
  }
  return 0;
}
