/*
 * Starts what the main menu offers. The book and the lab only need a change of scene, while the
 * daily and endless games first ask for a made level and then move to the board's scene.
 */
#include "game/menu/ui_view.h"

#include "engine/engine.h"
#include "game/board/game_contexts_extension.h"
#include "game/frame/views/entity_link.h"

namespace slidelab {

void UiView::Link(ecs::Entity& entity) {
  EntityLink::Link(gameObject(), entity);
  AddClickHandler(btnPlay, &UiView::StartPlay);
  AddClickHandler(btnDaily, &UiView::StartDaily);
}

void UiView::StartDaily() {
  const std::int64_t day = levels::DayNumber(engine().utcSeconds());
  GameContextsExtension::PlayMadeLevel(Contexts::sharedInstance().game, levels::DailyRequest(day),
                                       day);
  ReplaceLinkedScene(SceneType::GAME);
}

void UiView::StartEndless(levels::EndlessBand band) {
  levels::GeneratorRequest request;
  // Times four leaves room for the band, so bands chosen in the same second get different seeds:
  // second 100 with band value 2 gives 402.
  request.band = levels::BandOf(band);
  // A different lab each visit: the seed goes on from the calendar's seconds.
  request.seed =
      static_cast<std::uint64_t>(engine().utcSeconds()) * 4 + static_cast<std::uint64_t>(band);
  GameContextsExtension::PlayMadeLevel(Contexts::sharedInstance().game, request, std::nullopt);
  ReplaceLinkedScene(SceneType::GAME);
}

void UiView::StartPlay() {
  ReplaceLinkedScene(SceneType::LEVEL);
}

void UiView::OpenGoLab() {
  ReplaceLinkedScene(SceneType::LAB);
}

}  // namespace slidelab
