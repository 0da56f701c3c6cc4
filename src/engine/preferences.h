#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Log;

// The persistent key-value store. A getter whose key is missing or holds another type
// returns the default; so does GetInt for a whole number beyond the int range.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  bool HasKey(std::string_view key) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key with its value, as one JSON object.
  const nlohmann::json& Entries() const { return values_; }

  // A value the store found under a key but could not read as the kind it was kept as.
  struct UnreadableValue {
    std::string text;    // as found
    std::string reason;  // why it could not be read
  };
  // The key reads as missing; a reader that must not lose what it held finds it here until
  // the key is set or deleted.
  void SetUnreadable(std::string_view key, UnreadableValue value);
  const UnreadableValue* Unreadable(std::string_view key) const;

 protected:
  // Called after every change.
  virtual void Changed() {}
  nlohmann::json values_ = nlohmann::json::object();

 private:
  void Set(std::string_view key, nlohmann::json value);

  std::map<std::string, UnreadableValue, std::less<>> unreadable_;
};

class MemoryPreferenceStore : public PreferenceStore {};

// A JSON object in one file. Every change is on disk before the call returns: written to a
// temporary file beside it, flushed, synced and renamed over the old file, so a crash leaves
// either the old or the new contents. A file whose text is not a JSON object is logged, kept
// beside as "<name>.corrupt" (or "<name>.corrupt.1", ...), and the store starts empty; one
// that cannot be read at all (a pipe, a device, too large) is logged and left alone.
class FilePreferenceStore : public PreferenceStore {
 public:
  // ReadOnly: the file is read but never written, nor an unreadable one set aside; changes
  // stay in memory (another game is writing it).
  enum class Access { ReadWrite, ReadOnly };
  FilePreferenceStore(std::filesystem::path path, Log& log, Access access = Access::ReadWrite);

  const std::filesystem::path& path() const { return path_; }
  // False when read only, or when an unreadable file could not be set aside; then nothing is
  // written, so that it is not overwritten.
  bool writable() const { return writable_; }

  // Test seam: runs after the temporary file is complete and before it replaces the old
  // file. An exception thrown here leaves the write unfinished, like a crash, and goes on
  // to the caller of the setter.
  void SetBeforeReplaceHookForTesting(std::function<void(const std::filesystem::path& temp)> h) {
    beforeReplace_ = std::move(h);
  }

 protected:
  void Changed() override;

 private:
  void Load();
  // Keeps what was read beside the file, which the next write replaces.
  void SetAside(const std::string& reason, const std::string& text);

  std::filesystem::path path_;
  Log& log_;
  bool writable_ = true;
  std::function<void(const std::filesystem::path&)> beforeReplace_;
};

}  // namespace engine
