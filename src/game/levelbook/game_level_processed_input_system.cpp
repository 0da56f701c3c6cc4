/*
 * Sorts touch reports into those for the card and those for a button, and turns the former into
 * tilts and releases. Two flags carry the choice from one report to the next: hasMoved marks a
 * card drag under way, isHoverOnButton a touch that belongs to a button. lastPosition keeps the
 * last handled point, from which the next travel is measured.
 */
#include "game/levelbook/game_level_processed_input_system.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/camera.h"
#include "engine/ui.h"
#include "game/levelbook/views/level_book_view.h"

namespace slidelab {

GameLevelProcessedInputSystem::GameLevelProcessedInputSystem(Contexts& contexts,
                                                             engine::Engine& engine)
    : ReactiveSystem(contexts.input, {ecs::Trigger{InputMatcher::Input(), ecs::GroupEvent::Added}}),
      _engine(engine),
      _levelBookView(engine.FindObjectOfType<LevelBookView>(true)) {}

void GameLevelProcessedInputSystem::Execute(std::vector<InputEntity*>& entities) {
  if (!_levelBookView) throw std::runtime_error("The level book scene has no LevelBookView");
  for (InputEntity* entity : entities) {
    const InputComponent& input = entity->input();
    const bool overControl = IsPointerOverControl(input.point);
    if (!isClicked(input.point) && !hasMoved) {
      // The settings and back buttons lie beside the book: a touch that begins on one keeps
      // its hover until it ends, so that sliding onto the card does not turn it.
      const bool sameTouch = isHoverOnButton && input.action != InputAction::DOWN;
      isHoverOnButton = input.action != InputAction::UP && (overControl || sameTouch);
      return;
    }
    bool handle = true;
    if (overControl) {
      // A button claims the touch only while no card drag is under way; otherwise the report falls
      // through and is handled as part of the drag.
      if (isHoverOnButton || !hasMoved) {
        isHoverOnButton = true;
        handle = false;
      }
    } else if (isHoverOnButton) {
      handle = false;
    }
    if (!handle) {
      if (input.action == InputAction::UP) isHoverOnButton = false;
      return;
    }
    // Sideways travel since the last handled report, times 6: 0.25 world units give 1.5 degrees.
    // The direction is lost here and comes from input.value.x below.
    const float multiplier = std::fabs(input.point.x - lastPosition.x) * POINTER_MULTIPLIER;
    char line[64];
    std::snprintf(line, sizeof line, "Pointer Multiplier %g", static_cast<double>(multiplier));
    _engine.log().Info(line);
    switch (input.action) {
      case InputAction::MOVE:
        // Set even when value.x is zero and nothing tilts. From here the drag is followed beyond
        // the book's edges until its release.
        hasMoved = true;
        if (input.value.x > 0) {
          _levelBookView->setRotation(-multiplier);
        } else if (input.value.x < 0) {
          _levelBookView->setRotation(multiplier);
        }
        break;
      case InputAction::UP:
        // Only the travel since the last handled report counts, so lifting at that same point
        // passes 0, however long the drag was.
        _levelBookView->doComplete(multiplier);
        hasMoved = false;
        break;
      // Nothing tilts yet, but lastPosition below takes the touch's start, so the first move is
      // not measured from the previous touch.
      case InputAction::DOWN:
        break;
    }
    lastPosition = input.point;
  }
}

// Needs the book view, which Execute checks first. Without a camera or a rectangle, no point
// counts as on the book.
bool GameLevelProcessedInputSystem::isClicked(Float2 inputPoint) const {
  const engine::Camera* camera = engine::Camera::Main(_engine);
  const auto* rect = _levelBookView->GetComponent<engine::RectTransform>();
  if (!camera || !rect) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint({inputPoint.x, inputPoint.y, 0});
  engine::Vec3 corners[4];
  rect->GetWorldCorners(corners);
  return corners[0].y <= screen.y && screen.y <= corners[1].y && corners[0].x <= screen.x &&
         screen.x <= corners[2].x;
}

bool GameLevelProcessedInputSystem::IsPointerOverControl(Float2 inputPoint) const {
  // At the report's own point, so that a drag which crosses a button after it began on the
  // card still moves the card.
  const engine::Camera* camera = engine::Camera::Main(_engine);
  if (!camera) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint({inputPoint.x, inputPoint.y, 0});
  return _engine.ButtonAt(screen.xy()) != nullptr;
}

}  // namespace slidelab
