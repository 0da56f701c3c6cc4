#pragma once

#include "engine/engine.h"

namespace slidelab {
class Game;
}

namespace slidelab::scenes {

// The sprites the templates and views name, by resource path.
void RegisterSprites(engine::Engine& engine);
// The object templates: board pieces, pop-up windows and the onboarding guides.
void RegisterTemplates(engine::Engine& engine);
void RegisterPieceTemplates(engine::Engine& engine);
void RegisterPopupTemplates(engine::Engine& engine);
void RegisterGuideTemplates(engine::Engine& engine);
// The build list: consent, main menu, lab, level book, board, splash.
void RegisterScenes(engine::Engine& engine, Game& game);

// The puzzle board.
void BuildBoardScene(engine::Engine& engine, Game& game);
// The level book and the monster lab; each registers its card template first.
engine::SceneBuilder LevelBookScene(engine::Engine& engine, Game& game);
engine::SceneBuilder LabScene(engine::Engine& engine, Game& game);

// Scene pieces shared by the scenes.
engine::SceneObject& MakeCamera(engine::Engine& engine);
engine::SceneObject& MakeCanvas(engine::Engine& engine, const char* name);
engine::Button& MakeButton(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           engine::Vec3 position, const char* label);

}  // namespace slidelab::scenes
