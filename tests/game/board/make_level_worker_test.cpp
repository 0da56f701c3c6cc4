/*
 * Checks that MakeLevelSystem delivers the same level whether a worker or the frame makes it, and
 * what it does when the worker fails or reports an error. A request goes in as the MakeLevel
 * component of an entity; the system posts it to the platform, polls for the answer while Execute
 * runs, and leaves a Generated component. The expected level comes from calling GenerateLevel
 * directly with the same request, so the tests rely on a request and history giving the same level
 * each time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/board/make_level_system.h"
#include "game/config/scriptable_game_config.h"
#include "game/frame/contexts/contexts.h"
#include "levels/level_workshop.h"
#include "platform/headless/headless_platform.h"

namespace slidelab {
namespace {

// A platform with a level worker whose answer the test shapes; each answer is held for a few
// frames, as a real worker's would be.
class WorkerPlatform : public headless::HeadlessPlatform {
 public:
  // Must be set before a system posts work: calling an empty std::function throws.
  std::function<std::string(const std::string& request)> answer;
  // The accepted requests in order; their count shows whether the system still asks the worker.
  std::vector<std::string> posted;

  bool PostWork(std::string_view worker, int id, std::string_view request) override {
    if (worker != "levels") return false;
    posted.emplace_back(request);
    // The answer is worked out at once and only its delivery waits. With 3 frames, the first two
    // polls count down to 2 and 1 and give nothing, and the third reaches 0 and returns the text.
    waiting_[id] = {answer(std::string(request)), 3};
    return true;
  }
  std::optional<std::string> TakeWork(int id) override {
    auto it = waiting_.find(id);
    // The end check comes first, so an unknown id is never dereferenced or counted down.
    if (it == waiting_.end() || --it->second.frames > 0) return std::nullopt;
    // Copied before the erase, which ends the life of the entry. An answer can be taken once.
    std::string text = it->second.text;
    waiting_.erase(it);
    return text;
  }

 private:
  struct Waiting {
    std::string text;
    int frames;
  };
  std::map<int, Waiting> waiting_;
};

levels::GeneratorRequest Request(std::uint64_t seed) {
  levels::GeneratorRequest request;
  request.seed = seed;
  request.molecule = 1;
  return request;
}

class MakeLevelWorkerTest : public ::testing::Test {
 protected:
  MakeLevelWorkerTest() {
    engine::EngineOptions options;
    options.logToConsole = false;
    engine_ = std::make_unique<engine::Engine>(platform, options);
    engine_->log().AddSink(log);
    contexts.config.ReplaceGameConfig(&config);
    contexts.scene.ReplaceScene(SceneType::GAME);
  }
  ~MakeLevelWorkerTest() override {
    // The engine goes before the contexts, since its objects may still hold entities.
    engine_.reset();
    Contexts::ResetSharedInstance();
  }

  // Asks for the level and runs the system until it is made (or given up).
  void Make(MakeLevelSystem& system, GameEntity& entity, const levels::GeneratorRequest& request) {
    // A level left from an earlier call would make hasGenerated true even if this request failed.
    if (entity.hasGenerated()) entity.RemoveGenerated();
    entity.ReplaceMakeLevel(request, std::nullopt);
    // The limit keeps a system that never finishes from hanging the test run.
    for (int frame = 0; frame < 2000 && contexts.game.hasMakeLevel(); ++frame) system.Execute();
    // A fatal failure leaves only this helper, not the calling test, so the caller checks
    // hasGenerated itself.
    ASSERT_FALSE(contexts.game.hasMakeLevel()) << "no level within 2000 frames";
  }
  std::vector<std::string> Lines(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : log->entries()) {
      if (e.level == level) out.push_back(e.text);
    }
    return out;
  }

  // Declared before engine_ and so destroyed after it, because the engine uses the platform.
  WorkerPlatform platform;
  std::shared_ptr<engine::MemoryLogSink> log = std::make_shared<engine::MemoryLogSink>();
  ScriptableGameConfig config{CellPair{9, 16}, GameLevel::LEVEL_1_1};
  Contexts& contexts = (Contexts::ResetSharedInstance(), Contexts::sharedInstance());
  std::unique_ptr<engine::Engine> engine_;
};

// Whatever the worker answers, the game gets the level its own maker would make (the endless
// lab's next one too), and a worker that fails is said once and no longer asked.
TEST_F(MakeLevelWorkerTest, TheLevelIsTheFramesOwnWhateverTheWorkerAnswers) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> answer;
    std::vector<std::string> warnings;
    std::size_t posts;  // two levels and the endless lab's next after them
  };
  // Held by shared_ptr because std::function needs a copyable lambda, and the platform keeps a
  // copy of it beyond the case list.
  auto workshop = std::make_shared<levels::LevelWorkshop>();
  const std::vector<Case> cases = {
      {"the worker's level",
       [workshop](const std::string& request) { return workshop->Answer(request); },
       {},
       3},
      {"a worker that failed",
       [](const std::string&) { return std::string("failed: no wasm"); },
       {"The level worker failed (no wasm): levels are made on the frame"},
       1},
      {"an answer that is no level",
       [](const std::string&) { return std::string("nonsense"); },
       {"The level worker failed (line 1 of its answer: expected \"seed N\"): levels are "
        "made on the frame"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->Clear();
    platform.posted.clear();
    platform.answer = c.answer;
    // A new system for each case, because one that has seen its worker fail no longer asks it.
    MakeLevelSystem system(contexts, *engine_);
    GameEntity& entity = contexts.game.CreateEntity();
    // Lives across both levels, so the second expected level is made with the first one's history.
    levels::LevelHistory made;
    levels::GeneratorRequest request = Request(4);
    for (int level = 0; level < 2; ++level) {
      Make(system, entity, request);
      const auto expected = levels::GenerateLevel(request, &made);
      ASSERT_TRUE(expected);
      ASSERT_TRUE(entity.hasGenerated());
      EXPECT_EQ(entity.generated().level, expected.value()) << "level " << level;
      request = MakeLevelSystem::NextEndless(expected.value());
    }
    // MakeLevel is looked up as a unique component of the context, so the next case starts without
    // this entity.
    entity.Destroy();
    EXPECT_EQ(Lines(engine::LogLevel::Warning), c.warnings);
    EXPECT_EQ(platform.posted.size(), c.posts);
  }
}

TEST_F(MakeLevelWorkerTest, ALevelTheWorkerCannotMakeSendsThePlayerToTheMenu) {
  // Unlike "failed: ", the "error: " prefix means that the worker ran but the level itself cannot
  // be made. The system then logs an error and does not try again on the frame, so no warning
  // appears.
  platform.answer = [](const std::string&) { return std::string("error: nothing fits"); };
  MakeLevelSystem system(contexts, *engine_);
  Make(system, contexts.game.CreateEntity(), Request(4));
  EXPECT_EQ(Lines(engine::LogLevel::Error),
            std::vector<std::string>{"The level could not be made: nothing fits"});
  EXPECT_TRUE(Lines(engine::LogLevel::Warning).empty());
  EXPECT_EQ(contexts.scene.scene().sceneType, SceneType::MENU);
}

}  // namespace
}  // namespace slidelab
