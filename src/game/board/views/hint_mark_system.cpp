/*
 * Collects added move, undo, reset and level components and answers them all with one sweep of the
 * scene for marks.
 */
#include "game/board/views/hint_mark_system.h"

#include "game/board/views/hint_mark_view.h"

namespace slidelab {

HintMarkSystem::HintMarkSystem(Contexts& contexts, engine::Engine& engine)
    : ReactiveSystem(contexts.game,
                     {ecs::Trigger{GameMatcher::TileMoved(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::TileUndone(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::Reset(), ecs::GroupEvent::Added},
                      ecs::Trigger{GameMatcher::Level(), ecs::GroupEvent::Added}}),
      _engine(engine) {}

void HintMarkSystem::Execute(std::vector<GameEntity*>&) {
  // The entities go unused: Clear finds the marks by type, so a board without one is fine.
  HintMarkView::Clear(_engine);
}

}  // namespace slidelab
