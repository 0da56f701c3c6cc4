#pragma once

#include "engine/engine.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab {
class Game;
class IElementAssetConfig;
}  // namespace slidelab

namespace slidelab::scenes {

// The sprites the templates and views name, by resource path.
void RegisterSprites(engine::Engine& engine);
// The object templates: board pieces, pop-up windows and the onboarding guides. The
// windows draw elements with the designer's element pictures, which must outlive them.
void RegisterTemplates(engine::Engine& engine, const IElementAssetConfig& elements);
void RegisterPieceTemplates(engine::Engine& engine);
void RegisterPopupTemplates(engine::Engine& engine, const IElementAssetConfig& elements);
void RegisterGuideTemplates(engine::Engine& engine);
// The build list: consent, main menu, lab, level book, board, splash.
void RegisterScenes(engine::Engine& engine, Game& game);

// The scenes of the build list.
void BuildConsentScene(engine::Engine& engine);
void BuildMenuScene(engine::Engine& engine, Game& game);
void BuildBoardScene(engine::Engine& engine, Game& game);
void BuildSplashScene(engine::Engine& engine);
// The level book and the monster lab; each registers its card template first.
engine::SceneBuilder LevelBookScene(engine::Engine& engine, Game& game);
engine::SceneBuilder LabScene(engine::Engine& engine, Game& game);

}  // namespace slidelab::scenes
