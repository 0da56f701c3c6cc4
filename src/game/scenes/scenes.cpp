#include "game/scenes/scenes.h"

#include "engine/camera.h"
#include "engine/ui.h"
#include "game/game.h"

namespace slidelab::scenes {
namespace {

// A scene whose content comes with a later part of the game: a camera and a title.
void BuildPlaceholder(engine::Engine& engine, const char* title) {
  MakeCamera(engine);
  auto& canvas = MakeCanvas(engine, "Canvas");
  auto* label = engine.CreateObject("Title", &canvas);
  auto* text = label->AddComponent<engine::TextLabel>();
  text->text = title;
  text->fontSize = 48;
  text->alignment = engine::TextAlignment::MiddleCenter;
}

}  // namespace

void RegisterTemplates(engine::Engine& engine) {
  RegisterPieceTemplates(engine);
  RegisterPopupTemplates(engine);
  RegisterGuideTemplates(engine);
}

void RegisterScenes(engine::Engine& engine, Game& game) {
  auto& scenes = engine.scenes();
  scenes.Add("Consent", [](engine::Engine& e) { BuildConsentScene(e); });
  scenes.Add("MainMenu", [&game](engine::Engine& e) { BuildMenuScene(e, game); });
  scenes.Add("Lab", [](engine::Engine& e) { BuildPlaceholder(e, "Monster lab"); });
  scenes.Add("LevelBook", [](engine::Engine& e) { BuildPlaceholder(e, "Level book"); });
  scenes.Add("Game", [&game](engine::Engine& e) { BuildBoardScene(e, game); });
  scenes.Add("Splash", [](engine::Engine& e) { BuildSplashScene(e); });
}

}  // namespace slidelab::scenes
