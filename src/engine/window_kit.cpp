#include "engine/window_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/rounded_rect.h"
#include "engine/sprite_lookup.h"

namespace engine {
namespace {

using namespace window_look;

// Text sizes on the reference screen, where the buttons and pictures have their sizes.
constexpr float kReferenceHeight = 1920;
constexpr float kReferenceBody = kBodyShare * kReferenceHeight;
// Line height as a share of the font size, with room for the renderer's own.
constexpr float kLineHeight = 1.25f;

TextLabel& AddLabel(SceneObject& object, std::string text, bool bold, TextAlignment alignment) {
  auto* label = object.AddComponent<TextLabel>();
  label->text = std::move(text);
  label->color = kInk;
  label->bold = bold;
  label->alignment = alignment;
  label->fontSize = kReferenceBody;
  return *label;
}

SceneObject& MakeChild(SceneObject& parent, const char* name, Vec2 size) {
  auto* object = parent.engine().CreateObject(name, &parent);
  object->AddComponent<RectTransform>()->sizeDelta = size;
  return *object;
}

Image& AddSpriteImage(SceneObject& object, const char* sprite, Color fallback) {
  auto* image = object.AddComponent<Image>();
  image->sprite = FindSprite(object.engine(), sprite);
  if (!image->sprite) image->color = fallback;
  return *image;
}

// Texts are measured as drawn: in screen pixels, `pixels` to a unit of the canvas.
float LongestWordWidth(std::string_view text, float fontSize, bool bold, float pixels) {
  return WrapDrawnText(text, fontSize * pixels, bold, 0).widestWord / pixels;
}

int TextLines(std::string_view text, float fontSize, bool bold, float width, float pixels) {
  return WrapDrawnText(text, fontSize * pixels, bold, width * pixels).lines;
}

// The renderer cuts a word too long for its line: such a text is set smaller instead.
float FittingSize(std::string_view text, float fontSize, bool bold, float width, float pixels) {
  const float longest = LongestWordWidth(text, fontSize, bold, pixels);
  return longest > width && longest > 0 ? fontSize * width / longest : fontSize;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Building

TextLabel& WindowCard::Title(std::string text, const char* name) {
  auto& object = MakeChild(Holder(), name, {700, 120});
  title_ = &AddLabel(object, std::move(text), true, TextAlignment::MiddleCenter);
  return *title_;
}

Button& MakeCloseButton(SceneObject& parent, const char* name) {
  auto& object = MakeChild(parent, name, kRoundButton);
  AddSpriteImage(object, kRoundSprite, kAccent);
  auto& icon = MakeChild(object, "Icon", {96, 96});
  AddSpriteImage(icon, kCloseIcon, kInk);
  return *object.AddComponent<Button>();
}

Button& WindowCard::CloseButton(const char* name) {
  Button& button = MakeCloseButton(Holder(), name);
  close_ = &button.gameObject();
  return button;
}

TextLabel& WindowCard::Text(const char* name, std::string text, TextRole role, Slot slot,
                            TextAlignment alignment, float width) {
  auto& object = MakeChild(Holder(), name, {width, 100});
  items_.push_back({&object, Kind::Text, {width, 0}, role, slot, false});
  return AddLabel(object, std::move(text), role != TextRole::Body, alignment);
}

Button& WindowCard::WideButton(const char* name, std::string label, const char* sprite,
                               Color fallback, Slot slot) {
  auto& object = MakeChild(Holder(), name, kWideButton);
  AddSpriteImage(object, sprite, fallback);
  auto& text = MakeChild(object, "Label", kWideButton);
  AddLabel(text, std::move(label), true, TextAlignment::MiddleCenter);
  items_.push_back({&object, Kind::Button, kWideButton, TextRole::Body, slot, true});
  return *object.AddComponent<Button>();
}

Button& WindowCard::PrimaryButton(const char* name, std::string label, Slot slot) {
  return WideButton(name, std::move(label), kPrimarySprite, kAccent, slot);
}

Button& WindowCard::SecondaryButton(const char* name, std::string label, Slot slot) {
  return WideButton(name, std::move(label), kSecondarySprite, kCard, slot);
}

Image& WindowCard::Picture(const char* name, const char* sprite, Vec2 size, Slot slot) {
  auto& object = MakeChild(Holder(), name, size);
  auto* image = object.AddComponent<Image>();
  image->sprite = sprite ? FindSprite(engine(), sprite) : nullptr;
  if (!image->sprite) image->color = Color::Clear();
  items_.push_back({&object, Kind::Fixed, size, TextRole::Body, slot, false});
  return *image;
}

void WindowCard::Place(SceneObject& object, Vec2 size, Slot slot, bool touch) {
  if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
  items_.push_back({&object, Kind::Fixed, size, TextRole::Body, slot, touch});
}

WindowCard& MakeWindowCard(SceneObject& parent, const char* name, WindowCard::Pieces pieces) {
  auto& card = MakeChild(parent, name, {900, 900});
  auto* shape = card.AddComponent<RoundedRect>();
  shape->color = kCard;
  shape->radius = kCardRadius;
  shape->shadeDepth = 10;
  shape->shadeColor = kCardShade;
  auto* layout = card.AddComponent<WindowCard>();
  if (pieces == WindowCard::Pieces::BesideCard) layout->holder_ = &parent;
  return *layout;
}

// ---------------------------------------------------------------------------------------
// Layout, in the canvas's units

struct WindowCard::Metrics {
  float body = kReferenceBody;
  float title = kTitleShare * kReferenceHeight;
  // Pictures and buttons grow with the body text.
  float grow = 1;
  float touch = 0;
  float pad = 0;
  float gap = 0;                // between rows
  float column = 0;             // between the items of a row
  float text = kReferenceBody;  // the body texts' size, larger on a card that shrinks
  float titleFloor = 0;
  float textFloor = 0;
  float width = 900;
  float wideWidth = 0;  // the widest the screen allows
  float pixels = 1;     // screen pixels to a unit
  float inner = 0;
  float maxHeight = 0;
};

WindowCard::Metrics WindowCard::Measure() const {
  Metrics m;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const Screen& screen = const_cast<WindowCard*>(this)->engine().screen();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  const float screenW = static_cast<float>(std::max(screen.width(), 1));
  const float screenH = static_cast<float>(std::max(screen.height(), 1));
  const float height = screenH / scale;
  m.pixels = scale;
  m.textFloor = kMinBodyPoints / scale;
  m.body = std::max(kBodyShare * height, m.textFloor);
  m.text = m.body;
  m.titleFloor = kMinTitlePoints / scale;
  m.title = std::max(kTitleShare * height, m.titleFloor);
  m.grow = m.body / kReferenceBody;
  m.touch = kMinTouchPoints / scale;
  m.pad = 1.1f * m.body;
  m.gap = 0.8f * m.body;
  m.column = 0.3f * m.body;
  // Centred on the screen, the card stays inside the safe area with a margin.
  Rect safe = screen.safeArea();
  if (safe.width <= 0 || safe.height <= 0) safe = {0, 0, screenW, screenH};
  const float halfW = std::min(screenW / 2 - safe.x, safe.xMax() - screenW / 2) / scale;
  const float halfH = std::min(screenH / 2 - safe.y, safe.yMax() - screenH / 2) / scale;
  const float margin = 1.5f * m.body;
  m.wideWidth = std::max(2 * (halfW - margin), 8 * m.body);
  m.width = std::max(std::min(18 * m.body, 2 * (halfW - margin)), 8 * m.body);
  m.inner = m.width - 2 * m.pad;
  m.maxHeight = 2 * (halfH - margin);
  return m;
}

float WindowCard::ItemWidth(const Item& item, const Metrics& m) const {
  const Vec2 size = item.size * m.grow;
  if (item.kind == Kind::Button) {
    const float h =
        std::min(std::max(size.y, item.touch ? m.touch : 0), m.inner * item.size.y / item.size.x);
    return item.size.x * h / item.size.y;
  }
  if (item.size.x <= 0) return m.body;
  return item.touch ? std::max(size.x, m.touch) : size.x;
}

bool WindowCard::RowFits(std::size_t first, std::size_t last, const Metrics& m) const {
  float width = 0;
  int columns = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (items_[i].slot == Slot::Over && i > first) continue;
    width += ItemWidth(items_[i], m);
    ++columns;
  }
  return width + m.column * static_cast<float>(std::max(columns - 1, 0)) <= m.inner;
}

float WindowCard::SizeRow(std::size_t first, std::size_t last, const Metrics& m) {
  float fixed = 0;
  int flexible = 0;
  int columns = 0;
  for (std::size_t i = first; i < last; ++i) {
    const Item& item = items_[i];
    Vec2 size = item.size * m.grow;
    if (item.kind == Kind::Button) {
      // Wide buttons keep their shape and grow to a finger's size, never wider than the card.
      const float h =
          std::min(std::max(size.y, item.touch ? m.touch : 0), m.inner * item.size.y / item.size.x);
      size = {item.size.x * h / item.size.y, h};
    } else if (item.touch) {
      size = {std::max(size.x, m.touch), std::max(size.y, m.touch)};
    }
    sizes_[i] = size;
    if (item.slot == Slot::Over) continue;
    ++columns;
    if (item.kind != Kind::Button && item.size.x <= 0) {
      ++flexible;
    } else {
      fixed += size.x;
    }
  }
  const float spare = m.inner - fixed - m.column * static_cast<float>(std::max(columns - 1, 0));
  const float share = flexible > 0 ? std::max(spare, m.body) / static_cast<float>(flexible) : 0;
  float height = 0;
  for (std::size_t i = first; i < last; ++i) {
    const Item& item = items_[i];
    if (item.kind == Kind::Text) {
      const float width = item.slot == Slot::Over && i > first ? sizes_[i - 1].x
                          : item.size.x > 0                    ? sizes_[i].x
                                                               : share;
      auto* label = item.object->GetComponent<TextLabel>();
      float size = item.role == TextRole::Title ? m.title : m.text;
      int lines = 1;
      if (label) {
        size = FittingSize(label->text, size, label->bold, width, m.pixels);
        lines = TextLines(label->text, size, label->bold, width, m.pixels);
        label->fontSize = size;
      }
      sizes_[i] = {width, static_cast<float>(lines) * size * kLineHeight};
    } else if (item.kind == Kind::Fixed && item.size.x <= 0 && item.slot != Slot::Over) {
      sizes_[i].x = share;
    }
    height = std::max(height, sizes_[i].y);
  }
  return height;
}

void WindowCard::PlaceRow(std::size_t first, std::size_t last, float centreY, const Metrics& m) {
  float total = 0;
  int columns = 0;
  for (std::size_t i = first; i < last; ++i) {
    if (items_[i].slot == Slot::Over) continue;
    total += sizes_[i].x;
    ++columns;
  }
  total += m.column * static_cast<float>(std::max(columns - 1, 0));
  float x = -total / 2;
  float previousRight = x;
  for (std::size_t i = first; i < last; ++i) {
    const Item& item = items_[i];
    const Vec2 size = sizes_[i];
    float centreX;
    if (item.slot == Slot::Over) {
      centreX = previousRight - size.x / 2;
    } else {
      if (i > first) x += m.column;
      centreX = x + size.x / 2;
      x += size.x;
      previousRight = x;
    }
    SceneObject& object = *item.object;
    auto* rect = object.GetComponent<RectTransform>();
    if (item.kind == Kind::Button) {
      // Scaled whole, so that its picture and label keep their proportions.
      Put(object, {centreX, centreY}, size.y / item.size.y, true);
      rect->sizeDelta = item.size;
    } else {
      Put(object, {centreX, centreY}, 1, false);
      rect->sizeDelta = size;
    }
  }
}

void WindowCard::Put(SceneObject& piece, Vec2 centre, float scale, bool scaled) {
  if (!holder_) {
    piece.localPosition = {centre.x, centre.y, piece.localPosition.z};
    if (scaled) piece.localScale = {scale, scale, 1};
    return;
  }
  // Beside the card, the piece takes the card's place and shrinking as well.
  const Vec3 at = gameObject().localPosition;
  piece.localPosition = {at.x + fit_ * centre.x, at.y + fit_ * centre.y, piece.localPosition.z};
  piece.localScale = {fit_ * scale, fit_ * scale, 1};
}

float WindowCard::Arrange(const Metrics& m, TitleZone& t) {
  sizes_.resize(items_.size());
  // The title zone: the close button in the corner, the title centred in the width the
  // button leaves on both sides, so that it never runs under it.
  t = {};
  t.close = close_ && close_->activeSelf();
  t.closeSize = std::max(kRoundButton.y * m.grow, m.touch);
  const float inset = 0.5f * m.body;
  const float top = m.pad;
  t.width = m.inner;
  // Centred, the title keeps the button's width free on both sides; a word too long for
  // that takes the whole width left of the button.
  if (title_ && title_->gameObject().activeSelf()) {
    const std::string_view text = title_->text;
    if (t.close) {
      const float beside = inset + t.closeSize + 0.5f * m.gap;
      t.width = std::min(m.inner, m.width - 2 * beside);
      const float longest = LongestWordWidth(text, m.title, true, m.pixels);
      if (longest > t.width) {
        const float left = m.width - m.pad - beside;
        t.shift = (m.pad - beside) / 2;
        t.width = left;
      }
      // Too long for that as well (a long German word), it goes under the button.
      if (longest > t.width && t.width < m.inner) {
        t.shift = 0;
        t.width = m.inner;
        t.below = true;
      }
    }
    title_->fontSize = FittingSize(text, m.title, true, t.width, m.pixels);
    const int lines = TextLines(text, title_->fontSize, true, t.width, m.pixels);
    t.height = static_cast<float>(lines) * title_->fontSize * kLineHeight;
  }
  const bool hasZone = t.height > 0 || t.close;
  const float zone = t.below ? inset + t.closeSize + 0.5f * m.gap + t.height
                             : std::max(top + t.height, t.close ? inset + t.closeSize : 0);
  t.bodyTop = hasZone ? zone + m.gap : top;
  // Rows below the zone.
  rows_.clear();
  float body = 0;
  for (std::size_t first = 0; first < items_.size();) {
    std::size_t last = first + 1;
    while (last < items_.size() && items_[last].slot != Slot::NewRow) {
      if (items_[last].slot == Slot::BesideIfRoom && !RowFits(first, last + 1, m)) break;
      ++last;
    }
    const float h = SizeRow(first, last, m);
    body += (rows_.empty() ? 0 : m.gap) + h;
    rows_.emplace_back(first, h);
    first = last;
  }
  return t.bodyTop + body + m.pad;
}

void WindowCard::Layout() {
  Metrics m = Measure();
  TitleZone t;
  float height = Arrange(m, t);
  // Too tall for a low screen, the card first takes the width the screen offers, so that
  // its texts wrap to fewer lines.
  if (m.maxHeight > 0 && height > m.maxHeight && m.wideWidth > m.width) {
    m.width = m.wideWidth;
    m.inner = m.width - 2 * m.pad;
    height = Arrange(m, t);
  }
  // Still too tall, it shrinks whole; its buttons and texts are set larger beforehand so
  // that they keep a finger's and a readable size after the shrinking.
  const float touch = m.touch;
  for (int pass = 0; pass < 3 && m.maxHeight > 0 && height > m.maxHeight; ++pass) {
    const float shrink = m.maxHeight / height;
    m.touch = std::max(m.touch, touch / shrink);
    m.title = std::max(m.title, m.titleFloor / shrink);
    m.text = std::max(m.text, m.textFloor / shrink);
    height = Arrange(m, t);
  }
  auto* rect = GetComponent<RectTransform>();
  if (rect) rect->sizeDelta = {m.width, height};
  const float fit = m.maxHeight > 0 && height > m.maxHeight ? m.maxHeight / height : 1;
  gameObject().localScale = {fit, fit, 1};
  fit_ = fit;

  const float inset = 0.5f * m.body;
  const float half = height / 2;
  if (t.close) {
    if (auto* closeRect = close_->GetComponent<RectTransform>())
      closeRect->sizeDelta = kRoundButton;
    Put(*close_, {m.width / 2 - inset - t.closeSize / 2, half - inset - t.closeSize / 2},
        t.closeSize / kRoundButton.y, true);
  }
  if (title_ && title_->gameObject().activeSelf()) {
    // A title of one line sits level with the close button; a longer one starts at the top.
    float centre = half - m.pad - t.height / 2;
    if (t.close && t.height < t.closeSize) centre = half - inset - t.closeSize / 2;
    if (t.below) centre = half - inset - t.closeSize - 0.5f * m.gap - t.height / 2;
    SceneObject& object = title_->gameObject();
    Put(object, {t.shift, centre}, 1, false);
    if (auto* titleRect = object.GetComponent<RectTransform>()) {
      titleRect->sizeDelta = {t.width, t.height};
    }
  }
  float y = half - t.bodyTop;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const std::size_t first = rows_[r].first;
    const std::size_t last = r + 1 < rows_.size() ? rows_[r + 1].first : items_.size();
    PlaceRow(first, last, y - rows_[r].second / 2, m);
    y -= rows_[r].second + m.gap;
  }
}

}  // namespace engine
