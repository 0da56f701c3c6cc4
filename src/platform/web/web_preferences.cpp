#include "platform/web/web_preferences.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/log.h"

// clang-format off
// What localStorage holds of ours as one JSON object: "values" (each key with its value),
// "unreadable" (key: {"text", "why"} for values the index does not let the page read) and
// "rebuilt" (null, or {"index": the damaged index's text, "kinds": the index made anew});
// null when storage is refused. The caller frees the text.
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
namespace {

constexpr std::size_t kShownIndexBytes = 80;

// As a JSON string: quoted, with control characters escaped, cut to at most `limit` bytes
// at a character boundary.
std::string Quoted(std::string text, std::size_t limit = std::string::npos) {
  if (text.size() > limit) {
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + "...";
  }
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StringField(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The first few names joined, then how many more: a flood of keys gives one short line.
std::string Listed(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 10;
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) out += (i ? ", " : "") + names[i];
  if (names.size() > kShown) out += " and " + std::to_string(names.size() - kShown) + " more";
  return out;
}

}  // namespace

LocalStoragePreferenceStore::LocalStoragePreferenceStore(engine::Log& log) : log_(log) {
  char* text = slidelab_web_prefs_load();
  if (!text) {
    FallBackToMemory("the browser refuses this page its storage");
    return;
  }
  auto parsed = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  if (!parsed.is_object()) return;
  if (const auto values = parsed.find("values"); values != parsed.end() && values->is_object()) {
    values_ = *values;
    stored_ = *values;
  }
  if (const auto rebuilt = parsed.find("rebuilt"); rebuilt != parsed.end() && rebuilt->is_object())
    SayRebuilt(*rebuilt);
  if (const auto unreadable = parsed.find("unreadable");
      unreadable != parsed.end() && unreadable->is_object() && !unreadable->empty())
    KeepUnreadable(*unreadable);
}

void LocalStoragePreferenceStore::SayRebuilt(const nlohmann::json& rebuilt) {
  std::vector<std::string> kinds;
  if (const auto found = rebuilt.find("kinds"); found != rebuilt.end() && found->is_object()) {
    for (const auto& [key, kind] : found->items())
      kinds.push_back(Quoted(key) + " (" + (kind.is_string() ? kind.get<std::string>() : "?") +
                      ")");
  }
  const std::string held = StringField(rebuilt, "index");
  log_.Warning("Preferences: the index \"slidelab_pref_types\" could not be read (it held " +
               Quoted(held, kShownIndexBytes) + "); it is rebuilt from the " +
               std::to_string(kinds.size()) + (kinds.size() == 1 ? " key" : " keys") + " found" +
               (kinds.empty() ? "" : ": " + Listed(kinds)));
}

void LocalStoragePreferenceStore::KeepUnreadable(const nlohmann::json& unreadable) {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : unreadable.items()) {
    const std::string why = StringField(entry, "why");
    SetUnreadable(key, {StringField(entry, "text"), why});
    keys.push_back(Quoted(key) + " (" + why + ")");
  }
  log_.Warning("Preferences: stored values that cannot be read are left as they are: " +
               Listed(keys));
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
