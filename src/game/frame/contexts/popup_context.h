#pragma once

#include "ecs/declare.h"
#include "game/frame/contexts/components.h"

namespace slidelab {

// clang-format off
#define SLIDELAB_POPUP_COMPONENTS(X) \
  X(FLAG,     Destroyed,               destroyed,               DestroyedComponent)              \
  X(LISTENER, PopupDestroyedListener,  popupDestroyedListener,  PopupDestroyedListenerComponent) \
  X(DATA,     PopupWindow,             popupWindow,             PopupWindowComponent)            \
  X(LISTENER, PopupWindowListener,     popupWindowListener,     PopupWindowListenerComponent)
// clang-format on

ECS_DECLARE_CONTEXT(Popup, "Popup", SLIDELAB_POPUP_COMPONENTS)

}  // namespace slidelab
