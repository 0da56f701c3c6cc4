#include "game/board/make_level_system.h"

#include <string>

namespace slidelab {

MakeLevelSystem::MakeLevelSystem(Contexts& contexts, engine::Engine& engine)
    : _contexts(contexts), _engine(engine) {}

bool MakeLevelSystem::Same(const levels::GeneratorRequest& a, const levels::GeneratorRequest& b) {
  return a.seed == b.seed && a.band == b.band && a.molecule == b.molecule;
}

levels::GeneratorRequest MakeLevelSystem::NextEndless(const levels::GeneratedLevel& level) {
  levels::GeneratorRequest next;
  next.seed = level.seed + 1;
  next.band = level.band;
  next.molecule = (level.molecule + 1) % static_cast<int>(levels::BookMolecules().size());
  return next;
}

void MakeLevelSystem::Execute() {
  GameContext& game = _contexts.game;
  if (game.hasMakeLevel()) {
    const MakeLevelComponent wanted = game.makeLevel();
    if (!_current || !Same(_current->request, wanted.request)) {
      if (_upcoming && Same(_upcoming->request, wanted.request)) {
        _current = std::move(_upcoming);
        _upcoming.reset();
      } else {
        _current =
            Making{wanted.request, std::make_unique<levels::LevelMaker>(wanted.request, &_made)};
      }
    }
    if (!_current->maker->StepFor(levels::kFrameShare)) return;
    const auto result = _current->maker->result();
    _current.reset();
    GameEntity* entity = game.makeLevelEntity();
    entity->RemoveMakeLevel();
    if (!result) {
      // No board to play: back to the menu rather than an empty board.
      _engine.log().Error("The level could not be made: " + result.error());
      _contexts.scene.ReplaceScene(SceneType::MENU);
      return;
    }
    _engine.log().Info("Level made: " + std::to_string(result->moves) + " moves, proven optimal");
    entity->ReplaceGenerated(result.value(), wanted.day);
    if (!wanted.day) {
      const levels::GeneratorRequest next = NextEndless(result.value());
      _upcoming = Making{next, std::make_unique<levels::LevelMaker>(next, &_made)};
    }
    return;
  }
  // Nothing asked for: the endless lab's next level takes the frame's share.
  if (_upcoming && !_upcoming->maker->done()) _upcoming->maker->StepFor(levels::kFrameShare);
}

}  // namespace slidelab
