#pragma once

#include <vector>

#include "engine/button_focus.h"
#include "engine/input.h"
#include "game/frame/contexts/contexts.h"
#include "game/frame/views/base_view.h"

namespace slidelab {

class GameUiView;

// The desktop keyboard, in every scene. In windows and menus Tab and Shift+Tab (or the arrow
// keys) move the focus between the buttons and Enter or Space presses the focused one. On a
// board in play, with no window open, Tab and Shift+Tab (or a click on a character) select
// the next or previous character, marked on the board, the arrow keys slide it, U or Ctrl+Z
// undoes, R resets and H opens the hint. Escape stays the back key.
class KeyboardControl : public BaseView {
 public:
  // The mark around the selected character.
  static constexpr const char* kSelectionMark = "SelectionMark";
  static constexpr const char* kSelectionSprite = "select-ring";
  static constexpr int kSelectionOrder = 4;

  explicit KeyboardControl(engine::Color focusColor) : _focus(focusColor) {}

 protected:
  void Update() override;

 private:
  // A board in play that takes the keys: no window, no show over it, not yet solved.
  bool BoardTakesKeys();
  void OnBoardKey(const engine::KeyPress& key);
  void OnWindowKey(const engine::KeyPress& key);
  // The characters in reading order: top row first, left to right.
  std::vector<GameEntity*> Characters();
  GameEntity* Selected();
  void Select(int step);
  void SelectClicked();
  void Slide(CellPair direction);
  void PressBoardButton(engine::Button* GameUiView::*button);
  // Keeps the mark on the selected character's object, which it follows as it slides.
  void MarkSelection();

  engine::ButtonFocus _focus;
  // The selected character by its creation index; -1 for none.
  int _selected = -1;
  // The mark shows once a key has been pressed in the scene: a touch screen's player, whose
  // presses select too, never sees it.
  bool _keysUsed = false;
  engine::SceneObject* _markedOn = nullptr;
};

}  // namespace slidelab
