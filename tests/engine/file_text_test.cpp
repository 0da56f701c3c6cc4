/*
 * Exercises bounded file reading and atomic writing on a real file system. The fixture gives a
 * test its own folder, in which the tests set up ordinary files, links, pipes and missing paths,
 * then compare the reported problem and its wording. The write tests read their results back
 * through ReadFileText, so they rely on the reader that the earlier tests cover.
 */
#include "engine/file_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/atomic_file.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::FileProblem;

// A fresh folder per test, removed afterwards.
class FileTextTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests running at the same time apart. Removing the folder
  // first clears what an earlier run with the same id may have left.
  FileTextTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("slidelab-files-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~FileTextTest() override {
    std::error_code ignored;
    // Gives the owner access again to the file that one test strips of its permissions. In the
    // other tests the file does not exist, so the error is ignored rather than thrown from a
    // destructor.
    fs::permissions(folder_ / "unreadable", fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_);
  }
  void Write(const fs::path& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the caller goes on.
    std::ofstream(file, std::ios::binary) << text;
  }

  fs::path folder_;
};

TEST_F(FileTextTest, OnlyARegularFileWithinTheLimitIsRead) {
  struct Case {
    const char* name;
    // A std::function, because some makers capture the fixture to reach Write and folder_, which a
    // plain function pointer cannot do.
    std::function<void(const fs::path&)> make;
    FileProblem problem;
    const char* reason;
  };
  const Case cases[] = {
      {"regular", [&](const fs::path& p) { Write(p, "ten bytes\n"); }, FileProblem::kNone, ""},
      {"at the limit", [&](const fs::path& p) { Write(p, std::string(16, 'x')); },
       FileProblem::kNone, ""},
      {"a link to a regular file",
       [&](const fs::path& p) {
         Write(folder_ / "target", "linked");
         fs::create_symlink(folder_ / "target", p);
       },
       FileProblem::kNone, ""},
      {"one byte too many", [&](const fs::path& p) { Write(p, std::string(17, 'x')); },
       FileProblem::kTooLarge, "is larger than 16 bytes"},
      // A writerless pipe would block an ordinary open for ever.
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       FileProblem::kNotRegular, "is a named pipe, not a regular file"},
      // Endless: read whole, it would fill the memory.
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       FileProblem::kNotRegular, "is a device, not a regular file"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, FileProblem::kNotRegular,
       "is a folder, not a file"},
      {"a broken link", [&](const fs::path& p) { fs::create_symlink(folder_ / "gone", p); },
       FileProblem::kUnreadable, "is a link to nothing (a broken link)"},
      {"missing", [](const fs::path&) {}, FileProblem::kMissing, "does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / "file";
    // The cases share one path, so the previous entry must go first. For a link, remove_all
    // deletes the link and not what it points to, which matters after the /dev/zero case.
    fs::remove_all(file);
    fs::remove_all(folder_ / "target");
    c.make(file);
    // With a limit of 16, the 16-byte file is accepted and the 17-byte one refused: the limit
    // itself is allowed.
    const auto read = engine::ReadFileText(file, 16);
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.reason, c.reason);
    if (c.problem == FileProblem::kNone) {
      EXPECT_FALSE(read.text.empty());
    } else {
      EXPECT_TRUE(read.text.empty());
      EXPECT_EQ(engine::FileProblemText(file, read), file.string() + " " + c.reason);
    }
  }
}

TEST_F(FileTextTest, AFileWithoutReadPermissionIsUnreadable) {
  const fs::path file = folder_ / "unreadable";
  Write(file, "secret");
  fs::permissions(file, fs::perms::none);
  // Permission bits do not stop a privileged user such as root, for whom the read would succeed,
  // so the test asks the system first and skips.
  if (::access(file.c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads any file";
  const auto read = engine::ReadFileText(file, 1024);
  EXPECT_EQ(read.problem, FileProblem::kUnreadable);
  EXPECT_EQ(read.reason, "cannot be opened: Permission denied");
}

TEST_F(FileTextTest, LimitsReadAsTheMessagesGiveThem) {
  EXPECT_EQ(engine::ByteCountText(engine::kSettingsFileLimit), "1 MB");
  EXPECT_EQ(engine::ByteCountText(std::size_t{64} << 10), "64 KB");
  // Not a whole number of kilobytes, so it is given in bytes, whereas 64 << 10 is exactly 64 KB.
  EXPECT_EQ(engine::ByteCountText(1000), "1000 bytes");
}

// A link planted under the temporary file's old fixed name, or any name, is never written
// through: the file it points to keeps its contents.
TEST_F(FileTextTest, AnAtomicWriteNeverWritesThroughAPlantedLink) {
  const fs::path file = folder_ / "prefs.json";
  const fs::path victim = folder_ / "victim";
  Write(victim, "precious");
  fs::create_symlink(victim, folder_ / "prefs.json.tmp");

  ASSERT_TRUE(engine::WriteFileAtomically(file, "{}").ok());
  engine::AtomicWriteOptions durable;
  durable.durable = true;
  // The second write finds prefs.json already there, so this covers replacing a file as well as
  // creating one, with the durable option too.
  ASSERT_TRUE(engine::WriteFileAtomically(file, R"({"a":1})", durable).ok());

  EXPECT_EQ(engine::ReadFileText(victim, 64).text, "precious");
  // symlink_status looks at the entry itself; status would follow a link and accept one that leads
  // to a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
  EXPECT_EQ(engine::ReadFileText(file, 64).text, R"({"a":1})");
  // Nothing left beside it but the planted link and the victim.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
  EXPECT_EQ(entries, 3);
}

TEST_F(FileTextTest, AnAtomicWriteThatCannotBeMadeSaysWhere) {
  const auto written = engine::WriteFileAtomically(folder_ / "no-such-folder" / "file", "x");
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find((folder_ / "no-such-folder").string()), std::string::npos);
  EXPECT_NE(written.error().find("No such file or directory"), std::string::npos);
}

}  // namespace
}  // namespace enginetest
