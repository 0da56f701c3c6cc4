// The engine's frame on a board-like scene without the game: a few hundred sprites under
// scaled containers, an overlay canvas with labels and buttons, and rebuilding the pieces
// from templates.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_runner.h"

namespace {
// Rises once per call of the replaced operator new anywhere in the process. The benchmarks read it
// before and after their loops and use the difference, so it is never reset. Relaxed order is
// enough because nothing but the total is read through it.
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

// GCC takes free() inside a replacement operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// Found by interface, as the game finds its views.
class Linkable {
 public:
  virtual ~Linkable() = default;
  virtual void Link(int value) = 0;
};

// Also serves as the mark of a linked piece: PieceView adds it, and DestroyPieces skips objects
// without it.
class PieceLink : public engine::Behaviour {
 public:
  int value = 0;
};

class PieceView : public engine::Behaviour, public Linkable {
 public:
  // The first call adds the PieceLink and later calls reuse it, so linking again overwrites the
  // value instead of adding a second component.
  void Link(int value) override {
    auto* link = GetComponent<PieceLink>();
    if (!link) link = gameObject().AddComponent<PieceLink>();
    link->value = value;
  }
};

class Spinner : public engine::Behaviour {
 protected:
  // Turns one unit per update whatever the frame's length, so the scene changes even in the idle
  // benchmark.
  void Update() override { gameObject().localEulerAngles.z += 1; }
};

constexpr int kColumns = 9;
constexpr int kRows = 16;
const char* const kContainers[] = {"Floor", "Obstacles", "Players"};

class BoardScene {
 public:
  BoardScene() {
    auto& resources = engine_->resources();
    resources.RegisterSprite("cube", {"cube", 128, 128, 200});
    // The builder captures nothing and reaches the resources through the object it is given. The
    // "cube" sprite must be registered before it runs, since the lookup's result is used
    // unchecked.
    resources.RegisterTemplate("Piece", [](engine::SceneObject& root) {
      auto* renderer = root.AddComponent<engine::SpriteRenderer>();
      renderer->sprite = root.engine().resources().LoadSprite("cube").value();
      root.AddComponent<PieceView>();
    });

    auto* camera = engine_->CreateObject("Main Camera");
    camera->tag = engine::Camera::kMainCameraTag;
    camera->localPosition = {0, 0, -10};
    camera->AddComponent<engine::Camera>();

    auto* views = engine_->CreateObject("Views");
    views->localScale = {0.9f, 0.9f, 1};
    auto* board = engine_->CreateObject("Board", views);
    // Roughly centres the grid: nine columns 0.62 apart span 4.96, so x runs from -2.49 to 2.47,
    // and sixteen rows span 9.3, so y runs from -4.7 to 4.6, before the scale of Views.
    board->localPosition = {-2.49f, -4.7f, -2};
    for (const char* name : kContainers) {
      containers_.push_back(engine_->CreateObject(name, board));
    }
    // Index 2 is "Players", which holds 48 of the 144 pieces, so a third of the board turns with
    // it.
    containers_[2]->AddComponent<Spinner>();
    // Needs the containers filled first, because it picks from them by index.
    BuildPieces();

    auto* canvas = engine_->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    auto* score = engine_->CreateObject("Score", canvas);
    score->localPosition = {0, 860, 0};
    score->AddComponent<engine::TextLabel>()->text = "Moves: 10";
    for (int i = 0; i < 3; ++i) {
      auto* button = engine_->CreateObject("Button", canvas);
      button->localPosition = {-380.0f + 380.0f * static_cast<float>(i), -860, 0};
      button->AddComponent<engine::RectTransform>()->sizeDelta = {200, 120};
      button->AddComponent<engine::Image>();
      button->AddComponent<engine::Button>();
      auto* label = engine_->CreateObject("Text", button);
      auto* rect = label->AddComponent<engine::RectTransform>();
      rect->anchorMin = {0, 0};
      rect->anchorMax = {1, 1};
      rect->sizeDelta = {0, 0};
      label->AddComponent<engine::TextLabel>()->text = "Button";
    }
    // Runs the first frames here, outside the measured loops.
    runner_.RunFrames(3);
  }

  // One piece per cell, spread over the containers, each linked once it is built.
  void BuildPieces() {
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        // Neighbouring cells go to different containers: x = 4, y = 7 gives 11 % 3 = 2, "Players".
        engine::SceneObject* container = containers_[static_cast<size_t>((x + y) % 3)];
        engine::SceneObject* piece = engine_->resources().Instantiate("Piece", container).value();
        piece->localPosition = {0.62f * static_cast<float>(x), 0.62f * static_cast<float>(y), 0};
        // Finds the PieceView through its Linkable base. The pointer is not checked, so the
        // template must add a component with that interface.
        piece->GetComponent<Linkable>()->Link(x + y);
        pieces_.push_back(piece);
      }
    }
  }

  // Call before BuildPieces when rebuilding: that only appends, and clearing here keeps pointers
  // to destroyed pieces out of the list.
  void DestroyPieces() {
    for (engine::SceneObject* piece : pieces_) {
      if (piece->GetComponent<PieceLink>()) piece->Destroy();
    }
    pieces_.clear();
  }

  engine::Engine& engine() { return *engine_; }
  headless::HeadlessRunner& runner() { return runner_; }

 private:
  // Static because it is called from a member initializer, while the scene is still being
  // constructed.
  static engine::EngineOptions Quiet() {
    engine::EngineOptions options;
    options.logToConsole = false;
    return options;
  }

  // The order of these members matters: the engine is built on the platform and the runner on the
  // engine, and destruction runs the other way.
  headless::HeadlessPlatform platform_;
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(platform_, Quiet());
  headless::HeadlessRunner runner_{*engine_};
  std::vector<engine::SceneObject*> containers_;
  std::vector<engine::SceneObject*> pieces_;
};

void BM_EngineIdleFrame(benchmark::State& state) {
  BoardScene scene;
  // Read after the scene is built, so its set-up allocations are left out.
  const auto before = g_allocations.load();
  for (auto _ : state) scene.engine().Step(headless::HeadlessRunner::kStep);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EngineIdleFrame)->Unit(benchmark::kMicrosecond);

// The frame after every piece was destroyed and built again.
void BM_EngineRebuildPieces(benchmark::State& state) {
  BoardScene scene;
  const auto before = g_allocations.load();
  for (auto _ : state) {
    scene.DestroyPieces();
    scene.BuildPieces();
    scene.engine().Step(headless::HeadlessRunner::kStep);
  }
  state.counters["pieces"] = kColumns * kRows;
  // Divides by pieces built, 144 per iteration, but the total also includes what destroying and
  // the frame itself allocate: 1,440 allocations in 10 iterations would report 1.
  state.counters["allocs_per_piece"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                         static_cast<double>(state.iterations() * kColumns * kRows));
}
BENCHMARK(BM_EngineRebuildPieces)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
