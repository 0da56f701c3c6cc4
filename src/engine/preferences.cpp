/*
 * Holds the preferences as one JSON object in memory and, in the file store, rewrites the whole
 * file after a change. Setters and deletions edit values_ first and then call the virtual Changed,
 * which is where the file store writes; getters read memory alone. Load runs once, from the
 * constructor, and together with the access mode settles writable_, which every later write obeys.
 * Notes about unreadable values live in a separate map that is never written out.
 */
#include "engine/preferences.h"

#include <cstdint>
#include <limits>

#include "engine/atomic_file.h"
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
  // A number stored with a fraction part, such as 3.0, is not an integer to the JSON library and
  // gives the default too.
  if (it == values_.end() || !it->is_number_integer()) return def;
  // The file may hold any 64-bit number, which get<int>() would wrap (2^32 + 1 into 1, an
  // answer nobody gave).
  if (it->is_number_unsigned()) {
    // The parser stores non-negative whole numbers as unsigned, while SetInt stores signed ones,
    // so both forms occur. A file holding 2147483648 ends here with the default, one above the
    // largest int.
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
  // Leaves values_ alone and does not call Changed, so noting a value writes nothing to disk.
  unreadable_.insert_or_assign(std::string(key), std::move(value));
}

const PreferenceStore::UnreadableValue* PreferenceStore::Unreadable(std::string_view key) const {
  const auto it = unreadable_.find(key);
  // Points into the map, so it must not be used after the key is set or deleted, or after
  // DeleteAll.
  return it == unreadable_.end() ? nullptr : &it->second;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  // The note goes even when values_ lacks the key; in that case the function returns early and
  // nothing is written.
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
  // Stored before Changed runs, because Changed writes out values_ as it stands. Setting an equal
  // value still writes.
  values_[std::string(key)] = std::move(value);
  Changed();
}

FilePreferenceStore::FilePreferenceStore(fs::path path, Log& log, Access access)
    : path_(std::move(path)), log_(log), writable_(access == Access::ReadWrite) {
  Load();
}

void FilePreferenceStore::Load() {
  auto read = ReadFileText(path_, kPreferencesFileLimit);
  // No file yet is normal: the store starts empty and stays writable, so the first change creates
  // it.
  if (read.missing()) return;
  if (!read) {
    // Nothing read, so nothing to keep aside; and a pipe, a device or a file far larger
    // than any preferences is not ours to replace.
    writable_ = false;
    log_.Error("preferences file " + FileProblemText(path_, read) +
               "; starting empty without writing to it");
    return;
  }
  const std::string& text = read.text;
  auto parsed = ParseJson(text);
  if (!parsed) {
    SetAside("is " + parsed.error(), text);
  } else if (!parsed->is_object()) {
    // Text such as [1, 2] parses, but the setters index values_ by key, which throws on an array.
    SetAside("does not hold a JSON object", text);
  } else {
    values_ = std::move(*parsed);
  }
}

void FilePreferenceStore::SetAside(const std::string& reason, const std::string& text) {
  if (!writable_) {
    log_.Error("preferences file " + path_.string() + " " + reason + "; starting empty");
    return;
  }
  fs::path backup = path_;
  backup += ".corrupt";
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link counts as a taken name. With
  // .corrupt and .corrupt.1 present, the loop settles on .corrupt.2.
  for (int n = 1; fs::exists(fs::symlink_status(backup, ec)); ++n) {
    backup = path_;
    backup += ".corrupt." + std::to_string(n);
  }
  // A copy, not a rename: the original stays in place until the first write replaces it.
  // What was read is written out again rather than the file copied, because a copy that a
  // signal interrupts fails half way (sendfile gives EINTR) and leaves an empty backup.
  AtomicWriteOptions options;
  options.durable = true;
  if (auto kept = WriteFileAtomically(backup, text, options); !kept) {
    // The file now holds the only copy of the old text, so Changed must not replace it.
    writable_ = false;
    log_.Error("preferences file " + path_.string() + " " + reason +
               " and could not be backed up (" + kept.error() +
               "); starting empty without writing to it");
    return;
  }
  log_.Error("preferences file " + path_.string() + " " + reason + "; kept as " + backup.string() +
             ", starting empty");
}

void FilePreferenceStore::Changed() {
  // The change is already in memory; only the disk is skipped.
  if (!writable_) return;
  const fs::path folder = path_.parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);

  AtomicWriteOptions options;
  options.durable = true;
  options.beforeReplace = beforeReplace_;
  // A failure is only logged. writable_ stays true and the whole object is dumped each time, so
  // the next successful write also carries this change.
  if (auto written = WriteFileAtomically(path_, values_.dump(2), options); !written) {
    log_.Error("cannot write preferences file: " + written.error());
  }
}

}  // namespace engine
