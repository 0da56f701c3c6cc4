#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_GAME_SCORE_COMPONENTS(X) \
  X(FLAG,     Destroyed,                  destroyed,                  DestroyedComponent)                  \
  X(LISTENER, GameScoreDestroyedListener, gameScoreDestroyedListener, GameScoreDestroyedListenerComponent) \
  X(UNIQUE,   Score,                      score,                      ScoreComponent)                      \
  X(LISTENER, ScoreListener,              scoreListener,              ScoreListenerComponent)
// clang-format on

ECS_DECLARE_CONTEXT(GameScore, "GameScore", SLIDELAB_GAME_SCORE_COMPONENTS)

}  // namespace slidelab
