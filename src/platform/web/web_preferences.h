#pragma once

#include <nlohmann/json.hpp>

#include "engine/preferences.h"

namespace engine {
class Log;
}

namespace web {

// The preferences in the page's localStorage: each key under its own name, a string as
// itself (so "pref_game_save" holds the saved progress's compact JSON, as in the desktop
// file), a number as its JSON text, with the number kinds kept under
// "slidelab_pref_types". Storage that is refused or full leaves the game on preferences
// in memory, said once; from then on nothing is written, so what is stored is never
// replaced by less. An index that cannot be read is rebuilt from the keys present, said
// with what it held; a value the index does not let us read (not listed, or not of the
// kind listed) is left in storage, said, and handed to readers as unreadable.
class LocalStoragePreferenceStore : public engine::PreferenceStore {
 public:
  explicit LocalStoragePreferenceStore(engine::Log& log);

  bool inMemoryOnly() const { return memoryOnly_; }

 protected:
  void Changed() override;

 private:
  void FallBackToMemory(const char* why);
  void SayRebuilt(const nlohmann::json& rebuilt);
  void KeepUnreadable(const nlohmann::json& unreadable);

  engine::Log& log_;
  nlohmann::json stored_ = nlohmann::json::object();  // what localStorage holds of ours
  bool memoryOnly_ = false;
};

}  // namespace web
