/*
 * Replays a solution on the live board in three stages. Begin flags the board for a reset, builds
 * the touch-catching canvas and keeps the player's score. The first Update solves the level, and
 * later ones play a move per interval, moving the mark on after each. Stop, reached from the
 * button, the back key, a failed preparation or the end of the moves, restores the score and asks
 * for the result window.
 */
#include "game/board/views/best_solution_show.h"

#include <string>

#include "engine/ui.h"
#include "game/board/views/hint_mark_view.h"
#include "levels/level_files.h"
#include "levels/level_source.h"

namespace slidelab {
namespace {

// Above the board's interface, under the pop-up windows.
constexpr int kSortingOrder = 5;

CellPair ToCellPair(levels::Cell c) {
  return CellPair{c.x, c.y};
}

GameEntity* CharacterAt(GameContext& game, CellPair cell) {
  for (GameEntity* e : ContextsExtensions::GetEntitiesWithTile(game, cell)) {
    // The pieces of the build before stand beside the new ones until the frame's end.
    if (e->hasPlayer() && !e->isDestroyed()) return e;
  }
  return nullptr;
}

}  // namespace

void BestSolutionShow::Begin(engine::Engine& engine, Contexts& contexts,
                             PopupWindowComponent::Window window) {
  GameEntity* board = contexts.game.boardEntity();
  if (!board || !contexts.game.hasLevel()) {
    engine.log().Warning("The best solution cannot be shown: there is no board");
    contexts.popup.CreateEntity().AddPopupWindow(window);
    return;
  }
  // Only the board's own flag: no "reset" event, no window closed.
  board->isReset(true);

  auto* root = engine.CreateObject(kObjectName);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  canvas->modal = true;
  auto* catcher = engine.CreateObject("BtnStop", root);
  auto* area = catcher->AddComponent<engine::RectTransform>();
  area->anchorMin = {0, 0};
  area->anchorMax = {1, 1};
  area->sizeDelta = {0, 0};
  catcher->AddComponent<engine::Image>()->color = engine::Color::Clear();
  auto* button = catcher->AddComponent<engine::Button>();

  auto* show = root->AddComponent<BestSolutionShow>();
  show->_contexts = &contexts;
  show->_window = window;
  // Copied now because PlayMove overwrites the shared score; Stop writes this copy back. Without a
  // score entity the defaults stand in.
  show->_playerScore =
      contexts.gameScore.hasScore() ? contexts.gameScore.score() : ScoreComponent{};
  button->onClick.AddListener([show] { show->Stop(); });
  canvas->onBack = [show] { show->Stop(); };
}

void BestSolutionShow::Update() {
  if (_stopped || !_contexts) return;
  GameContext& game = _contexts->game;
  // The rebuild has just set the board going again: it stays solved while the show runs.
  if (GameEntity* board = game.boardEntity()) {
    // Compared first, so that the status is replaced when it differs and not on every frame.
    if (board->hasBoardStatus() && board->boardStatus().state != BoardStatus::State::COMPLETED) {
      board->ReplaceBoardStatus(BoardStatus::State::COMPLETED);
    }
  }
  // The first update solves and marks the first move but adds no time, so the interval starts
  // counting with the next update.
  if (!_prepared) {
    _prepared = true;
    if (!Prepare()) {
      Stop();
      return;
    }
    MarkNext();
    return;
  }
  _elapsed += engine().time().deltaTime();
  if (_elapsed < kMoveEverySeconds) return;
  // The remainder is carried over to keep the pace: at 0.65 s, 0.05 s stays. One update plays at
  // most one move, so a frame of 1.5 s plays one, leaves 0.9 s, and the next update plays another.
  _elapsed -= kMoveEverySeconds;
  // Checked an interval after the last move, so the finished board stays in view for a moment:
  // three moves fall at about 0.6, 1.2 and 1.8 s, and the show stops at 2.4 s.
  if (_next >= _moves.size()) {
    Stop();
    return;
  }
  // The index goes up before PlayMove's body runs, so the count written there includes this move:
  // the first move shows 1.
  PlayMove(_moves[_next++]);
  MarkNext();
}

// Solves from the level's own data and its initial state, not from the pieces on the board, so the
// player's final position has no influence on the moves.
bool BestSolutionShow::Prepare() {
  const int level = ToInt(_contexts->game.level().value);
  engine::Resources& resources = engine().resources();
  const auto model = levels::LoadBoard(
      level, [&](std::string_view path) -> levels::Expected<std::string, std::string> {
        auto text = resources.LoadText(path, levels::kLevelFileLimit);
        if (!text) return levels::Unexpected{text.error()};
        return *text;
      });
  if (!model) {
    engine().log().Error("The best solution cannot be shown: " + model.error().resource + ": " +
                         model.error().reason);
    return false;
  }
  levels::Solver solver(*model);
  const levels::Solution solution = solver.Solve(model->initial_state(), levels::kMaxSearchStates);
  if (!solution.solvable) {
    engine().log().Warning("The best solution cannot be shown: the search found none");
    return false;
  }
  _moves = solution.moves;
  return true;
}

void BestSolutionShow::PlayMove(const levels::Move& move) {
  GameContext& game = _contexts->game;
  GameEntity* character = CharacterAt(game, ToCellPair(move.from));
  // The move is skipped but the index has already advanced, so the show goes on with the next one.
  if (!character) {
    engine().log().Warning("The best solution's move from (" + std::to_string(move.from.x) + "," +
                           std::to_string(move.from.y) + ") finds no character there");
    return;
  }
  character->ReplacePlayerState(PlayerStateComponent::State::BUSY);
  character->isUndoSlide(false);
  // The Tile is replaced without a TileMoved record or an undo step, so ScoreSystem counts nothing
  // and the undo history gains nothing from the show.
  character->ReplaceTile(ToCellPair(move.to));
  // The count shows the show's moves; the player's own come back at its end.
  _contexts->gameScore.ReplaceScore(static_cast<int>(_next), _playerScore.bestMove);
}

void BestSolutionShow::MarkNext() {
  if (_next < _moves.size()) {
    HintMarkView::Raise(engine(), ToCellPair(_moves[_next].from), ToCellPair(_moves[_next].to));
  } else {
    HintMarkView::Clear(engine());
  }
}

// The flag makes a second call harmless, such as a tap after the last move, which would otherwise
// open a second window. The score and status are put back before the window is requested, and the
// object is destroyed last because the steps before it still use its members.
void BestSolutionShow::Stop() {
  if (_stopped) return;
  _stopped = true;
  HintMarkView::Clear(engine());
  if (_contexts) {
    _contexts->gameScore.ReplaceScore(_playerScore.currentMove, _playerScore.bestMove);
    if (GameEntity* board = _contexts->game.boardEntity()) {
      board->ReplaceBoardStatus(BoardStatus::State::COMPLETED);
    }
    _contexts->popup.CreateEntity().AddPopupWindow(_window);
  }
  gameObject().Destroy();
}

}  // namespace slidelab
