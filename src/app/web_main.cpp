// The game in a browser: the web backend, the game's engine, and the frame from the page's
// animation callback. Built only by the web preset.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "engine/ui.h"
#include "game/frame/contexts/contexts.h"
#include "game/game.h"
#include "levels/generator.h"
#include "platform/services/embedded_services.h"
#include "platform/web/embedded_texts.h"
#include "platform/web/web_log_sink.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_server_link.h"
#include "replay/game_state.h"

// clang-format off
EM_JS(int, slidelab_web_start_scene, (), { return SlideLabWeb.startOption("scene", 0); });
EM_JS(int, slidelab_web_start_level, (), { return SlideLabWeb.startOption("level", 0); });
EM_JS(int, slidelab_web_floor, (), { return SlideLabWeb.startOption("floor", 0); });
EM_JS(void, slidelab_web_mark, (const char* step), { SlideLabWeb.mark(UTF8ToString(step)); });
EM_JS(void, slidelab_web_scene_shown, (const char* name), {
  SlideLabWeb.sceneChanged(UTF8ToString(name));
});
EM_JS(void, slidelab_web_frame_done, (double milliseconds, int boardShown), {
  SlideLabWeb.frameDone(milliseconds, !!boardShown);
});
// clang-format on

namespace {

// A longer pause (a hidden tab) counts as this long, so nothing jumps on return.
constexpr float kMaxFrameSeconds = 0.1f;

struct WebGame {
  web::WebPlatform platform;
  std::unique_ptr<engine::Engine> engine;
  // In memory: the browser build has no database, and its worker runs on this thread.
  std::unique_ptr<services::EmbeddedServices> services;
  std::unique_ptr<slidelab::Game> game;
  double lastTime = -1;
  bool boardShown = false;  // the board scene has drawn its board once
  std::string sceneName;    // the engine's scene in the last frame, as the page was told
  std::string reply;        // the last text handed to the page
};

WebGame* g_game = nullptr;
std::unique_ptr<levels::LevelMaker> g_maker;

// The benchmark's floor (?floor=1): the page, its scripts and this wasm loaded as for the
// game, and a first frame of one rectangle.
EM_BOOL FloorFrame(double, void* platform) {
  auto& web = *static_cast<web::WebPlatform*>(platform);
  const engine::ScreenInfo screen = web.CurrentScreen();
  engine::DrawList list;
  list.screenWidth = screen.width;
  list.screenHeight = screen.height;
  engine::DrawItem& rectangle = list.items.emplace_back();
  rectangle.kind = engine::DrawKind::FilledRect;
  rectangle.space = engine::DrawSpace::Screen;
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  rectangle.corners[0] = {w / 4, h / 4, 0};
  rectangle.corners[1] = {w / 4, 3 * h / 4, 0};
  rectangle.corners[2] = {3 * w / 4, 3 * h / 4, 0};
  rectangle.corners[3] = {3 * w / 4, h / 4, 0};
  rectangle.color = {1, 1, 1, 1};
  web.Present(list);
  slidelab_web_frame_done(0, 0);
  return EM_FALSE;
}

// The first scene's pictures are fetched while its first frame is being made, not after it.
void PreloadShownSprites() {
  auto visit = [](const engine::SceneObject& object, auto& self) -> void {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    if (const auto* image = object.GetComponent<engine::Image>(); image && image->sprite)
      g_game->platform.Preload(*image->sprite);
    if (const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
        renderer && renderer->sprite)
      g_game->platform.Preload(*renderer->sprite);
    for (const engine::SceneObject* child : object.children()) self(*child, self);
  };
  for (const engine::SceneObject* root : g_game->engine->roots()) visit(*root, visit);
}

// With ?server=URL the page also sends what it keeps to the game's server; without one it
// plays as it always has.
void UseTheServerOfThePage(engine::Engine& engine, services::EmbeddedServices& services) {
  services::ServerOptions server;
  server.url = web::ServerOfThePage();
  if (server.url.empty()) return;
  auto address = services::ParseServerUrl(server.url);
  if (!address) {
    engine.log().Error(address.error() + "; the game plays without a server");
    return;
  }
  services.UseServer(std::make_unique<services::FrameNetworkBackend>(
      services.embeddedBackend(), server, engine.log(),
      [&engine](std::function<void()> task) { engine.Post(std::move(task)); },
      std::make_unique<web::FetchHttpClient>(address.value(), server),
      std::make_unique<web::LocalStorageTexts>()));
  engine.log().Info("backend: the game's server at " + server.url);
}

EM_BOOL Frame(double now, void*) {
  WebGame& game = *g_game;
  const float dt = game.lastTime < 0 ? 1.0f / 60 : static_cast<float>((now - game.lastTime) / 1000);
  game.lastTime = now;
  const double start = emscripten_get_now();
  // The services' queued work runs here; what it hands back arrives in this frame.
  game.services->Drain();
  game.engine->Step(dt);
  // The page shows a scene once a frame of it is drawn with every picture it uses.
  const std::string_view scene = game.engine->scenes().activeSceneName();
  if (scene != game.sceneName) {
    game.sceneName = scene;
    slidelab_web_scene_shown(game.sceneName.c_str());
  }
  const double milliseconds = emscripten_get_now() - start;
  // Only the first board frame is of interest to the page: no search after it.
  if (!game.boardShown) {
    slidelab::Contexts& contexts = slidelab::Contexts::sharedInstance();
    game.boardShown = contexts.scene.hasScene() &&
                      contexts.scene.scene().sceneType == slidelab::SceneType::GAME &&
                      game.engine->Find("Board") != nullptr;
  }
  slidelab_web_frame_done(milliseconds, game.boardShown ? 1 : 0);
  return game.platform.quitCalled() ? EM_FALSE : EM_TRUE;
}

}  // namespace

