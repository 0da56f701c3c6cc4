#pragma once

// Pieces every scene and window template is built from, in the game's look: canvases that
// keep their content in the safe area, the pop-up root, the back handler and styled
// buttons, images and labels. Sizes are in reference pixels of a 1080 x 1920 screen.

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/sprite_lookup.h"
#include "engine/ui.h"

namespace slidelab::scenes {

// Text sizes: titles 4.5 %, body 2.6 %, the move counter 3.5 % of the screen's height.
inline constexpr float kTitleSize = 88;
inline constexpr float kBodySize = 50;
// On a phone taller than 16:9 the canvas follows the width, so the counter is drawn
// larger than its share of the reference height to keep its share of the screen's.
inline constexpr float kCounterSize = 84;
// Short labels (buttons, the book's rows, the menu's line) reach the body share of the
// screen's height on a tall phone as well.
inline constexpr float kLabelSize = 62;

namespace palette {
inline constexpr engine::Color kLabBlue = engine::Color::FromRGBA8(0x1B, 0x2A, 0x41);
inline constexpr engine::Color kBoardBand = engine::Color::FromRGBA8(0x24, 0x38, 0x5A);
inline constexpr engine::Color kTextOnDark = engine::Color::FromRGBA8(0xF4, 0xF6, 0xFA);
inline constexpr engine::Color kTextOnLight = engine::Color::FromRGBA8(0x1B, 0x2A, 0x41);
inline constexpr engine::Color kAccent = engine::Color::FromRGBA8(0xFF, 0xB5, 0x47);
inline constexpr engine::Color kCard = engine::Color::FromRGBA8(0xFF, 0xFF, 0xFF);
// The frame around the button the keyboard focuses: clear on the cards and on the blue.
inline constexpr engine::Color kFocus = engine::Color::FromRGBA8(0x2E, 0xC4, 0xF1);
inline constexpr engine::Color kSuccess = engine::Color::FromRGBA8(0x3B, 0xB2, 0x73);
}  // namespace palette

struct LabelStyle {
  float fontSize = kBodySize;
  engine::Color color = palette::kTextOnDark;
  bool bold = false;
  engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter;
};
inline constexpr LabelStyle kTitleOnDark{kTitleSize, palette::kTextOnDark, true};
inline constexpr LabelStyle kBodyOnDark{kBodySize, palette::kTextOnDark, false};
inline constexpr LabelStyle kTitleOnLight{kTitleSize, palette::kTextOnLight, true};
inline constexpr LabelStyle kBodyOnLight{kBodySize, palette::kTextOnLight, false};

// The sprite by name, or null; a missing one is logged once.
using engine::FindSprite;
// The phrase of a localisation key; a key without a phrase is logged once as a warning
// ("Missing text: KEY") and shows as the key.
std::string Phrase(engine::Engine& engine, std::string_view key);

// The orthographic main camera of the world (half-height 6.4 units unless given), clearing
// to the lab blue.
engine::SceneObject& MakeCamera(engine::Engine& engine, float orthographicSize = 6.4f);
// A picture behind the world that always covers the camera's view: the background of a
// scene that draws in the world (the board), which an overlay canvas would hide.
engine::SceneObject& MakeWorldBackground(engine::Engine& engine, const char* sprite);
// An overlay canvas scaled from the reference resolution, with a CanvasHelper and its
// full-screen child "SafeArea" (see SafeArea) that the helper keeps on the safe area.
engine::SceneObject& MakeCanvas(engine::Engine& engine, const char* name, int sortingOrder = 0);
// The canvas's "SafeArea" child: the parent for everything but backgrounds.
engine::SceneObject& SafeArea(engine::SceneObject& canvas);
// The scene's pop-up root "PopupCanvas/PopupMain" with its dimming "Overlay", above every
// other canvas; while the overlay shows, it takes the touches meant for the scene below.
engine::SceneObject& MakePopupRoot(engine::Engine& engine);
// The object "AndroidBackHandler": the back key raises the quit alert when no window is
// open.
engine::SceneObject& MakeBackHandler(engine::Engine& engine);
// The desktop keyboard's control of the scene (KeyboardControl).
engine::SceneObject& MakeKeyboard(engine::Engine& engine);

// A rectangle under the parent, its pivot at the position relative to the parent's centre.
engine::SceneObject& MakeRect(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                              engine::Vec2 size);
// A rectangle stretched over the whole parent.
engine::SceneObject& MakeStretched(engine::SceneObject& parent, const char* name);
// A full-screen picture as the first child of the canvas (drawn under everything else);
// the lab blue without the sprite.
engine::Image& MakeBackground(engine::SceneObject& canvas, const char* sprite);
// A picture of the given size; without the sprite a rectangle of the fallback colour.
engine::Image& MakeImage(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                         engine::Vec2 size, const char* sprite,
                         engine::Color fallback = engine::Color::Clear());
engine::TextLabel& MakeLabel(engine::SceneObject& parent, const char* name, engine::Vec3 position,
                             engine::Vec2 size, std::string text, LabelStyle style = kBodyOnDark);

// Buttons: with clickSound they carry Utils::OnClickPlaySfx ("click2-sfx" on every press).
// An amber "btn-primary" button (480 x 150) with a bold label "Label".
engine::Button& MakeButton(engine::Engine& engine, engine::SceneObject& parent, const char* name,
                           engine::Vec3 position, std::string label, bool clickSound = true);
// An outline "btn-secondary" button (480 x 150), for light backgrounds.
engine::Button& MakeSecondaryButton(engine::SceneObject& parent, const char* name,
                                    engine::Vec3 position, std::string label,
                                    bool clickSound = true);
// The same, 300 x 150, for a row of three.
engine::Button& MakeShortSecondaryButton(engine::SceneObject& parent, const char* name,
                                         engine::Vec3 position, const char* label,
                                         bool clickSound = true);
// An amber "btn-round" button (150 x 150) holding the icon sprite as its child "Icon".
engine::Button& MakeRoundButton(engine::SceneObject& parent, const char* name,
                                engine::Vec3 position, const char* icon, bool clickSound = true);
// The lab robot (300 x 360) with its random gestures, as the image "Mascot".
engine::SceneObject& MakeMascot(engine::SceneObject& parent, engine::Vec3 position,
                                const char* pose = "mascot-idle");
// Gives a button the click sound.
void AddClickSfx(engine::Button& button);

}  // namespace slidelab::scenes
