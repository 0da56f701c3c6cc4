/*
 * Fills the engine's registries: the object templates in one pass, then six scenes by name, each
 * paired with a builder. LabScene and LevelBookScene run at registration and return their
 * builders.
 */
#include "game/scenes/scenes.h"

#include "engine/camera.h"
#include "engine/ui.h"
#include "game/game.h"

namespace slidelab::scenes {
void RegisterTemplates(engine::Engine& engine, const IElementAssetConfig& elements) {
  RegisterPieceTemplates(engine);
  RegisterPopupTemplates(engine, elements);
  RegisterGuideTemplates(engine);
}

void RegisterScenes(engine::Engine& engine, Game& game) {
  auto& scenes = engine.scenes();
  scenes.Add("Consent", [](engine::Engine& e) { BuildConsentScene(e); });
  // Holds game by reference, so game must outlive the registered builder.
  scenes.Add("MainMenu", [&game](engine::Engine& e) { BuildMenuScene(e, game); });
  scenes.Add("Lab", LabScene(engine, game));
  scenes.Add("LevelBook", LevelBookScene(engine, game));
  scenes.Add("Game", [&game](engine::Engine& e) { BuildBoardScene(e, game); });
  scenes.Add("Splash", [](engine::Engine& e) { BuildSplashScene(e); });
}

}  // namespace slidelab::scenes
