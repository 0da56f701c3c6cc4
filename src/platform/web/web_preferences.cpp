#include "platform/web/web_preferences.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/log.h"

// clang-format off
// Every stored key of ours with its value as one JSON object, or null when storage is
// refused. The caller frees the text.
EM_JS(char*, slidelab_web_prefs_load, (), {
  const text = SlideLabWeb.prefs.load();
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// Applies {"set": {key: value}, "remove": [key]}; 0 when storage refused it.
EM_JS(int, slidelab_web_prefs_apply, (const char* change), {
  return SlideLabWeb.prefs.apply(UTF8ToString(change)) ? 1 : 0;
});
// clang-format on

namespace web {

LocalStoragePreferenceStore::LocalStoragePreferenceStore(engine::Log& log) : log_(log) {
  char* text = slidelab_web_prefs_load();
  if (!text) {
    FallBackToMemory("the browser refuses this page its storage");
    return;
  }
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  if (parsed.is_object()) {
    values_ = parsed;
    stored_ = parsed;
  }
}

void LocalStoragePreferenceStore::Changed() {
  if (memoryOnly_) return;
  nlohmann::json change = {{"set", nlohmann::json::object()}, {"remove", nlohmann::json::array()}};
  for (const auto& [key, value] : values_.items()) {
    const auto old = stored_.find(key);
    if (old == stored_.end() || *old != value || old->type() != value.type()) {
      change["set"][key] = value;
    }
  }
  for (const auto& [key, value] : stored_.items()) {
    if (!values_.contains(key)) change["remove"].push_back(key);
  }
  if (change["set"].empty() && change["remove"].empty()) return;
  if (slidelab_web_prefs_apply(change.dump().c_str()) == 0) {
    FallBackToMemory("the browser's storage is full or refused the write");
    return;
  }
  stored_ = values_;
}

void LocalStoragePreferenceStore::FallBackToMemory(const char* why) {
  memoryOnly_ = true;
  log_.Warning(std::string("Preferences are kept in memory only: ") + why +
               "; progress made now is lost when the page closes");
}

}  // namespace web
