/*
 * Exercises a key-value store kept in a JSON file: saving of each change, typed reads with
 * defaults, interrupted writes, links and other non-files in the file's place, and backups of
 * contents it cannot read. The fixture gives each test its own folder and a log whose entries can
 * be inspected. Loading and backing up happen in the store's constructor, so a test arranges the
 * file first and opens the store afterwards. Opening another store on the same path shows what
 * reached the disk, not what the first one holds in memory.
 */
#include "engine/preferences.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"
#include "not_a_file.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::FilePreferenceStore;
using engine::LogLevel;

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole file, whose folder must exist. The stream is a temporary, so it is flushed
// and closed when the statement ends and a store can be opened right after.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a folder named after the process and the test, so that test processes running
// side by side do not share files. It is removed before the test as well as after, in case an
// earlier run left one.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    // The member initializers run before this body, so the sink already exists here.
    log_.AddSink(sink_);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("slidelab-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder_);
    // The data folder is not created here, so a store that saves first has to create it itself.
    file_ = folder_ / "data" / "prefs.json";
  }
  ~PreferencesTest() override { fs::remove_all(folder_); }

  engine::Log log_;
  std::shared_ptr<engine::MemoryLogSink> sink_ = std::make_shared<engine::MemoryLogSink>();
  fs::path folder_;
  fs::path file_;
};

TEST_F(PreferencesTest, EveryChangeIsOnDiskBeforeTheCallReturns) {
  FilePreferenceStore store(file_, log_);
  store.SetString("pref_game_save", R"([{"level":101}])");
  store.SetInt("personalised_ads", 1);
  store.SetFloat("volume", 0.5f);
  {
    // The first store is still open, so nothing its destructor might do can account for what this
    // reader finds.
    FilePreferenceStore reader(file_, log_);
    EXPECT_EQ(reader.GetString("pref_game_save"), R"([{"level":101}])");
    EXPECT_EQ(reader.GetInt("personalised_ads", -1), 1);
    // 0.5 has an exact binary form, so it can be compared exactly after its trip through the file.
    EXPECT_EQ(reader.GetFloat("volume"), 0.5f);
  }
  store.DeleteKey("personalised_ads");
  FilePreferenceStore reader(file_, log_);
  EXPECT_FALSE(reader.HasKey("personalised_ads"));
  EXPECT_EQ(reader.GetInt("personalised_ads", -1), -1);
  EXPECT_EQ(reader.Entries().size(), 2u);
  EXPECT_TRUE(sink_->entries().empty());
}

TEST_F(PreferencesTest, MissingOrMistypedKeysGiveTheDefault) {
  engine::MemoryPreferenceStore store;
  store.SetString("text", "7");
  store.SetInt("number", 3);
  // Text is not parsed as a number nor a number turned into text; the one conversion made is from
  // a whole number to a float.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_EQ(store.GetFloat("number"), 3.0f);
  EXPECT_EQ(store.GetInt("missing", 42), 42);
  EXPECT_EQ(store.Entries(), nlohmann::json::parse(R"({"text":"7","number":3})"));
}

// A hand-edited file may hold any number; one beyond int must not wrap into another
// answer ("personalised_ads": 4294967297 is not 1).
TEST_F(PreferencesTest, WholeNumbersBeyondIntGiveTheDefault) {
  struct Case {
    const char* stored;
    int expected;
  };
  // Both ends of int's range are kept and the next number on either side gives the default. 1.0
  // counts as a fraction, not as a whole number, though its value is 1.
  const Case cases[] = {{"1", 1},
                        {"0", 0},
                        {"-2147483648", -2147483648},
                        {"2147483647", 2147483647},
                        {"2147483648", -1},
                        {"-2147483649", -1},
                        {"4294967297", -1},
                        {"9223372036854775807", -1},
                        {"18446744073709551615", -1},
                        {"1.0", -1},
                        {"true", -1},
                        {"null", -1}};
  for (const Case& c : cases) {
    fs::create_directories(file_.parent_path());
    WriteFile(file_, std::string(R"({"personalised_ads":)") + c.stored + "}");
    FilePreferenceStore store(file_, log_);
    EXPECT_EQ(store.GetInt("personalised_ads", -1), c.expected) << c.stored;
  }
  // A value of the wrong type or size is no damage to the file, so nothing is logged.
  EXPECT_TRUE(sink_->entries().empty());
}

