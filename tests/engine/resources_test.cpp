/*
 * Checks how the engine finds and builds its resources: texts from registered entries and then
 * from folders in order, sprites by pointer, object trees from builder functions, and phrases from
 * JSON. The fixture adds a folder of its own to the engine that EngineTest supplies; tests write
 * files there and name the folders to search with SetRoots. Failures come back as results whose
 * error names the resource, and an exception thrown by a builder is turned into such a result too.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine_fixture.h"
#include "not_a_file.h"

namespace enginetest {
namespace {

namespace fs = std::filesystem;
using engine::SceneObject;
using ::testing::ElementsAre;

// The folder's name holds the process id and the test's name, so tests running at once keep apart.
// It does not exist until the first Write.
class ResourcesTest : public EngineTest {
 protected:
  ResourcesTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() /
              ("slidelab-res-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder_);
  }
  ~ResourcesTest() override { fs::remove_all(folder_); }

  // Takes a path relative to the test's folder and creates the folders on the way to it.
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative) << text;
  }

  fs::path folder_;
};

TEST_F(ResourcesTest, MissingResourcesAreErrorsNamingThePath) {
  EXPECT_EQ(engine().resources().LoadText("Map/M9").error(), "resource not found: Map/M9");
  EXPECT_EQ(engine().resources().LoadSprite("decocube-9").error(),
            "resource not found: decocube-9");
  EXPECT_EQ(engine().resources().Instantiate("Popups/PopupNone", nullptr).error(),
            "resource not found: Popups/PopupNone");
  // A path that climbs out with .. is refused as invalid, with a message of its own, rather than
  // reported as not found.
  EXPECT_EQ(engine().resources().LoadText("../secret").error(), "invalid resource path: ../secret");
  // Asking a failed result for its value throws, so callers must check it first.
  EXPECT_THROW(engine().resources().LoadText("Map/M9").value(), std::logic_error);
}

TEST_F(ResourcesTest, TextComesFromTheFirstRootThatHasIt) {
  Write("designer/Map/M1.txt", "designer M1");
  Write("assets/Map/M1.txt", "shipped M1");
  Write("assets/Map/M2.txt", "shipped M2");
  Write("assets/config/levels.json", "{}");
  engine().resources().SetRoots({folder_ / "designer", folder_ / "assets"});

  // Paths are given without an extension: M1 is found as .txt and levels as .json. A registered
  // text goes before every folder, which is why M2 changes its answer below.
  EXPECT_EQ(engine().resources().LoadText("Map/M1").value(), "designer M1");
  EXPECT_EQ(engine().resources().LoadText("Map/M2").value(), "shipped M2");
  EXPECT_EQ(engine().resources().LoadText("config/levels").value(), "{}");
  engine().resources().RegisterText("Map/M2", "registered M2");
  EXPECT_EQ(engine().resources().LoadText("Map/M2").value(), "registered M2");
}

// A designer's file that is there but cannot serve is an error naming it, never the shipped
// file in its place.
TEST_F(ResourcesTest, ADesignersFileThatCannotBeReadIsAnErrorNotTheShippedOne) {
  using Case = slidelabtest::NotAFile;
  const Case cases[] = {
      slidelabtest::kAFolder,
      slidelabtest::kANamedPipe,
      slidelabtest::kABrokenLink,
  };
  Write("assets/Map/M1.txt", "shipped M1");
  // The designer's folder comes first, so the shipped M1 would be the next candidate if the search
  // went on after a bad file.
  engine().resources().SetRoots({folder_ / "designer", folder_ / "assets"});
  const fs::path file = folder_ / "designer/Map/M1.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder_ / "designer");
    fs::create_directories(file.parent_path());
    c.make(file);
    EXPECT_EQ(engine().resources().LoadText("Map/M1").error(),
              "cannot read resource Map/M1: " + file.string() + " " + c.reason);
    // The same for a file a backend opens by name, such as a sprite or a sound.
    std::string problem;
    // Here the name carries its extension, where LoadText takes it without. The search ends with
    // no path instead of the one in assets, and the reason goes into problem.
    EXPECT_EQ(engine::FindResourceFile(engine().resources().roots(), "Map/M1.txt", &problem),
              std::nullopt);
    EXPECT_EQ(problem, file.string() + " " + c.reason);
  }
  // Over the limit of its kind.
  fs::remove_all(folder_ / "designer");
  // 2000 bytes against a limit of 1024, which the message gives as 1 KB. The shipped file is small
  // enough but is still not used instead.
  Write("designer/Map/M1.txt", std::string(2000, '1'));
  EXPECT_EQ(engine().resources().LoadText("Map/M1", 1024).error(),
            "cannot read resource Map/M1: " + file.string() + " is larger than 1 KB");
}

TEST_F(ResourcesTest, AnAssetsFolderMustBeAFolder) {
  // Also creates folder_ itself, which the next line needs.
  Write("file", "");
  EXPECT_TRUE(engine::CheckResourceFolder(folder_).ok());
  EXPECT_EQ(engine::CheckResourceFolder(folder_ / "nonexistent").error(),
            "the assets folder " + (folder_ / "nonexistent").string() + " does not exist");
  EXPECT_EQ(engine::CheckResourceFolder(folder_ / "file").error(),
            "the assets folder " + (folder_ / "file").string() + " is not a folder");
}

TEST_F(ResourcesTest, SpritesKeepTheirAddress) {
  engine().resources().RegisterSprite("decocube-1", {"decocube-1", 64, 64, 100});
  const engine::Sprite* sprite = engine().resources().LoadSprite("decocube-1").value();
  // Adds enough sprites to make a growing container move its elements. Callers keep the raw
  // pointer, so the first sprite must stay where it is.
  for (int i = 0; i < 50; ++i) {
    engine().resources().RegisterSprite("s" + std::to_string(i), {"s", 1, 1, 1});
  }
  EXPECT_EQ(engine().resources().LoadSprite("decocube-1").value(), sprite);
  EXPECT_EQ(sprite->width, 64);
}

// Remembers, in Awake, whether its build already made the panel.
class SeesPanel : public engine::Behaviour {
 public:
  explicit SeesPanel(bool& saw) : saw_(saw) {}

 protected:
  void Awake() override { saw_ = gameObject().FindChild("Panel") != nullptr; }

 private:
  // Refers to a variable of the test, which must outlive the component.
  bool& saw_;
};

TEST_F(ResourcesTest, TemplatesBuildAWholeInstanceBeforeAwake) {
  bool sawPanel = false;
  engine().resources().RegisterTemplate("Popups/PopupPause", [&](SceneObject& root) {
    // Added before the panel on purpose: if Awake ran as soon as the component was added, it would
    // find no panel and sawPanel would stay false.
    root.AddComponent<SeesPanel>(sawPanel);
    auto* panel = root.engine().CreateObject("Panel", &root);
    panel->localPosition = {0, -600, 0};
  });
  auto* parent = engine().CreateObject("PopupRoot");
  parent->localPosition = {5, 5, 0};

  auto instance = engine().resources().Instantiate("Popups/PopupPause", parent);
  ASSERT_TRUE(instance.ok()) << instance.error();
  // The instance is named after the last part of the path. It sits at its parent's origin, so its
  // position is the parent's (5, 5, 0).
  EXPECT_EQ((*instance)->name, "PopupPause");
  EXPECT_EQ((*instance)->parent(), parent);
  EXPECT_EQ((*instance)->position(), (engine::Vec3{5, 5, 0}));
  EXPECT_TRUE(sawPanel);
  EXPECT_THAT(parent->children(), ElementsAre(*instance));
}

TEST_F(ResourcesTest, AFailingTemplateGivesAnErrorAndLeavesNothing) {
  // Fails after a child was made, so there is something to clean up. Without a parent the instance
  // would be one of the engine's roots, which is where a leftover would show once a frame has run.
  engine().resources().RegisterTemplate("Broken", [](SceneObject& root) {
    root.engine().CreateObject("Half", &root);
    throw std::runtime_error("no view on it");
  });
  auto instance = engine().resources().Instantiate("Broken");
  EXPECT_EQ(instance.error(), "cannot instantiate Broken: no view on it");
  RunFrames(1);
  EXPECT_TRUE(engine().roots().empty());
}

TEST_F(ResourcesTest, ABuilderMayReplaceItsOwnTemplateWhileItRuns) {
  auto& resources = engine().resources();
  // A capture on the heap: it must live until the builder returns.
  resources.RegisterTemplate("Piece", [&resources, tag = std::string(40, 'x')](SceneObject& root) {
    // Registering over the running builder could destroy its captures, and the next line still
    // reads tag. The replacement takes effect from the next Instantiate.
    resources.RegisterTemplate("Piece", [](SceneObject& again) { again.tag = "replaced"; });
    root.tag = tag;
  });
  auto first = resources.Instantiate("Piece");
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ((*first)->tag, std::string(40, 'x'));
  auto second = resources.Instantiate("Piece");
  ASSERT_TRUE(second.ok()) << second.error();
  EXPECT_EQ((*second)->tag, "replaced");
}

TEST_F(ResourcesTest, LocalizedPhrasesFallBackToTheKey) {
  auto& phrases = engine().localization();
  EXPECT_TRUE(phrases.LoadJson(R"({"level/experiment": "Experiment"})").ok());
  EXPECT_EQ(phrases.Get("level/experiment"), "Experiment");
  EXPECT_EQ(phrases.Get("level/unknown"), "level/unknown");
  // A phrase must be a string, so valid JSON with a number in it fails just as broken JSON does.
  EXPECT_FALSE(phrases.LoadJson(R"({"a": 1})").ok());
  EXPECT_FALSE(phrases.LoadJson("not json").ok());
}

}  // namespace
}  // namespace enginetest
