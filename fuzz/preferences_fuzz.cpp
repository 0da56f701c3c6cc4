// The preference file as the game finds it in its data folder. A JSON object is taken as it
// is; anything else is kept aside byte for byte and the store starts empty. Every getter the
// game uses is asked for every key, and a write leaves a file that reads back the same.

#include "engine/json_text.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

fuzz::ScratchDir scratch("preferences");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const fs::path& dir = scratch.Reset();
  const fs::path file = dir / "prefs.json";
  fuzz::WriteFile(file, text);

  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);
  engine::FilePreferenceStore store(file, log);

  const auto parsed = engine::ParseJson(text);
  const bool readable = parsed.ok() && parsed->is_object();
  fs::path aside = file;
  aside += ".corrupt";
  if (readable) {
    FUZZ_CHECK(store.Entries() == *parsed, "the store holds other values than the file");
    FUZZ_CHECK(!fs::exists(aside), "a readable file was set aside");
    FUZZ_CHECK(sink->entries().empty(), "a readable file logged " + sink->entries()[0].text);
  } else {
    FUZZ_CHECK(store.Entries().empty(), "an unreadable file left values");
    FUZZ_CHECK(fuzz::ReadFile(aside) == text, "the copy set aside differs from the file");
    FUZZ_CHECK(sink->Count(engine::LogLevel::Error) == 1, "an unreadable file is one error");
  }
  FUZZ_CHECK(fuzz::ReadFile(file) == text, "reading the file changed it");

  for (const auto& [key, value] : store.Entries().items()) {
    (void)store.HasKey(key);
    (void)store.GetString(key);
    (void)store.GetInt(key, -1);
    (void)store.GetFloat(key, -1);
  }

  store.SetString("pref_game_save", R"({"value":[]})");
  FUZZ_CHECK(!fs::exists(dir / "prefs.json.tmp"), "a temporary file was left");
  engine::FilePreferenceStore reread(file, log);
  FUZZ_CHECK(reread.Entries() == store.Entries(), "the written file reads differently");
  return 0;
}
