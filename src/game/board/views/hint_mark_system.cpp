#include "game/board/views/hint_mark_system.h"

#include <string>

namespace slidelab {

HintMarkSystem::HintMarkSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game,
                     {ecs::Trigger{GameMatcher::TileMoved(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::Reset(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::Level(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::AllOf({GameMatcher::Board(), GameMatcher::Level(),
                                                       GameMatcher::Destroyed()}),
                                   ecs::GroupEvent::Added}}),
      _game(contexts.game) {}

void HintMarkSystem::Raise(GameContext& game, CellPair from, CellPair to) {
  Clear(game);
  GameEntity& mark = game.CreateEntity();
  mark.AddHintMark(from, to);
  mark.AddAsset(std::string(kTemplate));
}

void HintMarkSystem::Clear(GameContext& game) {
  std::vector<GameEntity*> marks;
  game.GetGroup(GameMatcher::HintMark()).CopyTo(marks);
  for (GameEntity* mark : marks) mark->isDestroyed(true);
}

void HintMarkSystem::Execute(std::vector<GameEntity*>&) {
  Clear(_game);
}

}  // namespace slidelab
