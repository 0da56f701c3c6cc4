#pragma once

// The kit every window is built from, the game's and the platform's alike: a white rounded
// card on the dimmed overlay, its title in a zone of its own at the top that the close
// button in the corner never covers, then the window's rows one under the other, the card
// as large as they need. Texts take the share of the screen's height the art direction
// sets for their role; every button is at least a finger's size on the screen.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/text_fit.h"
#include "engine/text_width.h"
#include "engine/ui.h"

namespace engine {

namespace window_look {
inline constexpr Color kCard = Color::FromRGBA8(0xFF, 0xFF, 0xFF);
inline constexpr Color kCardShade = Color::FromRGBA8(0xC9, 0xD4, 0xE0);
// Text on the card and on the buttons.
inline constexpr Color kInk = Color::FromRGBA8(0x1B, 0x2A, 0x41);
inline constexpr Color kAccent = Color::FromRGBA8(0xFF, 0xB5, 0x47);
// In the units of a 1080 x 1920 reference screen.
inline constexpr float kCardRadius = 32;
// Shares of the screen's height, and on a low screen (a phone turned) no smaller than a
// readable size in screen points.
inline constexpr float kTitleShare = 0.045f;
inline constexpr float kBodyShare = kBodyTextShare;
inline constexpr float kMinTitlePoints = 22;
inline constexpr float kMinBodyPoints = kMinBodyTextPixels;
// A touch target's smaller side, in screen points.
inline constexpr float kMinTouchPoints = 48;
// The sprites of the buttons, at their native sizes; without them, flat colours.
inline constexpr const char* kPrimarySprite = "btn-primary";
inline constexpr const char* kSecondarySprite = "btn-secondary";
inline constexpr const char* kRoundSprite = "btn-round";
inline constexpr const char* kCloseIcon = "icon-close";
inline constexpr Vec2 kWideButton{480, 144};
inline constexpr Vec2 kRoundButton{144, 144};
}  // namespace window_look

// The layout of a window's card, on the card's object (its rectangle centred in the
// window). It places the card's children every frame, so that it follows the screen and
// texts set after the build; it never moves the card itself, which may slide.
class WindowCard : public Behaviour {
 public:
  // Where the card's pieces are made: on the card, or beside it on its parent (a window
  // whose pieces keep short paths), placed there as if they were on the card.
  enum class Pieces { OnCard, BesideCard };
  enum class TextRole { Title, Body, Emphasis };
  // Where an item goes: on a row of its own below the ones before, beside the previous
  // item on its row, or over the previous item (its right edge and middle on the
  // previous item's, as a switch over the end of its label, or a second label in the
  // same place), or beside the previous item when the row has room for it, else on a row of
  // its own (buttons side by side on a wide card, one under the other on a narrow one).
  enum class Slot { NewRow, Beside, Over, BesideIfRoom };

  // The window's title, at the top.
  TextLabel& Title(std::string text, const char* name = "Title");
  // The round close button in the top-right corner.
  Button& CloseButton(const char* name = "BtnClose");
  // A text; a width of 0 takes what its row leaves (shared with other such texts).
  TextLabel& Text(const char* name, std::string text, TextRole role = TextRole::Body,
                  Slot slot = Slot::NewRow, TextAlignment alignment = TextAlignment::MiddleCenter,
                  float width = 0);
  // The amber button of the window's main action, and the outlined ones of the others,
  // each with its label as its child "Label".
  Button& PrimaryButton(const char* name, std::string label, Slot slot = Slot::NewRow);
  Button& SecondaryButton(const char* name, std::string label, Slot slot = Slot::NewRow);
  // A picture; without the sprite nothing shows (a missing sprite is logged once).
  Image& Picture(const char* name, const char* sprite, Vec2 size, Slot slot = Slot::NewRow);
  // Any child of the card, of that size at the reference text size (a width of 0 takes
  // what its row leaves, as a text's); a touch target is made at least a finger's size.
  void Place(SceneObject& object, Vec2 size, Slot slot = Slot::NewRow, bool touch = false);

  // Places everything now (the engine does it every frame).
  void Layout();

 protected:
  void Awake() override { Layout(); }
  void Update() override { Layout(); }

 private:
  enum class Kind { Text, Button, Fixed };
  struct Item {
    SceneObject* object = nullptr;
    Kind kind = Kind::Fixed;
    Vec2 size;  // reference units; a text's width 0 takes what the row leaves
    TextRole role = TextRole::Body;
    Slot slot = Slot::NewRow;
    bool touch = false;
  };
  struct Metrics;
  struct TitleZone {
    bool close = false;
    float closeSize = 0;
    float width = 0;
    float height = 0;
    float shift = 0;
    bool below = false;  // under the close button, the card's whole width
    float bodyTop = 0;   // from the card's top edge to its first row
  };

  Button& WideButton(const char* name, std::string label, const char* sprite, Color fallback,
                     Slot slot);
  Metrics Measure() const;
  SceneObject& Holder() { return holder_ ? *holder_ : gameObject(); }
  // Puts a piece with its centre at a point of the card, at a scale of the card's.
  void Put(SceneObject& piece, Vec2 centre, float scale, bool scaled);
  // How wide an item is laid out, a text of no width of its own counted at its least.
  float ItemWidth(const Item& item, const Metrics& m) const;
  // Whether items_[first, last) fit the card's width side by side.
  bool RowFits(std::size_t first, std::size_t last, const Metrics& m) const;
  // Sizes the items of one row (items_[first, last)) and returns its height.
  float SizeRow(std::size_t first, std::size_t last, const Metrics& m);
  void PlaceRow(std::size_t first, std::size_t last, float centreY, const Metrics& m);
  // Sizes the title zone and every row for these metrics; returns the card's height.
  float Arrange(const Metrics& m, TitleZone& zone);

  friend WindowCard& MakeWindowCard(SceneObject&, const char*, Pieces);

  SceneObject* holder_ = nullptr;  // the parent, with Pieces::BesideCard
  float fit_ = 1;
  TextLabel* title_ = nullptr;
  SceneObject* close_ = nullptr;
  std::vector<Item> items_;
  // Worked out by the layout, per item.
  std::vector<Vec2> sizes_;
  std::vector<std::pair<std::size_t, float>> rows_;  // first item, height
};

// The kit's round close button (its sprite, the close icon as its child "Icon"), at its
// reference size, for a window that has no card (the card's own is WindowCard::CloseButton).
Button& MakeCloseButton(SceneObject& parent, const char* name = "BtnClose");

// A card under the parent (a full-screen window root), named "Panel" unless said
// otherwise, with its WindowCard.
WindowCard& MakeWindowCard(SceneObject& parent, const char* name = "Panel",
                           WindowCard::Pieces pieces = WindowCard::Pieces::OnCard);

}  // namespace engine
