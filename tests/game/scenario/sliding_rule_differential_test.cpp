// The solver slides characters on a compact model of the board; the game slides them through
// its entities and the Tile index. Both must stop every slide on the same cell, or the
// solver's levels and hints describe another game.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "board_scenario.h"
#include "game/board/game_contexts_extension.h"
#include "levels/board.h"
#include "levels/level_files.h"
#include "levels/level_source.h"

namespace slidelab::scenario {
namespace {

constexpr int kPositionsPerLevel = 60;

CellPair ToCellPair(levels::Cell c) {
  return {c.x, c.y};
}

levels::Cell ToCell(CellPair c) {
  return {c.x, c.y};
}

std::string Describe(const levels::Board& model, const levels::State& state) {
  std::string text;
  for (int k = 0; k < state.size(); ++k) {
    const levels::Cell c = state.cell(k);
    text += "code " + std::to_string(model.character_code(k)) + " at (" + std::to_string(c.x) +
            "," + std::to_string(c.y) + ") ";
  }
  return text;
}

// Cells a character can stand on: a piece that is no solid obstacle.
std::vector<levels::Cell> StandingCells(const levels::Board& model) {
  std::vector<levels::Cell> cells;
  for (int y = 0; y < model.size().height; ++y) {
    for (int x = 0; x < model.size().width; ++x) {
      const levels::Cell c{x, y};
      if (model.HasStaticPiece(c) && model.ObstacleAt(c) != 9) cells.push_back(c);
    }
  }
  return cells;
}

TEST(SlidingRuleModel, TheGameAndTheSolverStopEverySlideOnTheSameCell) {
  std::mt19937 random(20240611);
  for (const int level : levels::kLevels) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelFolder assets;  // empty: the game's own levels
    BoardScenario board(assets, level);
    board.Play("frames 2");
    Contexts& contexts = board.contexts();
    const auto model = LoadLevelBoard(board, level);
    ASSERT_TRUE(model.has_value()) << model.error().resource << ": " << model.error().reason;

    // The model's character k is the game's character that started on the same cell.
    std::vector<GameEntity*> characters;
    for (int k = 0; k < model->character_count(); ++k) {
      GameEntity* e = board.CharacterAt(ToCellPair(model->initial_state().cell(k)));
      ASSERT_NE(e, nullptr) << "no character at the model's start cell " << k;
      ASSERT_EQ(e->player().type, model->character_code(k));
      characters.push_back(e);
    }
    const std::vector<levels::Cell> standing = StandingCells(*model);
    ASSERT_GE(standing.size(), characters.size());

    levels::State state = model->initial_state();
    auto place = [&](const levels::State& s) {
      for (int k = 0; k < s.size(); ++k) characters[k]->ReplaceTile(ToCellPair(s.cell(k)));
    };
    int queries = 0;
    bool agreed = true;
    for (int p = 0; p < kPositionsPerLevel && agreed; ++p) {
      // Scattered positions reach corners no play would; walked ones keep the characters
      // near each other and the obstacles, as play does.
      if (p % 2 == 0) {
        std::vector<levels::Cell> cells = standing;
        std::shuffle(cells.begin(), cells.end(), random);
        for (int k = 0; k < state.size(); ++k) state.set(k, cells[static_cast<std::size_t>(k)]);
      } else {
        const int steps = std::uniform_int_distribution<int>(1, 3)(random);
        for (int i = 0; i < steps; ++i) {
          const int k = std::uniform_int_distribution<int>(0, state.size() - 1)(random);
          const auto d =
              levels::kDirections[std::uniform_int_distribution<std::size_t>(0, 3)(random)];
          state.set(k, model->Slide(state, k, d));
        }
      }
      place(state);
      for (int k = 0; k < state.size() && agreed; ++k) {
        for (const levels::Direction d : levels::kDirections) {
          const levels::Cell step = levels::Step(d);
          const CellPair game = GameContextsExtension::GetAvailableTileXYByDirection(
              contexts, CellPair{step.x, step.y}, ToCellPair(state.cell(k)));
          const levels::Cell solver = model->Slide(state, k, d);
          ++queries;
          if (ToCell(game) != solver) {
            ADD_FAILURE() << Describe(*model, state) << "| character " << k << " "
                          << levels::DirectionName(d) << ": game (" << game.x << "," << game.y
                          << "), solver (" << solver.x << "," << solver.y << ")";
            agreed = false;
            break;
          }
        }
      }
    }
    if (agreed) {
      EXPECT_GE(queries, 4 * kPositionsPerLevel) << "too few comparisons";
    }
  }
}

}  // namespace
}  // namespace slidelab::scenario
