// Object templates of the board pieces: a sprite and the view that follows the entity.

#include "engine/sprite_renderer.h"
#include "game/board/views/hint_mark_view.h"
#include "game/board/views/obstacle_view.h"
#include "game/board/views/piece_view.h"
#include "game/board/views/player_end_view.h"
#include "game/board/views/player_view.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

// The renderer is added even when the sprite fails to load; its sprite then stays as the component
// was created, and the sorting order is still set. The component lives on the root, so callers may
// keep the address of the returned reference in a view.
engine::SpriteRenderer& Sprite(engine::SceneObject& root, const char* sprite, int order) {
  auto* renderer = root.AddComponent<engine::SpriteRenderer>();
  if (auto found = root.engine().resources().LoadSprite(sprite)) renderer->sprite = *found;
  renderer->sortingOrder = order;
  return *renderer;
}

// A hint's mark: the ring over the character, the arrow and the stop under the characters
// but over the end cells they pass.
void HintMarkTemplate(engine::SceneObject& root) {
  // These fit the orders that RegisterPieceTemplates gives the pieces: cubes 0, obstacles 1, end
  // cells 2, characters 3. Change one set and the other has to follow.
  constexpr int kUnderCharacters = 2;
  constexpr int kOverCharacters = 4;
  auto& engine = root.engine();
  auto* view = root.AddComponent<HintMarkView>();
  view->stop = engine.CreateObject("Stop", &root);
  Sprite(*view->stop, "hint-stop", kUnderCharacters);
  // The arrow has no picture itself: shaft and head are its children, so moving or turning it
  // carries both.
  view->arrow = engine.CreateObject("Arrow", &root);
  view->shaft = engine.CreateObject("Shaft", view->arrow);
  Sprite(*view->shaft, "hint-arrow-shaft", kUnderCharacters);
  view->head = engine.CreateObject("Head", view->arrow);
  Sprite(*view->head, "hint-arrow-head", kUnderCharacters);
  view->ring = engine.CreateObject("Ring", &root);
  Sprite(*view->ring, "hint-ring", kOverCharacters);
}

}  // namespace

void RegisterPieceTemplates(engine::Engine& engine) {
  auto& resources = engine.resources();
  // Five names share one picture, at the lowest order of the pieces.
  for (const char* name : {"Cube1", "Cube2", "Cube3", "Cube4", "Cube9"}) {
    resources.RegisterTemplate(name, [](engine::SceneObject& root) {
      auto& renderer = Sprite(root, "decocube-1", 0);
      root.AddComponent<PieceView>()->spriteRenderer = &renderer;
    });
  }
  const std::pair<const char*, const char*> obstacles[] = {{"ObstacleL1", "obstacle-l1"},
                                                           {"ObstacleL2", "obstacle-l2"},
                                                           {"ObstacleL3", "obstacle-l3"},
                                                           {"ObstacleL4", "obstacle-l4"},
                                                           {"ObstacleSingle", "obstacle-single"}};
  for (const auto& [name, sprite] : obstacles) {
    // Copies the pointer, since the array is gone once this function returns while the string
    // literal stays.
    resources.RegisterTemplate(name, [sprite = sprite](engine::SceneObject& root) {
      Sprite(root, sprite, 1);
      root.AddComponent<ObstacleView>();
    });
  }
  const char* elements = "CHNOS";
  // The count must match the length of the letters above.
  for (int i = 0; i < 5; ++i) {
    const std::string letter(1, elements[i]);
    // Shifts a capital to its small letter: 'C' is 67, and 67 - 65 + 97 = 99 is 'c'.
    const std::string lower(1, static_cast<char>(elements[i] - 'A' + 'a'));
    // Captured by value, because the string ends with each pass of the loop.
    resources.RegisterTemplate("Player" + letter, [lower](engine::SceneObject& root) {
      auto& renderer = Sprite(root, ("player-" + lower).c_str(), 3);
      root.AddComponent<PlayerView>()->sprite = &renderer;
    });
    // Order 2 keeps the end cell under a character standing on it.
    resources.RegisterTemplate("End" + letter, [lower](engine::SceneObject& root) {
      Sprite(root, ("end-" + lower).c_str(), 2);
      root.AddComponent<PlayerEndView>();
    });
  }
  resources.RegisterTemplate(HintMarkView::kTemplate, HintMarkTemplate);
}

}  // namespace slidelab::scenes
