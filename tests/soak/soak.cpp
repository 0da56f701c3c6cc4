// A seeded random player walks every scene headless (buttons, the back key, swipes on the
// board, drags, screen resizes) and checks that nothing piles up: the entities of each
// context, the scene objects and the live heap stay flat from the first half of the run to
// the second (but for unsent analytics events, which are counted), and nothing is logged as
// an error or warning.
//
// Usage: slidelab_soak [--frames N] [--seed S]   (defaults: 200000 frames, seed 1)
// Prints the frames, the scenes visited, the peak heap and the counts at the start and end.

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/ui.h"
#include "game/board/game_contexts_extension.h"
#include "replay/replay.h"
#include "tool_options.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header ships with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Live heap bytes of the process.
std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Counts lines by level and keeps the first few errors and warnings.
class CountingSink : public engine::LogSink {
 public:
  void Write(engine::LogLevel level, std::string_view text) override {
    ++counts[static_cast<int>(level)];
    if (level != engine::LogLevel::Info && problems.size() < 20) problems.emplace(text);
  }
  std::array<int, 3> counts{};
  std::set<std::string> problems;
};

constexpr int kContexts = 10;
const std::array<const char*, kContexts> kContextNames = {
    "config", "eventTracker", "game",  "gameSave", "gameScore",
    "goLab",  "input",        "level", "popup",    "scene"};

struct Sample {
  int frame = 0;
  std::string scene;
  std::array<int, kContexts> entities{};
  int objects = 0;
  std::size_t heap = 0;
};

int CountObjects(const engine::SceneObject& o) {
  int n = 1;
  for (const engine::SceneObject* child : o.children()) n += CountObjects(*child);
  return n;
}

// The scene, and on the board the level played: levels differ in their pieces, so only the
// same level's peaks compare.
std::string Place(replay::Replay& game) {
  std::string place(game.engine().scenes().activeSceneName());
  slidelab::Contexts& c = game.contexts();
  if (place == "Game" && c.game.hasLevel()) {
    place += c.game.hasGenerated()
                 ? " made " + std::to_string(c.game.generated().level.seed)
                 : " " + std::to_string(slidelab::ToInt(
                             slidelab::GameContextsExtension::CurrentLevel(c.game)));
  }
  return place;
}

Sample Measure(replay::Replay& game) {
  slidelab::Contexts& c = game.contexts();
  Sample s;
  s.frame = game.engine().time().frameCount();
  s.scene = Place(game);
  s.entities = {c.config.count(),    c.eventTracker.count(), c.game.count(),  c.gameSave.count(),
                c.gameScore.count(), c.goLab.count(),        c.input.count(), c.level.count(),
                c.popup.count(),     c.scene.count()};
  for (const engine::SceneObject* root : game.engine().roots()) s.objects += CountObjects(*root);
  s.heap = HeapBytes();
  return s;
}

void Run(replay::Replay& game, replay::Command command) {
  (void)game.Run(replay::ScriptLine{0, std::move(command)});
}

}  // namespace