TEST_F(PreferencesTest, ACrashInTheMiddleOfAWriteLeavesThePreviousContents) {
  {
    FilePreferenceStore store(file_, log_);
    store.SetInt("personalised_ads", 1);
    store.SetString("pref_game_save", "old");
    // The hook runs once the temporary file is written but before it takes the place of the real
    // one. Throwing there stops the save at its most delicate point, and the exception reaches the
    // caller of SetString.
    store.SetBeforeReplaceHookForTesting([](const fs::path& temp) {
      // The new contents are complete in the temporary file at this point.
      EXPECT_NE(ReadFile(temp).find("new"), std::string::npos);
      throw std::runtime_error("power cut");
    });
    EXPECT_THROW(store.SetString("pref_game_save", "new"), std::runtime_error);
  }
  FilePreferenceStore restarted(file_, log_);
  EXPECT_EQ(restarted.GetString("pref_game_save"), "old");
  EXPECT_EQ(restarted.GetInt("personalised_ads"), 1);
  EXPECT_TRUE(sink_->entries().empty());

  // The leftover temporary file does not get in the way of the next write.
  restarted.SetString("pref_game_save", "new");
  EXPECT_EQ(FilePreferenceStore(file_, log_).GetString("pref_game_save"), "new");
}

// Anyone who may write a shared data folder could plant the temporary file's name as a link
// to another file of the player's.
TEST_F(PreferencesTest, APlantedTemporaryLinkLeavesItsTargetUntouched) {
  fs::create_directories(file_.parent_path());
  const fs::path victim = folder_ / "victim";
  WriteFile(victim, "precious");
  // This has to be the very name the store gives its temporary file, prefs.json.tmp. With another
  // name the store would never meet the link and the test would prove nothing.
  fs::path temp = file_;
  temp += ".tmp";
  fs::create_symlink(victim, temp);

  FilePreferenceStore store(file_, log_);
  store.SetInt("personalised_ads", 1);

  EXPECT_EQ(ReadFile(victim), "precious");
  // symlink_status does not follow links, so this fails if the link itself was moved into the
  // file's place.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
  EXPECT_EQ(FilePreferenceStore(file_, log_).GetInt("personalised_ads", -1), 1);
  EXPECT_TRUE(sink_->entries().empty());
}

// Not a file to read, nor one to replace: the store starts empty, says why, and leaves it.
TEST_F(PreferencesTest, APreferenceFileThatIsNoFileIsReportedAndLeftAlone) {
  using Case = slidelabtest::NotAFile;
  const Case cases[] = {
      slidelabtest::kANamedPipe,
      slidelabtest::kALinkToDevZero,
      slidelabtest::kAFolder,
  };
  // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a store
  // that simply read the path would hang here instead of failing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "data");
    fs::create_directories(file_.parent_path());
    c.make(file_);
    // Drops the messages of the case before, so that the one found below belongs to this case.
    sink_->Clear();
    FilePreferenceStore store(file_, log_);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.writable());
    EXPECT_TRUE(sink_->Contains(LogLevel::Error, "preferences file " + file_.string() + " " +
                                                     c.reason +
                                                     "; starting empty without writing to it"));
    store.SetInt("personalised_ads", 1);
    // True only if the write had put an ordinary file where the pipe, link or folder was.
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file_)));
  }
}

// Runs the fixture once for each raw file content listed in the instantiation below.
class UnreadablePreferencesTest : public PreferencesTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(UnreadablePreferencesTest, IsLoggedKeptAsABackupAndTheStoreStartsEmpty) {
  fs::create_directories(file_.parent_path());
  WriteFile(file_, GetParam());

