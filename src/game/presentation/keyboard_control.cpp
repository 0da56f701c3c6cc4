/*
 * Turns each frame's clicks and key presses into actions on the board or on the buttons of a
 * window. Update decides once which of the two has the keys, handles the clicks, then the keys,
 * and brings the focus and the selection mark in line last. The selection is kept as a creation
 * index and looked up again at each use, so no entity pointer outlives a frame. Slides are handed
 * on as input entities, and reset and hint go through the board's own buttons.
 */
#include "game/presentation/keyboard_control.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/sprite_renderer.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/game_ui_view.h"
#include "game/frame/scene/scene_extensions.h"

namespace slidelab {
namespace {

using engine::Key;

// A click this near a character's centre (world units; a cell is 0.625 wide unscaled)
// selects it.
constexpr float kClickReach = 0.4f;

// Null when the character has no view yet or its view is not an engine behaviour; MarkSelection
// then shows no mark.
engine::SceneObject* ObjectOf(GameEntity& character) {
  if (!character.hasView()) return nullptr;
  auto* view = dynamic_cast<engine::Behaviour*>(character.view().value);
  return view ? &view->gameObject() : nullptr;
}

}  // namespace

void KeyboardControl::Update() {
  // Asked once, so all presses of this frame go to the same handler even if the first of them
  // opens a window.
  const bool onBoard = BoardTakesKeys();
  if (onBoard) SelectClicked();
  // Copied: a press may change the scene under the keys.
  const std::vector<engine::KeyPress> keys(engine().input().keyPresses().begin(),
                                           engine().input().keyPresses().end());
  for (const engine::KeyPress& key : keys) {
    _keysUsed = true;
    if (onBoard) {
      OnBoardKey(key);
    } else {
      OnWindowKey(key);
    }
  }
  // A focus left from a window that went is no focus.
  if (onBoard) {
    _focus.Clear(engine());
  } else {
    _focus.Focused(engine());
  }
  MarkSelection();
}

// MarkSelection asks this again after the keys have run, so the mark goes in the same frame in
// which a key opens a window.
bool KeyboardControl::BoardTakesKeys() {
  Contexts& contexts = Contexts::sharedInstance();
  return SceneContextsExtension::CheckIfCurrentSceneMatched(contexts.scene, SceneType::GAME) &&
         contexts.game.boardEntity() && GameContextsExtension::CheckIfNoPopupsAppear(contexts) &&
         !GameContextsExtension::CheckIfBoardHasCompleted(contexts.game) &&
         !engine().HasModalCanvas();
}

void KeyboardControl::OnBoardKey(const engine::KeyPress& key) {
  switch (key.key) {
    case Key::Tab:
      Select(key.shift ? -1 : 1);
      break;
    case Key::Left:
      Slide({-1, 0});
      break;
    case Key::Right:
      Slide({1, 0});
      break;
    case Key::Up:
      Slide({0, 1});
      break;
    case Key::Down:
      Slide({0, -1});
      break;
    case Key::U:
      GameContextsExtension::UndoLastMove(Contexts::sharedInstance().game);
      break;
    case Key::Z:
      if (key.ctrl) GameContextsExtension::UndoLastMove(Contexts::sharedInstance().game);
      break;
    case Key::R:
      PressBoardButton(&GameUiView::btnReset);
      break;
    case Key::H:
      PressBoardButton(&GameUiView::btnMenu);
      break;
    default:
      break;
  }
}

void KeyboardControl::OnWindowKey(const engine::KeyPress& key) {
  switch (key.key) {
    case Key::Tab:
      _focus.Move(engine(), key.shift ? -1 : 1);
      break;
    case Key::Left:
    case Key::Up:
      _focus.Move(engine(), -1);
      break;
    case Key::Right:
    case Key::Down:
      _focus.Move(engine(), 1);
      break;
    case Key::Enter:
    case Key::Space:
      _focus.Press(engine());
      break;
    default:
      break;
  }
}

std::vector<GameEntity*> KeyboardControl::Characters() {
  std::vector<GameEntity*> characters;
  for (GameEntity* e : Contexts::sharedInstance().game.GetEntities()) {
    if (e->hasPlayer() && e->hasTile() && !e->isDestroyed()) characters.push_back(e);
  }
  // Rows count upwards, so the larger y comes first: (3,5), (0,2), (1,5) become (1,5), (3,5),
  // (0,2). The order follows the current tiles, and a slide can therefore change which character
  // Tab reaches next.
  std::sort(characters.begin(), characters.end(), [](GameEntity* a, GameEntity* b) {
    const CellPair p = a->tile().value, q = b->tile().value;
    return p.y != q.y ? p.y > q.y : p.x < q.x;
  });
  return characters;
}

GameEntity* KeyboardControl::Selected() {
  if (_selected < 0) return nullptr;
  for (GameEntity* e : Characters()) {
    if (e->creationIndex() == _selected) return e;
  }
  // Its board was built again.
  _selected = -1;
  return nullptr;
}

void KeyboardControl::Select(int step) {
  const std::vector<GameEntity*> characters = Characters();
  if (characters.empty()) return;
  const auto n = static_cast<int>(characters.size());
  // With nothing selected the search is for null, which the list never holds, so the index stays
  // at the first character going forward or the last going back.
  const auto at = std::find(characters.begin(), characters.end(), Selected());
  int index = step >= 0 ? 0 : n - 1;
  if (at != characters.end()) {
    // The second modulo brings a negative remainder back into range: from index 0 of 3, a step of
    // -1 gives (-1 + 3) % 3 = 2.
    index = ((static_cast<int>(at - characters.begin()) + step) % n + n) % n;
  }
  _selected = characters[static_cast<std::size_t>(index)]->creationIndex();
}

void KeyboardControl::SelectClicked() {
  const engine::Camera* camera = engine::Camera::Main(engine());
  if (!camera) return;
  for (const engine::Touch& touch : engine().input().touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    const Float3 world = camera->ScreenToWorldPoint(Float3{touch.position.x, touch.position.y, 0});
    for (GameEntity* e : Characters()) {
      if (!e->hasGlobalPosition()) continue;
      const Float3 at = e->globalPosition().value;
      // The loop does not stop at a hit, so when a click lies within reach of two neighbours, the
      // later one in reading order is selected. A click near no character leaves the selection as
      // it was.
      if (std::hypot(at.x - world.x, at.y - world.y) < kClickReach) _selected = e->creationIndex();
    }
  }
}

void KeyboardControl::Slide(CellPair direction) {
  GameEntity* character = Selected();
  if (!character) {
    // The first arrow shows which character the arrows move.
    Select(1);
    return;
  }
  if (!character->hasGlobalPosition()) return;
  // A swipe starting on the character, as the touch screen's would be.
  const Float3 at = character->globalPosition().value;
  // Nothing moves here: the entity only carries the direction and the character's position as the
  // swipe's start.
  Contexts::sharedInstance().input.CreateEntity().AddInput(direction, Float2{at.x, at.y},
                                                           InputAction::UP);
}

// The member pointer lets one method serve both keys. Without a board view, or with the button
// unset, the key does nothing.
void KeyboardControl::PressBoardButton(engine::Button* GameUiView::*button) {
  GameUiView* ui = engine().FindObjectOfType<GameUiView>();
  engine::Button* target = ui ? ui->*button : nullptr;
  if (target) target->Click();
}

void KeyboardControl::MarkSelection() {
  GameEntity* selected = _keysUsed && BoardTakesKeys() ? Selected() : nullptr;
  engine::SceneObject* target = selected ? ObjectOf(*selected) : nullptr;
  // Done when the mark is already in place, or when none is wanted and none was made. Looking for
  // the child as well catches an object that has lost its mark.
  if (target == _markedOn && (!target || target->FindChild(kSelectionMark))) return;
  if (_markedOn) {
    // Marks are found by tag because the marked object may be gone already; its pointer is only
    // compared, never followed.
    for (auto* object : engine().FindObjectsWithTag(kSelectionMark)) object->Destroy();
  }
  _markedOn = nullptr;
  if (!target) return;
  auto* mark = engine().CreateObject(kSelectionMark, target);
  mark->tag = kSelectionMark;
  mark->localPosition = {0, 0, -0.05f};
  auto* renderer = mark->AddComponent<engine::SpriteRenderer>();
  // If the sprite cannot be loaded the mark object stays without a picture, and the check above
  // still finds it, so it is not made anew each frame.
  if (auto sprite = engine().resources().LoadSprite(kSelectionSprite)) renderer->sprite = *sprite;
  renderer->sortingOrder = kSelectionOrder;
  _markedOn = target;
}

}  // namespace slidelab
