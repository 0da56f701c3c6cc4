/*
 * Tests how preferences are opened when several games may share one data folder.
 * OpenGuardedPreferences yields a store and a declined text: empty when the store holds the lock
 * and may write, otherwise the reason it only reads. The tests hold or block the lock file, then
 * compare what the store answers from memory with what is on disk. Log messages go to a sink in
 * memory, so warnings can be counted.
 */
#include "engine/guarded_preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file_lock.h"
#include "engine/log.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::FilePreferenceStore;
using engine::LogLevel;
using engine::OpenGuardedPreferences;

// A file that cannot be opened gives an empty string, so comparing with non-empty text also shows
// that the file exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GuardedPreferencesTest : public ::testing::Test {
 protected:
  // Only works out the paths and leaves the folders uncreated: a test that needs files in place
  // creates them, and the others expect opening the store to do so.
  GuardedPreferencesTest() {
    log_.AddSink(sink_);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("slidelab-guarded-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder_);
    file_ = folder_ / "data" / "prefs.json";
    lock_ = file_;
    // += appends to the name without a separator, giving prefs.json.lock beside the file; /= would
    // make it a path below prefs.json.
    lock_ += ".lock";
  }
  ~GuardedPreferencesTest() override { fs::remove_all(folder_); }

  // The whole message expected when a store may not write; the problem is the part in brackets
  // that differs from case to case.
  std::string Declined(const std::string& problem) const {
    return "cannot keep preferences in the data folder " + file_.parent_path().string() + " (" +
           problem + "); they are kept in memory and lost when the game ends";
  }

  engine::Log log_;
  std::shared_ptr<engine::MemoryLogSink> sink_ = std::make_shared<engine::MemoryLogSink>();
  fs::path folder_;
  fs::path file_;
  fs::path lock_;
};

// A write cut short by a crash leaves its uniquely named temporary file; the folder's one
// writer clears them, and a second game, which may not write, leaves them.
TEST_F(GuardedPreferencesTest, TheWriterClearsTemporaryFilesThatCrashesLeft) {
  fs::create_directories(file_.parent_path());
  std::ofstream(folder_ / "victim") << "precious";
  std::ofstream(file_.string() + ".tmp.41.0.7") << "{\"half";
  // A leftover name that is a link: clearing it must remove the link and leave the victim's
  // contents alone.
  fs::create_symlink(folder_ / "victim", file_.string() + ".tmp.42.1.9");
  std::ofstream(file_.parent_path() / "prefs.json.lock.tmp") << "not ours";
  const auto temporaries = [&] {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      // rfind with position 0 tests for a prefix, and the bool adds 0 or 1. prefs.json.lock.tmp
      // lacks the prefix, so it is not counted.
      n += entry.path().filename().string().rfind("prefs.json.tmp.", 0) == 0;
    }
    return n;
  };
  {
    // Stands in for another running game. The lock is held until this block ends, so the open
    // after it can become the writer.
    engine::FileLock other = engine::FileLock::Take(lock_);
    ASSERT_TRUE(other.held());
    auto second = OpenGuardedPreferences(file_, log_);
    EXPECT_NE(second.declined, "");
    EXPECT_EQ(temporaries(), 2);
  }
  auto first = OpenGuardedPreferences(file_, log_);
  EXPECT_EQ(first.declined, "");
  EXPECT_EQ(temporaries(), 0);
  EXPECT_EQ(ReadFile(folder_ / "victim"), "precious");
  EXPECT_TRUE(fs::exists(file_.parent_path() / "prefs.json.lock.tmp"));
}

