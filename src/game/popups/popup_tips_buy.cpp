/*
 * Works out the next best move from where the characters stand now and shows it as a phrase and a
 * mark on the board. The level's grids become a solver model, the characters on the board become a
 * state of that model, and a bounded search gives the moves. A step that fails hands back a phrase
 * for the player and a line for the log instead of its result, and the chain ends there.
 */
#include "game/popups/popup_tips_buy.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "game/board/board_system_extensions.h"
#include "game/board/game_contexts_extension.h"
#include "game/board/views/hint_mark_view.h"
#include "game/frame/scene/scene_extensions.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "levels/board.h"
#include "levels/elements.h"
#include "levels/level_files.h"
#include "levels/solver.h"

namespace slidelab {
namespace {

// A hint that could not be given: the phrase the player reads (its "{0}" filled with the
// detail), and what the log keeps.
struct NoHint {
  // Looked up only when the hint is shown; the logged text is never translated.
  const char* shownKey;
  std::string logged;
  std::string detail = {};
};

std::string Phrase(engine::Engine& engine, std::string_view key) {
  return engine.localization().Lookup(key, engine.log());
}

// Either the step's result or the reason there is none; callers test for the reason before they
// take the result.
template <class T>
using HintStep = std::variant<T, NoHint>;

HintStep<levels::Board> LevelModel(Contexts& contexts, engine::Engine& engine, GameLevel level) {
  const std::string name = GameLevelContextsExtension::toLevelName(level);
  std::array<levels::LevelGrid, 3> grids;
  const std::array<std::string_view, 3> folders = {
      levels::RESOURCE_PATH_MAP, levels::RESOURCE_PATH_BLOCK, levels::RESOURCE_PATH_SETUP};
  // A made level has no files: its grids are on the board.
  if (contexts.game.hasGenerated()) {
    const levels::GeneratedLevel& made = contexts.game.generated().level;
    grids = {made.map, made.block, made.setup};
  }
  // The condition also skips the whole loop for a made level, whose grids are already filled in.
  // For a book level the first unreadable grid ends the attempt.
  for (std::size_t i = 0; i < folders.size() && !contexts.game.hasGenerated(); ++i) {
    auto grid = BoardSystemExtensions::FetchLevelGrid(engine, level, folders[i]);
    if (!grid) {
      return NoHint{"hint/unreadable", grid.error() + "; no hint for level " + name};
    }
    grids[i] = *grid;
  }
  // The board is built within the grid, as the game builds it.
  CellPair size{levels::kGridColumns, levels::kGridRows};
  if (contexts.config.hasGameConfig() && contexts.config.gameConfig().value) {
    size = contexts.config.gameConfig().value->BoardSize();
  }
  // Keeps a configured size within the grids: a width of 0 becomes 1, and one above kGridColumns
  // becomes kGridColumns.
  const levels::BoardSize boardSize{std::clamp(size.x, 1, levels::kGridColumns),
                                    std::clamp(size.y, 1, levels::kGridRows)};
  auto model = levels::Board::Build(grids[0], grids[1], grids[2], boardSize);
  if (!model) {
    return NoHint{"hint/broken", "Level " + name + ": " + model.error() + "; no hint",
                  model.error()};
  }
  return std::move(*model);
}

// The lower row comes first, and the column decides within a row: (4,1) goes before (2,3), and
// (2,3) before (3,3).
bool BottomUpLeftToRight(CellPair a, CellPair b) {
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// The position of the board's characters in the model's numbering. Characters of one code are
// interchangeable, so within a code they are matched in the model's own order by cell.
HintStep<levels::State> CurrentPosition(const levels::Board& model, GameContext& game) {
  constexpr int kCodes = 5;
  // Indexed by the code itself, 1 to 5, so slot 0 stays empty.
  std::array<std::vector<CellPair>, kCodes + 1> cells;
  for (GameEntity* e : game.GetEntities()) {
    if (!e->hasPlayer() || !e->hasTile() || e->isDestroyed()) continue;
    const int code = e->player().type;
    const CellPair tile = e->tile().value;
    // This has to come before the code is used as an index below, and it also turns away a cell
    // outside the model.
    if (code < 1 || code > kCodes || !model.Contains({tile.x, tile.y})) {
      return NoHint{"hint/mismatch", "A character of code " + std::to_string(code) +
                                         " stands at (" + std::to_string(tile.x) + "," +
                                         std::to_string(tile.y) +
                                         "), which the level's files do not allow; no hint"};
    }
    cells[static_cast<std::size_t>(code)].push_back(tile);
  }
  for (auto& list : cells) std::sort(list.begin(), list.end(), BottomUpLeftToRight);

  std::array<std::size_t, kCodes + 1> expected{};
  for (int k = 0; k < model.character_count(); ++k) {
    ++expected[static_cast<std::size_t>(model.character_code(k))];
  }
  for (std::size_t code = 1; code <= kCodes; ++code) {
    // The counts must agree for each code, since the matching below takes one cell per character
    // of the model and would otherwise run past the end of a list or leave a character out.
    if (cells[code].size() != expected[code]) {
      return NoHint{"hint/mismatch", "The board has " + std::to_string(cells[code].size()) +
                                         " characters of code " + std::to_string(code) +
                                         ", its level " + std::to_string(expected[code]) +
                                         "; no hint"};
    }
  }

  // The initial state serves as a frame of the right shape; the loop overwrites the cell of every
  // character in it.
  levels::State state = model.initial_state();
  std::array<std::size_t, kCodes + 1> next{};
  for (int k = 0; k < model.character_count(); ++k) {
    const auto code = static_cast<std::size_t>(model.character_code(k));
    // Each code has its own counter. If the model's characters 0 and 2 are of code 1 and the
    // sorted cells are (4,1) and (2,3), character 0 gets (4,1) and character 2 gets (2,3).
    const CellPair tile = cells[code][next[code]++];
    state.set(k, {tile.x, tile.y});
  }
  return state;
}

CellPair ToCellPair(levels::Cell c) {
  return CellPair{c.x, c.y};
}

// The first move of an optimal solution of `movesLeft` moves, which the board marks.
PopupTipsBuy::Hint MoveHint(engine::Engine& engine, const levels::Move& move, int movesLeft) {
  const auto element = levels::ElementOfCode(move.code);
  // A code without an element is shown as a question mark rather than ending the hint.
  const std::string letter(1, element ? levels::ElementLetter(*element) : '?');
  const std::string slide = "hint/move/" + std::string(levels::DirectionName(move.direction));
  std::string text = engine::FillPlaceholders(Phrase(engine, slide), {letter}) + " ";
  // The count includes the move being shown, so 1 means that this very move solves the level.
  text += movesLeft == 1 ? Phrase(engine, "hint/solves_it")
                         : engine::FillPlaceholders(Phrase(engine, "hint/moves_left"),
                                                    {std::to_string(movesLeft)});
  return {text, PopupTipsBuy::Move{ToCellPair(move.from), ToCellPair(move.to)}};
}

PopupTipsBuy::Hint Shown(engine::Engine& engine, const NoHint& fault) {
  // Carries no move, so the window shows the phrase and no mark is raised on the board.
  return {engine::FillPlaceholders(Phrase(engine, fault.shownKey), {fault.detail})};
}

}  // namespace

void PopupTipsBuy::Start() {
  PopupView::Start();
  Contexts& contexts = Contexts::sharedInstance();
  const Hint hint = HintFor(contexts, engine());
  if (textHint) textHint->text = hint.text;
  if (hint.move) HintMarkView::Raise(engine(), hint.move->from, hint.move->to);
}

// The order of the checks matters: the scene and the level come first, then whether a level is
// still being made, and only then are the grids and characters read. Each early return gives a
// phrase without a move.
PopupTipsBuy::Hint PopupTipsBuy::HintFor(Contexts& contexts, engine::Engine& engine) {
  if (!SceneContextsExtension::CheckIfCurrentSceneMatched(contexts.scene, SceneType::GAME) ||
      !contexts.game.hasLevel()) {
    return {Phrase(engine, "hint/not_playing")};
  }
  if (contexts.game.hasMakeLevel()) {
    return {engine.localization().Lookup("hint/being_made", engine.log())};
  }
  const GameLevel level = GameContextsExtension::CurrentLevel(contexts.game);
  auto model = LevelModel(contexts, engine, level);
  if (auto* fault = std::get_if<NoHint>(&model)) {
    engine.log().Error(fault->logged);
    return Shown(engine, *fault);
  }
  const auto& board = std::get<levels::Board>(model);
  auto position = CurrentPosition(board, contexts.game);
  if (auto* fault = std::get_if<NoHint>(&position)) {
    engine.log().Error(fault->logged);
    return Shown(engine, *fault);
  }
  const levels::State& state = std::get<levels::State>(position);
  // Answered before the search, so a solution found below has at least one move.
  if (board.IsSolved(state)) return {Phrase(engine, "hint/solved")};

  // Solve with a bound rather than Hint, so that a position with a huge search space gives up
  // instead of holding the frame.
  levels::Solver solver(board);
  // The search starts from the current position, not the level's start, so its length is the
  // number of moves still needed.
  const levels::Solution solution = solver.Solve(state, levels::kMaxSearchStates);
  // Tested before solvability, because a search cut short has not shown that there is no solution.
  if (solution.limit_reached) {
    engine.log().Warning("The hint's search stopped after " +
                         std::to_string(solution.states_explored) + " positions");
    return {Phrase(engine, "hint/tangled")};
  }
  if (!solution.solvable) return {Phrase(engine, "hint/unsolvable")};
  return MoveHint(engine, solution.moves.front(), solution.length());
}

}  // namespace slidelab
