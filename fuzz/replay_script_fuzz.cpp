// The replay's script. Every line read is within the limits the replay promises; a refusal
// names its line.

#include <cmath>

#include "fuzz_support.h"
#include "replay/script.h"

namespace {

// Commands of a kind not listed here have no limit to check and pass.
bool WithinLimits(const replay::Command& command) {
  if (auto* c = std::get_if<replay::RunFrames>(&command)) {
    return c->count >= 0 && c->count <= replay::kMaxFrames;
  }
  if (auto* c = std::get_if<replay::WaitSeconds>(&command)) {
    // Zero is a valid wait; other waits start at about a millisecond. The bound lies just under
    // 0.001 so that float rounding cannot fail a wait of exactly that, and NaN fails every
    // comparison.
    return c->seconds == 0 ||
           (c->seconds >= 0.00099f && c->seconds <= static_cast<float>(replay::kMaxSeconds));
  }
  if (auto* c = std::get_if<replay::RawTouch>(&command)) {
    return std::isfinite(c->px) && std::isfinite(c->py);
  }
  if (auto* c = std::get_if<replay::ResizeScreen>(&command)) {
    return c->width > 0 && c->height > 0;
  }
  if (auto* c = std::get_if<replay::ClickButton>(&command)) return !c->path.empty();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto lines = replay::ParseScript(fuzz::AsText(data, size));
  if (!lines) {
    // A search backwards from position 0 can match only there, so this tests how the message
    // begins.
    FUZZ_CHECK(lines.error().rfind("script line ", 0) == 0, "no line number: " + lines.error());
    return 0;
  }
  int previous = 0;
  for (const replay::ScriptLine& line : *lines) {
    // Numbers must rise from at least 1 but may skip: 1, 4, 5 passes, 1, 1 does not.
    FUZZ_CHECK(line.number > previous, "line numbers out of order");
    previous = line.number;
    FUZZ_CHECK(WithinLimits(line.command), "line " + std::to_string(line.number));
  }
  return 0;
}
