#include "engine/preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/file_text.h"
#include "engine/json_text.h"
#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_string()) return std::string(def);
  return it->get<std::string>();
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_number_integer()) return def;
  // The file may hold any 64-bit number, which get<int>() would wrap (2^32 + 1 into 1, an
  // answer nobody gave).
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(u)
                                                                            : def;
  }
  const auto i = it->get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
             ? static_cast<int>(i)
             : def;
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
  const auto it = values_.find(key);
  if (it == values_.end() || !it->is_number()) return def;
  return it->get<float>();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
void PreferenceStore::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void PreferenceStore::SetUnreadable(std::string_view key, UnreadableValue value) {
  unreadable_.insert_or_assign(std::string(key), std::move(value));
}

const PreferenceStore::UnreadableValue* PreferenceStore::Unreadable(std::string_view key) const {
  const auto it = unreadable_.find(key);
  return it == unreadable_.end() ? nullptr : &it->second;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (const auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Changed();
}

void PreferenceStore::DeleteAll() {
  unreadable_.clear();
  values_ = nlohmann::json::object();
  Changed();
}

void PreferenceStore::Set(std::string_view key, nlohmann::json value) {
  if (const auto it = unreadable_.find(key); it != unreadable_.end()) unreadable_.erase(it);
  values_[std::string(key)] = std::move(value);
  Changed();
}

namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

// Writes the text to the file and makes it durable; false with a reason on failure.
bool WriteDurably(const fs::path& file, const std::string& text, std::string& reason) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) {
    reason = ErrnoText();
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() &&
                       std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
  if (!written) reason = ErrnoText();
  if (std::fclose(f) != 0 && written) {
    reason = ErrnoText();
    return false;
  }
  return written;
}

// So that the rename itself survives a power cut.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(fs::path path, Log& log)
    : path_(std::move(path)), log_(log) {
  Load();
}

void FilePreferenceStore::Load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  const auto text = ReadFileText(path_);
  if (!text) {
    SetAside("cannot be opened", nullptr);
    return;
  }
  auto parsed = ParseJson(*text);
  if (!parsed) {
    SetAside("is " + parsed.error(), &*text);
  } else if (!parsed->is_object()) {
    SetAside("does not hold a JSON object", &*text);
  } else {
    values_ = std::move(*parsed);
  }
}

void FilePreferenceStore::SetAside(const std::string& reason, const std::string* text) {
  fs::path backup = path_;
  backup += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(backup, ec); ++n) {
    backup = path_;
    backup += ".corrupt." + std::to_string(n);
  }
  // A copy, not a rename: the original stays in place until the first write replaces it.
  // What was read is written out again rather than the file copied, because a copy that a
  // signal interrupts fails half way (sendfile gives EINTR) and leaves an empty backup.
  std::string failure;
  bool kept = false;
  if (text) {
    kept = WriteDurably(backup, *text, failure);
  } else {
    kept = fs::copy_file(path_, backup, ec);
    failure = ec.message();
  }
  if (!kept) {
    fs::remove(backup, ec);
    writable_ = false;
    log_.Error("preferences file " + path_.string() + " " + reason +
               " and could not be backed up (" + failure +
               "); starting empty without writing to it");
    return;
  }
  log_.Error("preferences file " + path_.string() + " " + reason + "; kept as " + backup.string() +
             ", starting empty");
}

void FilePreferenceStore::Changed() {
  if (!writable_) return;
  const fs::path folder = path_.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);

  fs::path temp = path_;
  temp += ".tmp";
  std::string reason;
  if (!WriteDurably(temp, values_.dump(2), reason)) {
    log_.Error("cannot write preferences file " + temp.string() + ": " + reason);
    fs::remove(temp, ec);
    return;
  }
  if (beforeReplace_) beforeReplace_(temp);
  if (std::rename(temp.c_str(), path_.c_str()) != 0) {
    log_.Error("cannot replace preferences file " + path_.string() + ": " + ErrnoText());
    fs::remove(temp, ec);
    return;
  }
  SyncFolder(folder);
}

}  // namespace engine