  FilePreferenceStore store(file_, log_);
  EXPECT_TRUE(store.Entries().empty());
  ASSERT_EQ(sink_->Count(LogLevel::Error), 1);
  EXPECT_TRUE(sink_->Contains(LogLevel::Error, file_.string()));
  fs::path backup = file_;
  backup += ".corrupt";
  EXPECT_EQ(ReadFile(backup), GetParam());
  EXPECT_EQ(ReadFile(file_), GetParam());  // untouched until the first write

  store.SetInt("personalised_ads", 0);
  EXPECT_EQ(FilePreferenceStore(file_, log_).GetInt("personalised_ads", -1), 0);
  EXPECT_EQ(ReadFile(backup), GetParam());
}

// The contents are an object cut short, JSON that is not an object, nothing at all, bytes that are
// not text, and two objects whose arrays nest 100000 and 10000 deep. The last two are well formed
// and must be refused all the same. The length 3 is spelled out because a literal that begins with
// a zero byte would otherwise give an empty string.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadablePreferencesTest,
    ::testing::Values("{\"personalised_ads\": 1", "[1, 2, 3]", "", std::string("\0\xff\xfe", 3),
                      // Would crash the first write, or balloon it.
                      "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                      "{\"a\": " + std::string(10000, '[') + std::string(10000, ']') + "}"));

TEST_F(PreferencesTest, AnEarlierBackupIsNeverOverwritten) {
  fs::create_directories(file_.parent_path());
  WriteFile(file_, "first broken");
  { FilePreferenceStore store(file_, log_); }
  WriteFile(file_, "second broken");
  { FilePreferenceStore store(file_, log_); }

  // Opening a store is enough to make a backup, so the blocks above write nothing through it. The
  // second store finds .corrupt taken and moves on to .corrupt.1.
  fs::path first = file_, second = file_;
  first += ".corrupt";
  second += ".corrupt.1";
  EXPECT_EQ(ReadFile(first), "first broken");
  EXPECT_EQ(ReadFile(second), "second broken");
  EXPECT_TRUE(sink_->Contains(LogLevel::Error, second.string()));
}

// A signal that arrives while the file is copied (a profiler's or a test runner's timer, say)
// must not leave an empty backup, nor a store that refuses to save.
TEST_F(PreferencesTest, ABackupSurvivesSignalsArrivingWhileItIsMade) {
  fs::create_directories(file_.parent_path());
  // Unreadable from its first byte, and large enough that the copy takes a while.
  const std::string broken = "}" + std::string(1 << 20, '7');
  WriteFile(file_, broken);

  struct sigaction ticking {
  }, previous{};
  ticking.sa_handler = [](int) {};  // no SA_RESTART: interrupted calls fail with EINTR
  // The handler goes in before the timer starts, because an unhandled SIGALRM ends the process.
  sigaction(SIGALRM, &ticking, &previous);
  // A first tick after 20 microseconds and another every 20; the all-zero value disarms the timer.
  itimerval every{{0, 20}, {0, 20}}, stopped{};
  setitimer(ITIMER_REAL, &every, nullptr);
  int emptyOrShort = 0, refused = 0;
  for (int i = 0; i < 5; ++i) {
    // Removes the last round's backup too, so that each round writes to .corrupt again and not to
    // a numbered name.
    fs::remove_all(folder_ / "data");
    fs::create_directories(file_.parent_path());
    WriteFile(file_, broken);
    FilePreferenceStore store(file_, log_);
    fs::path backup = file_;
    backup += ".corrupt";
    if (ReadFile(backup) != broken) ++emptyOrShort;
    if (!store.writable()) ++refused;
  }
  // Stops the timer before the old handler returns, or a late tick could end the process. The
  // counts are checked after both, with no signals arriving.
  setitimer(ITIMER_REAL, &stopped, nullptr);
  sigaction(SIGALRM, &previous, nullptr);
  EXPECT_EQ(emptyOrShort, 0);
  EXPECT_EQ(refused, 0);
}

}  // namespace
}  // namespace enginetest
