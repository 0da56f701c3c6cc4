#pragma once

// A white card with round corners at any size: two crossed rectangles and a disc at each
// corner, over the same shape in the shade colour a little lower, its lip.

#include "engine/engine.h"
#include "engine/ui.h"

namespace slidelab::scenes {

// The card's pieces under a new child of the parent; FitRoundedCard gives them their size.
engine::SceneObject& MakeRoundedCard(engine::SceneObject& parent, const char* name,
                                     engine::Color fill, engine::Color shade);
// The card, centred on its object, `size` in its parent's units with corners of `radius` and
// the shade showing `lip` below it.
void FitRoundedCard(engine::SceneObject& card, engine::Vec2 size, float radius, float lip);

}  // namespace slidelab::scenes
