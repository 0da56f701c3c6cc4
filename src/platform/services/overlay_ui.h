#pragma once

#include "engine/engine.h"
#include "engine/ui.h"

namespace services {

// The pieces of the platform's own windows (house ad, feedback, rate prompt), drawn above
// the game on an overlay canvas of a 1080 x 1920 reference screen.
engine::SceneObject& MakeOverlayRoot(engine::Engine& engine, const char* name, int sortingOrder);
// Keeps a child of an overlay root at a point of the screen's safe area (the part free of
// cut-outs), given as a share of it: (1, 1) is its top-right corner. The object's pivot is
// that same share of its own rectangle, so at a local position of (0, 0) it lies inside,
// in that corner; its local position moves it on from there. It follows turns and resizes.
void PinToSafeArea(engine::SceneObject& object, engine::Vec2 share);
// A rectangle stretched over its parent.
engine::Image& MakeFullPanel(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                             engine::Color color);
// Scales the object (a button of the given size in reference units) up to at least a
// finger's size on the screen, following turns and resizes.
void KeepFingerSized(engine::SceneObject& object, engine::Vec2 size);

}  // namespace services
