// The default-score file, looked up for a level taken from the input's first two bytes. A
// target found is on a line that holds the level's number; an unreadable one says why.

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "levels/default_score.h"
#include "levels/level_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Mostly levels of the book, sometimes any number (negative ones included).
  const int pick = input.ConsumeIntegral<std::uint8_t>();
  const int level = pick < 200 ? levels::kLevels[static_cast<std::size_t>(pick) % 40]
                               : input.ConsumeIntegral<int>();
  const std::string text = input.ConsumeRemainingBytesAsString();
  const levels::DefaultScore score = levels::FindDefaultScore(text, level);
  if (score.line == 0) {
    FUZZ_CHECK(score.target == 0 && !score.error, "no matching line but a target or an error");
    FUZZ_CHECK(text.find(std::to_string(level)) == std::string::npos,
               "level " + std::to_string(level) + " is in the text but no line matched");
    return 0;
  }
  FUZZ_CHECK(score.line >= 1, "line " + std::to_string(score.line));
  if (score.error) FUZZ_CHECK(score.target == 0, "an error with a target");
  return 0;
}
