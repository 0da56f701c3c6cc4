/*
 * Assembles the objects that scenes and windows share: a helper creates an object, adds its
 * components and returns a reference for the caller to wire up. Canvas pieces start from MakeRect
 * or MakeStretched and take the engine from their parent. Images get a flat fallback colour when
 * their sprite is missing, and the styled buttons end in ButtonOn, which adds the optional click
 * sound. A scene makes its canvas first, puts backgrounds straight on it and the rest under
 * SafeArea.
 */
#include "game/scenes/scene_pieces.h"

#include <utility>

#include "engine/animator.h"
#include "engine/aspect_ratio_fitter.h"
#include "engine/camera.h"
#include "engine/sprite_renderer.h"
#include "game/popups/android_back_handler.h"
#include "game/popups/popup_main.h"
#include "game/presentation/camera_backdrop.h"
#include "game/presentation/canvas_helper.h"
#include "game/presentation/keyboard_control.h"
#include "game/presentation/on_click_play_sfx.h"
#include "game/presentation/robot_animation.h"

namespace slidelab::scenes {
namespace {

// 150 units tall: the 44 points of a finger even on a 320 x 568 phone.
constexpr engine::Vec2 kWideButton{480, 150};
// Three of these take 900 of the 1080 reference width, leaving 180 for gaps and margins.
constexpr engine::Vec2 kShortButton{300, 150};
constexpr engine::Vec2 kRoundButton{150, 150};
constexpr engine::Vec2 kIcon{96, 96};

// The button has to exist before AddClickSfx, which puts the sound on the button's own object.
engine::Button& ButtonOn(engine::SceneObject& object, bool clickSound) {
  auto* button = object.AddComponent<engine::Button>();
  if (clickSound) AddClickSfx(*button);
  return *button;
}

// The label is a child with the button's own size, so its centred text sits in the middle of the
// picture. The fallback colour is set only without a sprite, so a loaded picture is not tinted.
engine::Button& WideButton(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                           std::string label, const char* sprite, engine::Color fallback,
                           bool clickSound, engine::Vec2 size = kWideButton) {
  auto& object = MakeRect(parent, name, position, size);
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = FindSprite(object.engine(), sprite);
  if (!image->sprite) image->color = fallback;
  LabelStyle style{kLabelSize, palette::kTextOnLight, true};
  MakeLabel(object, "Label", {}, size, std::move(label), style);
  return ButtonOn(object, clickSound);
}

}  // namespace

// The result is a copy of the phrase as it stands at the call; a text already set from it does not
// follow a later change of language.
std::string Phrase(engine::Engine& engine, std::string_view key) {
  return engine.localization().Lookup(key, engine.log());
}

engine::SceneObject& MakeCamera(engine::Engine& engine, float orthographicSize) {
  auto* object = engine.CreateObject("Main Camera");
  object->tag = engine::Camera::kMainCameraTag;
  // Stands ten units off the plane z = 0. The visible height does not depend on this distance but
  // on orthographicSize: 2 x 6.4 = 12.8 units by default.
  object->localPosition = {0, 0, -10};
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = palette::kLabBlue;
  return *object;
}

engine::SceneObject& MakeWorldBackground(engine::Engine& engine, const char* sprite) {
  auto* object = engine.CreateObject("Background");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = FindSprite(engine, sprite);
  // Far below the orders 0 to 4 of the board's pieces, so the picture stays behind them.
  renderer->sortingOrder = -1000;
  object->AddComponent<CameraBackdrop>();
  return *object;
}

engine::SceneObject& MakeCanvas(engine::Engine& engine, const char* name, int sortingOrder) {
  auto* object = engine.CreateObject(name);
  object->AddComponent<engine::RectTransform>();
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  // With expand the smaller of the two scales wins: a 1080 x 2400 screen gives min(1, 1.25) = 1,
  // so the canvas is 1080 x 2400 units and the extra height is free space.
  scaler->referenceResolution = {1080, 1920};
  // The layout is portrait: on a wider or a narrower screen it shrinks to fit, never clipped.
  scaler->expand = true;
  MakeStretched(*object, CanvasHelper::kSafeAreaName);
  // Made after its child, which it finds when it wakes at the end of the build.
  object->AddComponent<CanvasHelper>();
  return *object;
}

// A canvas without the child gets a stretched one here, without a CanvasHelper; later calls then
// find that same child.
engine::SceneObject& SafeArea(engine::SceneObject& canvas) {
  if (engine::SceneObject* area = canvas.FindChild(CanvasHelper::kSafeAreaName)) return *area;
  return MakeStretched(canvas, CanvasHelper::kSafeAreaName);
}

// Order 10 puts the windows over canvases made with the default 0; a canvas given a higher order
// would cover them. The overlay is made before any window joins the root, so it comes first among
// the root's children. The object returned is the inner root, not the canvas.
engine::SceneObject& MakePopupRoot(engine::Engine& engine) {
  auto& canvas = MakeCanvas(engine, "PopupCanvas", 10);
  auto& root = MakeStretched(canvas, "PopupMain");
  auto& dim = MakeStretched(root, "Overlay");
  dim.AddComponent<engine::Image>()->color = engine::Color::Clear();
  // Catches the touches meant for the scene under an open window; the windows' own
  // buttons come later in the walk and win.
  dim.AddComponent<engine::Button>();
  root.AddComponent<PopupMain>()->overlay = &dim;
  return root;
}

engine::SceneObject& MakeBackHandler(engine::Engine& engine) {
  auto* object = engine.CreateObject("AndroidBackHandler");
  object->AddComponent<AndroidBackHandler>();
  return *object;
}

engine::SceneObject& MakeKeyboard(engine::Engine& engine) {
  auto* object = engine.CreateObject("Keyboard");
  object->AddComponent<KeyboardControl>(palette::kFocus);
  return *object;
}

// The anchors keep their defaults, so the rectangle holds its size when the parent is resized;
// MakeStretched is the one that follows the parent.
engine::SceneObject& MakeRect(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                              engine::Vec2 size) {
  auto* object = parent.engine().CreateObject(name, &parent);
  object->localPosition = position;
  object->AddComponent<engine::RectTransform>()->sizeDelta = size;
  return *object;
}

// With the anchors on the parent's opposite corners, sizeDelta is the difference from the parent's
// size: zero matches it exactly and keeps matching after a resize, while {-40, -40} would make it
// 40 smaller each way.
engine::SceneObject& MakeStretched(engine::SceneObject& parent, const char* name) {
  auto* object = parent.engine().CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  return *object;
}

// Moving the object to the front of the child list lets this be called after other content has
// been added. Pass the canvas itself, not its safe area, or the picture stops short of the
// screen's edges.
engine::Image& MakeBackground(engine::SceneObject& canvas, const char* sprite) {
  auto& object = MakeStretched(canvas, "Background");
  object.SetAsFirstSibling();
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = FindSprite(canvas.engine(), sprite);
  if (!image->sprite) {
    image->color = palette::kLabBlue;
  } else if (image->sprite->width > 0 && image->sprite->height > 0) {
    // Any screen shape is covered; the picture keeps its own, cut at the screen's edges.
    auto* fitter = object.AddComponent<engine::AspectRatioFitter>();
    // A 1080 x 1920 picture on a 1080 x 2400 canvas grows to 1350 x 2400, so 135 units are cut at
    // each side.
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::EnvelopeParent;
    // Divided as floats, since whole numbers would turn 1080 / 1920 into 0; the check above keeps
    // a zero height out.
    fitter->aspectRatio =
        static_cast<float>(image->sprite->width) / static_cast<float>(image->sprite->height);
  }
  return *image;
}

// A null sprite name skips the lookup, so nothing is logged as missing. With the default clear
// fallback the image is then invisible until the caller sets its colour, as MakeRoundedCard does.
engine::Image& MakeImage(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                         engine::Vec2 size, const char* sprite, engine::Color fallback) {
  auto& object = MakeRect(parent, name, position, size);
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = sprite ? FindSprite(parent.engine(), sprite) : nullptr;
  if (!image->sprite) image->color = fallback;
  return *image;
}

engine::TextLabel& MakeLabel(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                             engine::Vec2 size, std::string text, LabelStyle style) {
  auto& object = MakeRect(parent, name, position, size);
  auto* label = object.AddComponent<engine::TextLabel>();
  label->text = std::move(text);
  label->fontSize = style.fontSize;
  label->color = style.color;
  label->bold = style.bold;
  label->alignment = style.alignment;
  return *label;
}

engine::Button& MakeButton(engine::Engine&, engine::SceneObject& parent, const char* name,
                           engine::Vec3 position, std::string label, bool clickSound) {
  return WideButton(parent, name, position, std::move(label), "btn-primary", palette::kAccent,
                    clickSound);
}

engine::Button& MakeSecondaryButton(engine::SceneObject& parent, const char* name,
                                    engine::Vec3 position, std::string label, bool clickSound) {
  return WideButton(parent, name, position, std::move(label), "btn-secondary", palette::kCard,
                    clickSound);
}

// The label becomes a std::string on the way to WideButton, so it must not be null.
engine::Button& MakeShortSecondaryButton(engine::SceneObject& parent, const char* name,
                                         engine::Vec3 position, const char* label,
                                         bool clickSound) {
  return WideButton(parent, name, position, label, "btn-secondary", palette::kCard, clickSound,
                    kShortButton);
}

// The icon is a child, so it is drawn over the round picture; 96 within 150 leaves a rim of 27 on
// each side.
engine::Button& MakeRoundButton(engine::SceneObject& parent, const char* name,
                                engine::Vec3 position, const char* icon, bool clickSound) {
  auto& object = MakeRect(parent, name, position, kRoundButton);
  auto* image = object.AddComponent<engine::Image>();
  image->sprite = FindSprite(parent.engine(), "btn-round");
  if (!image->sprite) image->color = palette::kAccent;
  MakeImage(object, "Icon", {}, kIcon, icon, palette::kTextOnLight);
  return ButtonOn(object, clickSound);
}

engine::SceneObject& MakeMascot(engine::SceneObject& parent, engine::Vec3 position,
                                const char* pose) {
  auto& image = MakeImage(parent, "Mascot", position, {300, 360}, pose);
  auto& mascot = image.gameObject();
  // An assignment evaluates its right side first, so the animator is on the object before
  // RobotAnimation is added.
  mascot.AddComponent<RobotAnimation>()->Animator = mascot.AddComponent<engine::Animator>();
  return mascot;
}

// Repeated calls are harmless: a button that already carries the sound keeps its single component,
// so one made with clickSound can be passed here again.
void AddClickSfx(engine::Button& button) {
  if (!button.GetComponent<Utils::OnClickPlaySfx>()) {
    button.gameObject().AddComponent<Utils::OnClickPlaySfx>();
  }
}

}  // namespace slidelab::scenes
