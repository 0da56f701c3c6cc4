/*
 * Checks what a scene controller does when one of its systems throws, using a real engine on the
 * headless platform. The systems append letters to a shared trace, and the test compares the whole
 * trace after each frame. The flag that triggers the failure is switched between frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "game/frame/scene_controller.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace slidelab {
namespace {

// Writes a letter per phase into a shared trace; the execute step fails when asked to.
struct TraceSystem : ecs::IInitializeSystem, ecs::IExecuteSystem, ecs::ICleanupSystem {
  // Both arguments are kept as references, so a change to the flag after construction is seen in
  // the next frame.
  TraceSystem(std::string& trace, const bool& fail) : trace(trace), fail(fail) {}
  std::string& trace;
  const bool& fail;
  void Initialize() override { trace += 'I'; }
  void Execute() override {
    // The letter is written before the throw, so the trace shows that the failing step was
    // entered.
    trace += 'E';
    if (fail) throw std::runtime_error("a listener failed");
  }
  void Cleanup() override { trace += 'C'; }
};

// Its small letter appears only when the execute pass gets beyond the system added before it.
struct AfterSystem : ecs::IExecuteSystem {
  explicit AfterSystem(std::string& trace) : trace(trace) {}
  std::string& trace;
  void Execute() override { trace += 'e'; }
};

// Global because the engine creates the behaviour, which then builds the controller itself,
// leaving the test no place to pass them in.
std::string g_trace;
bool g_fail = false;

class TraceController : public SceneController {
 public:
  explicit TraceController(Contexts& contexts) : SceneController(contexts) {
    // The order of adding is the order of execution: E comes before e.
    _systems.Add<TraceSystem>(g_trace, g_fail);
    _systems.Add<AfterSystem>(g_trace);
  }
};

class TraceControllerBehaviour : public ControllerBehaviour {
 protected:
  std::unique_ptr<SceneController> CreateController(Contexts& contexts) override {
    return std::make_unique<TraceController>(contexts);
  }
};

TEST(SceneController, AFailureEndsTheFramesPassAndTheNextFrameRuns) {
  headless::HeadlessPlatform platform;
  engine::EngineOptions options;
  options.logToConsole = false;
  engine::Engine engine(platform, options);
  auto log = std::make_shared<engine::MemoryLogSink>();
  engine.log().AddSink(log);
  g_trace.clear();
  g_fail = false;
  engine.CreateObject("Controller")->AddComponent<TraceControllerBehaviour>();
  headless::HeadlessRunner runner(engine);

  runner.RunFrames(1);
  EXPECT_EQ(g_trace, "IEeC") << "first frame: initialise, then execute and clean-up";
  g_fail = true;
  // Adds a lone E: neither e nor C follows the throw.
  runner.RunFrames(1);
  EXPECT_EQ(g_trace, "IEeCE") << "the rest of execute and the whole clean-up are skipped";
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "a listener failed"));
  g_fail = false;
  // Adds a full EeC without a second I, so the failure does not cause another initialisation.
  runner.RunFrames(1);
  EXPECT_EQ(g_trace, "IEeCEEeC") << "the next frame runs normally";
  Contexts::ResetSharedInstance();
}

}  // namespace
}  // namespace slidelab
