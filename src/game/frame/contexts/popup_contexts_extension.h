#pragma once

#include "game/frame/contexts/contexts.h"

namespace slidelab::PopupContextsExtension {

// Flags every requested window destroyed, so that none survives a board change.
void Clear(PopupContext& popup);

}  // namespace slidelab::PopupContextsExtension
