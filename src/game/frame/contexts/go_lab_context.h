#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_GO_LAB_COMPONENTS(X) \
  X(LISTENER, AnyItemSelectListener,  anyItemSelectListener,  AnyItemSelectListenerComponent)  \
  X(FLAG,     Destroyed,              destroyed,              DestroyedComponent)              \
  X(LISTENER, GoLabDestroyedListener, goLabDestroyedListener, GoLabDestroyedListenerComponent) \
  X(DATA,     ItemSelect,             itemSelect,             ItemSelectComponent)             \
  X(DATA,     MonsterCard,            monsterCard,            MonsterCardComponent)            \
  X(LISTENER, MonsterCardListener,    monsterCardListener,    MonsterCardListenerComponent)
// clang-format on

ECS_DECLARE_CONTEXT(GoLab, "GoLab", SLIDELAB_GO_LAB_COMPONENTS)

}  // namespace slidelab
