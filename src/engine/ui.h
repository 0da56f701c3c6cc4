#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/sprite.h"

namespace engine {

// The rectangle of a user-interface object. The rectangle's size is sizeDelta plus, on an
// axis where the anchors differ, that share of the parent's rectangle. The object's local
// position places its pivot relative to the anchor point in the parent's rectangle.
class RectTransform : public Behaviour {
 public:
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};

  Vec2 size() const;
  // In local units, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space (pixels for an overlay
  // canvas).
  void GetWorldCorners(Vec3 (&corners)[4]) const;
  // Where the anchors put the pivot's origin in the parent's space.
  Vec3 AnchorOffset() const;
  // rect() and AnchorOffset() from the parent's rectangle (null when the parent has none),
  // for a walk that has it at hand.
  Rect RectIn(const Rect* parentRect) const;
  Vec3 AnchorOffsetIn(const Rect* parentRect) const;
};

class CanvasScaler;

// The root of a user interface. An overlay canvas covers the screen: the engine sets its
// placement every frame so that one unit is one pixel times the scale factor. A world
// canvas is placed like any object and drawn in world space.
class Canvas : public Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // A modal canvas takes every touch and the back key while it is active, as a platform's
  // full-screen window does: only its own buttons can be pressed, the rest of the frame
  // sees no touch of a finger it holds and no back key, and the back key runs onBack. Of
  // several, the one with the highest sorting order holds them.
  bool modal = false;
  std::function<void()> onBack;

  float scaleFactor() const { return scaleFactor_; }
  // The canvas area in screen pixels.
  Rect pixelRect() const;
  // Engine side: places an overlay canvas on the current screen.
  void Refresh();

 protected:
  void Awake() override;

 private:
  float scaleFactor_ = 1;
};

// Scales an overlay canvas on its object to the screen.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{800, 600};
  // 0 follows the width, 1 the height, in between a mix.
  float matchWidthOrHeight = 0;
  // Scale so that the whole reference area stays on screen, whatever the screen's shape
  // (the smaller of the two ratios); matchWidthOrHeight is then not used.
  bool expand = false;
  float scaleFactor = 1;  // for ConstantPixelSize

  float ScaleFactorFor(int screenWidth, int screenHeight) const;
};

class Image : public Behaviour {
 public:
  const Sprite* sprite = nullptr;
  // Tint; with no sprite the image is a filled rectangle of this colour.
  Color color = Color::White();

 protected:
  void Draw(DrawContext& context) const override;
};

class TextLabel : public Behaviour {
 public:
  std::string text;
  float fontSize = 14;
  Color color = Color::Black();
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool richText = true;
  bool bold = false;

 protected:
  // Drawn smaller when the text does not fit the label's box (FitFontSize), never below
  // the readable size of a body text on this screen, nor by more than a fifth.
  void Draw(DrawContext& context) const override;

 private:
  // The last fitting, kept while the text, size and box stay the same.
  mutable std::string fittedText_;
  mutable float fittedFor_ = 0;
  mutable Vec2 fittedBox_;
  mutable float fitted_ = 0;
};

// Listeners in order of addition.
class ClickEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  // Each listener runs even if an earlier one fails; failures go to the log. Listeners
  // added or removed during the call take effect at the next call.
  void Invoke(class Log& log) const;

 private:
  std::vector<std::function<void()>> listeners_;
};

class Button : public Behaviour {
 public:
  ClickEvent onClick;
  bool interactable = true;

  // What a tap does: invoke the listeners, if the button is interactable and active.
  void Click();
};

}  // namespace engine