// Hooks for the page's tests and tools: the game as the replay dumps it (less its log), where a
// board cell or a button is on the page (CSS pixels from the top-left corner), the buttons.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* slidelab_state() {
  auto state = replay::GameState(*g_game->engine, slidelab::Contexts::sharedInstance());
  // The engine's scene by its build-list name: scenes without a controller (the splash) set
  // no game scene.
  state["events"] = g_game->services->embeddedBackend().sentEvents();
  state["urls"] = g_game->platform.openedUrls();
  state["ui"] = replay::UiState(*g_game->engine);
  state["audio"] = replay::AudioState(*g_game->engine, g_game->platform.playedSounds());
  state["sceneName"] = std::string(g_game->engine->scenes().activeSceneName());
  const engine::Screen& screen = g_game->engine->screen();
  const engine::Rect safe = screen.safeArea();
  state["screen"] = {{"width", screen.width()},
                     {"height", screen.height()},
                     {"safeArea", {safe.x, safe.y, safe.width, safe.height}},
                     {"orientation", static_cast<int>(screen.orientation())}};
  g_game->reply = state.dump();
  return g_game->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* slidelab_cell_center(int x, int y) {
  const auto at = replay::CellCenter(*g_game->engine, x, y);
  if (!at) {
    g_game->reply = "null";
  } else {
    const double ratio = emscripten_get_device_pixel_ratio();
    const double height = g_game->engine->screen().height();
    g_game->reply = "{\"x\":" + std::to_string(at->x / ratio) +
                    ",\"y\":" + std::to_string((height - at->y) / ratio) + "}";
  }
  return g_game->reply.c_str();
}

// The centre of the button at PATH as a finger would press it (CSS pixels from the top-left
// corner), or null when there is no such button where it is drawn.
EMSCRIPTEN_KEEPALIVE const char* slidelab_button_center(const char* path) {
  engine::Engine& e = *g_game->engine;
  const auto centre = replay::ButtonCenter(e, path);
  if (!centre) {
    g_game->reply = "null";
    return g_game->reply.c_str();
  }
  const double ratio = emscripten_get_device_pixel_ratio();
  g_game->reply = "{\"x\":" + std::to_string(centre->x / ratio) +
                  ",\"y\":" + std::to_string((e.screen().height() - centre->y) / ratio) + "}";
  return g_game->reply.c_str();
}