TEST_F(GuardedPreferencesTest, ASecondStoreOnTheFileReadsItAndWritesNothingUntilTheFirstGoes) {
  auto first = OpenGuardedPreferences(file_, log_);
  EXPECT_EQ(first.declined, "");
  first.store->SetString("pref_game_save", "101");

  auto second = OpenGuardedPreferences(file_, log_);
  EXPECT_EQ(second.declined, Declined("another game is using it"));
  EXPECT_TRUE(sink_->Contains(LogLevel::Warning, second.declined));
  EXPECT_EQ(second.store->GetString("pref_game_save"), "101");
  second.store->SetString("pref_game_save", "101 103");
  // The refused write still shows in the store that made it, since that store keeps its changes in
  // memory.
  EXPECT_EQ(second.store->GetString("pref_game_save"), "101 103");
  first.store->SetInt("personalised_ads", 1);
  // A fresh store reads the disk. The first store has just saved again, and the value is still
  // 101, so the second store's change reached the file neither directly nor through the first.
  EXPECT_EQ(FilePreferenceStore(file_, log_).GetString("pref_game_save"), "101");

  // The lock goes with its holder, not with a store that never had it.
  second.store.reset();
  // The second store is gone but the first still holds the lock, so taking it must fail.
  EXPECT_FALSE(engine::FileLock::Take(lock_).held());
  first.store.reset();
  auto third = OpenGuardedPreferences(file_, log_);
  EXPECT_EQ(third.declined, "");
  third.store->SetString("pref_game_save", "101 102");
  EXPECT_EQ(FilePreferenceStore(file_, log_).GetString("pref_game_save"), "101 102");
  // The one warning is the second store's refusal; the first and third opens and the plain stores
  // add none.
  EXPECT_EQ(sink_->Count(LogLevel::Warning), 1);
  EXPECT_EQ(sink_->Count(LogLevel::Error), 0);
}

// What another program (or another user) put where the lock belongs is never followed or
// opened for reading, and the game does not wait on it: it plays on with its preferences
// read but not written.
TEST_F(GuardedPreferencesTest, ALockInTheWayThatIsNoFileIsRefusedAndTheStoreOnlyReads) {
  struct Case {
    const char* name;
    // These makers capture nothing, so function pointers do; the outside path is passed in, though
    // only the link case uses it.
    void (*make)(const fs::path& lock, const fs::path& outside);
    std::string problem;  // after the lock's path
  };
  // The link and folder cases expect the system's own error texts, those of ELOOP and EISDIR,
  // while the pipe's text is a plain statement about the file type.
  const Case cases[] = {
      {"link",
       [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside, lock); },
       ": Too many levels of symbolic links"},
      {"pipe", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0644); },
       " is not a regular file"},
      {"folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); },
       ": Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's lock entry and files, so that each case starts from the same
    // saved preferences.
    fs::remove_all(folder_);
    fs::create_directories(file_.parent_path());
    std::ofstream(file_) << R"({"pref_game_save":"101"})";
    const fs::path outside = folder_ / "someone-elses";
    std::ofstream(outside) << "theirs";
    c.make(lock_, outside);

    auto opened = OpenGuardedPreferences(file_, log_);
    EXPECT_EQ(opened.declined, Declined(lock_.string() + c.problem));
    EXPECT_EQ(opened.store->GetString("pref_game_save"), "101");
    opened.store->SetString("pref_game_save", "102");
    // The new value must not reach the file, and the next check makes sure that nothing was
    // written through the link either.
    EXPECT_EQ(ReadFile(file_), R"({"pref_game_save":"101"})");
    EXPECT_EQ(ReadFile(outside), "theirs");
  }
}

TEST_F(GuardedPreferencesTest, AReadOnlyStoreLeavesAnUnreadableFileAsItIs) {
  fs::create_directories(file_.parent_path());
  // The closing brace is missing, so the text does not parse as JSON.
  std::ofstream(file_) << "{\"personalised_ads\": 1";
  FilePreferenceStore store(file_, log_, FilePreferenceStore::Access::ReadOnly);
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(sink_->Contains(LogLevel::Error, "preferences file " + file_.string()));
  store.SetInt("personalised_ads", 0);
  EXPECT_EQ(ReadFile(file_), "{\"personalised_ads\": 1");
  // The single entry is the preferences file itself, so a read-only store leaves no backup, lock
  // or temporary file.
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), fs::directory_iterator()), 1)
      << "no backup beside it";
}

}  // namespace
}  // namespace enginetest
