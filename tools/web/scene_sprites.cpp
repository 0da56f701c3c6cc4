// slidelab-scene-sprites: plays every scene of the build list on the headless backend and
// prints, as one JSON object, the sprites each scene draws and the scene each start index
// first shows. The site's build packs each scene's pictures into one atlas from this, so the
// lists follow the scenes as they change.
//
// usage: slidelab-scene-sprites
//   {"start": ["Consent", ...], "scenes": {"Consent": ["bg-lab", ...], ...}}
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "replay/replay.h"

namespace {

// Long enough for the splash to hand over to the menu and for windows that slide in.
constexpr int kFramesPerScene = 300;
// A phone in portrait (the size the site is measured at) and the replay's default screen.
constexpr int kScreens[][2] = {{1170, 2532}, {1080, 1920}};
// The board's link level, the one a shared link opens.
constexpr int kLevel = 101;

}  // namespace

int main() {
  std::map<std::string, std::set<std::string>> scenes;
  std::vector<std::string> start;
  int sceneCount = 1;
  for (int index = 0; index < sceneCount; ++index) {
    for (const auto& [width, height] : kScreens) {
      replay::ReplayOptions options;
      options.scene = index;
      options.level = kLevel;
      options.screenWidth = width;
      options.screenHeight = height;
      options.servicesInMemory = true;
      replay::Replay game(options);
      if (!game.startError().empty()) {
        std::fprintf(stderr, "slidelab-scene-sprites: %s\n", game.startError().c_str());
        return 1;
      }
      sceneCount = game.engine().scenes().sceneCount();
      for (int frame = 0; frame < kFramesPerScene; ++frame) {
        game.runner().RunFrames(1);
        const std::string scene(game.engine().scenes().activeSceneName());
        if (static_cast<int>(start.size()) == index) start.push_back(scene);
        auto& drawn = scenes[scene];
        for (const engine::DrawItem& item : game.platform().lastDrawList().items) {
          if (item.kind == engine::DrawKind::Sprite && item.sprite) drawn.insert(item.sprite->name);
        }
      }
    }
  }
  nlohmann::ordered_json out;
  out["start"] = start;
  out["scenes"] = nlohmann::ordered_json::object();
  for (const auto& [scene, sprites] : scenes) {
    if (!sprites.empty()) out["scenes"][scene] = sprites;
  }
  std::puts(out.dump().c_str());
  return 0;
}