int main(int argc, char** argv) {
  long long framesGiven = 200000, seedGiven = 1;
  if (auto status = tooltest::ReadOptions(
          argc, argv, "slidelab_soak", "usage: slidelab_soak [--frames N] [--seed S]\n",
          {{"--frames", 1, 1'000'000'000, &framesGiven}, {"--seed", 0, 0xFFFFFFFF, &seedGiven}})) {
    return *status;
  }
  const int frames = static_cast<int>(framesGiven);
  const auto seed = static_cast<unsigned>(seedGiven);
  replay::ReplayOptions options;
  options.seed = seed;
  replay::Replay game(options);
  // The replay keeps every log line for its dump; a soak only counts them.
  auto sink = std::make_shared<CountingSink>();
  game.engine().log().RemoveSink(&game.log());
  game.engine().log().AddSink(sink);

  std::mt19937 random(seed);
  auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::array<std::pair<int, int>, 4> screens = {
      {{1080, 1920}, {1080, 2400}, {1536, 2048}, {720, 1280}}};

  std::vector<Sample> samples;
  std::set<std::string> scenes;
  int clicks = 0, nextSample = 0;
  while (game.engine().time().frameCount() < frames) {
    if (game.engine().time().frameCount() >= nextSample) {
      samples.push_back(Measure(game));
      nextSample += 500;
    }
    scenes.insert(Place(game));
    const int roll = below(100);
    if (roll < 50) {
      auto buttons = game.engine().FindObjectsOfType<engine::Button>();
      buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                   [](engine::Button* b) { return !b->interactable; }),
                    buttons.end());
      if (!buttons.empty()) {
        engine::Button* button =
            buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size())))];
        game.engine().Guard([button] { button->Click(); });
        ++clicks;
      }
    } else if (roll < 58) {
      Run(game, replay::BackKey{});
    } else if (roll < 78) {
      Run(game, replay::SwipeCell{below(9), below(16), static_cast<replay::Direction>(below(4))});
    } else if (roll < 86) {
      // A drag across the screen, as the book's cards are flipped.
      const float y = static_cast<float>(200 + below(1500));
      const float from = static_cast<float>(100 + below(880));
      const float to = chance(50) ? from - 600 : from + 600;
      Run(game, replay::RawTouch{engine::TouchPhase::Began, from, y});
      Run(game, replay::RawTouch{engine::TouchPhase::Moved, (from + to) / 2, y});
      Run(game, replay::RawTouch{engine::TouchPhase::Ended, to, y});
    } else if (roll < 88) {
      const auto [w, h] = screens[static_cast<std::size_t>(below(4))];
      Run(game, replay::ResizeScreen{w, h});
    }
    Run(game, replay::RunFrames{1 + below(chance(10) ? 240 : 30)});
  }
  samples.push_back(Measure(game));

  // Flat: in every scene seen in both halves of the run, the second half's peaks within a
  // margin of the first half's.
  const std::size_t half = samples.size() / 2;
  auto peak = [&](std::size_t from, std::size_t to, const std::string& scene, auto value) {
    double m = -1;
    for (std::size_t i = from; i < to; ++i) {
      if (scene.empty() || samples[i].scene == scene) {
        m = std::max(m, static_cast<double>(value(samples[i])));
      }
    }
    return m;
  };
  int faults = 0;
  auto flat = [&](const std::string& what, auto value, double slack) {
    for (const std::string& scene : scenes) {
      const double first = peak(0, half, scene, value);
      const double second = peak(half, samples.size(), scene, value);
      if (first >= 0 && second > first * 1.1 + slack) {
        std::fprintf(stderr, "%s grows in %s: peak %.0f in the first half, %.0f in the second\n",
                     what.c_str(), scene.c_str(), first, second);
        ++faults;
      }
    }
  };
  for (int k = 0; k < kContexts; ++k) {
    // Analytics events raised where no analytics system runs stay in their context unsent
    // (the level book's always; every scene's until the game sends analytics): they are
    // reported, not held flat.
    if (k == 1) continue;
    flat(
        std::string("entities of ") + kContextNames[k],
        [k](const Sample& s) { return s.entities[static_cast<std::size_t>(k)]; }, 20);
  }
  flat(
      "scene objects", [](const Sample& s) { return s.objects; }, 50);
  flat(
      "live heap", [](const Sample& s) { return s.heap; }, 4.0 * 1024 * 1024);
  for (const std::string& line : sink->problems) {
    std::fprintf(stderr, "logged: %s\n", line.c_str());
    ++faults;
  }

  auto counts = [](const Sample& s) {
    std::string out;
    for (int k = 0; k < kContexts; ++k) {
      out += std::string(k ? " " : "") + kContextNames[k] + "=" +
             std::to_string(s.entities[static_cast<std::size_t>(k)]);
    }
    return out + " objects=" + std::to_string(s.objects) +
           " heap=" + std::to_string(s.heap / 1024) + "KB";
  };
  std::string visited;
  for (const std::string& s : scenes) visited += (visited.empty() ? "" : ",") + s;
  std::printf("frames: %d, clicks: %d, scenes visited: %s\n", frames, clicks, visited.c_str());
  std::printf("peak live heap: %.1f MB; log lines: %d info, %d warning, %d error\n",
              peak(0, samples.size(), "", [](const Sample& s) { return s.heap; }) / 1048576.0,
              sink->counts[0], sink->counts[1], sink->counts[2]);
  std::printf("start: %s\nend:   %s\n", counts(samples.front()).c_str(),
              counts(samples.back()).c_str());
  return faults == 0 ? 0 : 1;
}