// A level made as the game makes one, a frame's share per call, for the generator's benchmark:
// start it, then step once a frame until the answer is no longer 0 (the optimal length, or -1
// when none could be made). A share below 0 is the game's.
EMSCRIPTEN_KEEPALIVE void slidelab_make_level_start(int seed, int minMoves, int maxMoves,
                                                    int molecule) {
  levels::GeneratorRequest request;
  request.seed = static_cast<std::uint64_t>(seed);
  request.band = {minMoves, maxMoves};
  request.molecule = molecule;
  g_maker = std::make_unique<levels::LevelMaker>(request);
}

EMSCRIPTEN_KEEPALIVE int slidelab_make_level_step(int shareMicroseconds) {
  if (!g_maker) return -1;
  const auto share = shareMicroseconds < 0
                         ? std::chrono::steady_clock::duration(levels::kFrameShare)
                         : std::chrono::microseconds(shareMicroseconds);
  if (!g_maker->StepFor(share)) return 0;
  return g_maker->result() ? g_maker->result()->moves : -1;
}

// The paths of the buttons that can be pressed now, as one JSON array.
EMSCRIPTEN_KEEPALIVE const char* slidelab_buttons() {
  nlohmann::json paths = nlohmann::json::array();
  auto visit = [&paths](const engine::SceneObject& object, auto& self) -> void {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    const auto* button = object.GetComponent<engine::Button>();
    if (button && button->interactable && button->isActiveAndEnabled())
      paths.push_back(object.path());
    for (const engine::SceneObject* child : object.children()) self(*child, self);
  };
  for (const engine::SceneObject* root : g_game->engine->roots()) visit(*root, visit);
  g_game->reply = paths.dump();
  return g_game->reply.c_str();
}

// The feedback messages stored in this visit, as one JSON array of {message, labels}.
EMSCRIPTEN_KEEPALIVE const char* slidelab_feedback() {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& f : g_game->services->embeddedBackend().StoredFeedback()) {
    rows.push_back(
        {{"message", f.message}, {"labels", nlohmann::json::parse(f.labels, nullptr, false)}});
  }
  g_game->reply = rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return g_game->reply.c_str();
}

}  // extern "C"

int main() {
  slidelab_web_mark("main");
  if (slidelab_web_floor() != 0) {
    emscripten_request_animation_frame_loop(FloorFrame, new web::WebPlatform);
    return 0;
  }
  g_game = new WebGame;
  engine::EngineOptions options;
  options.resourceRoots = {};  // the texts are compiled in; pictures and sounds are the page's
  options.randomSeed = std::random_device{}();
  options.maxDeltaTime = kMaxFrameSeconds;
  options.logToConsole = false;
  options.logSinks.push_back(std::make_shared<web::BrowserConsoleLogSink>());
  g_game->engine = std::make_unique<engine::Engine>(g_game->platform, options);
  web::RegisterEmbeddedTexts(g_game->engine->resources());
  g_game->services = std::make_unique<services::EmbeddedServices>(*g_game->engine, std::nullopt);
  g_game->services->embeddedBackend().RecordSentEvents(true);  // for the page's state()
  UseTheServerOfThePage(*g_game->engine, *g_game->services);
  g_game->engine->SetServices(g_game->services.get());
  g_game->game = std::make_unique<slidelab::Game>(*g_game->engine);
  slidelab_web_mark("game");

  // The page may ask for a scene and level (?scene=4&level=101), as the replay's options do.
  const int level = slidelab_web_start_level();
  if (slidelab::IsGameLevel(level)) {
    slidelab::Contexts::sharedInstance().game.ReplaceLevel(static_cast<slidelab::GameLevel>(level));
  }
  int scene = slidelab_web_start_scene();
  if (scene < 0 || scene >= g_game->engine->scenes().sceneCount()) scene = 0;
  g_game->engine->scenes().LoadSceneNow(scene);
  PreloadShownSprites();
  slidelab_web_mark("scene");
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}
