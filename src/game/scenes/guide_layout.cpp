#include "game/scenes/guide_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/text_width.h"
#include "engine/ui.h"
#include "engine/window_kit.h"
#include "game/board/game_ui_view.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/text_view_score_step.h"
#include "game/board/views/add_view_system.h"
#include "game/board/views/board_screen_alignment_system.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/config/scriptable_game_config.h"
#include "game/scenes/rounded_card.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab::scenes {
namespace {

constexpr float kLineHeight = 1.2f;
// In font sizes: lines narrower (about ten characters) read badly; wider ones (about forty)
// are hard to follow on a wide screen.
constexpr float kMinLineWidth = 6;
constexpr float kMaxLineWidth = 25.2f;
constexpr float kSmallestFont = 8;
constexpr float kReadableFont = 12;
constexpr int kGridColumns = 9;
constexpr int kGridRows = 16;

struct Box {
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};

Box ScreenBox(const engine::RectTransform& rect) {
  engine::Vec3 c[4];
  rect.GetWorldCorners(c);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

engine::SceneObject* ViewsObject(engine::Engine& engine) {
  auto* views = engine.FindObjectOfType<ScreenSizeChangeView>();
  return views ? &views->gameObject() : nullptr;
}

// The board's whole grid on the screen, with "Board" where the board puts it.
std::optional<Box> DefaultGrid(engine::Engine& engine) {
  engine::SceneObject* views = ViewsObject(engine);
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (!views || !camera) return std::nullopt;
  constexpr float w = ScriptableGameConfig::kTileWidth;
  const engine::Vec3 at = AddViewSystem::kBoardPosition;
  const engine::Vec3 a =
      camera->WorldToScreenPoint(views->TransformPoint({at.x - w / 2, at.y - w / 2, 0}));
  const engine::Vec3 b = camera->WorldToScreenPoint(
      views->TransformPoint({at.x + (kGridColumns - 0.5f) * w, at.y + (kGridRows - 0.5f) * w, 0}));
  return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Puts "Board" at the scale and place given under "Views"; the pieces' world positions,
// which touches are matched against, follow.
void PlaceBoard(engine::Engine& engine, float scale, engine::Vec3 at) {
  engine::SceneObject* views = ViewsObject(engine);
  engine::SceneObject* board = views ? views->FindChild("Board") : nullptr;
  if (!board) return;
  const engine::Vec3 size{scale, scale, 1};
  if (board->localScale == size && board->localPosition == at) return;
  board->localScale = size;
  board->localPosition = at;
  BoardScreenAlignmentSystem::RefreshPiecePositions(Contexts::sharedInstance().game);
}

void PlaceBoardAtHome(engine::Engine& engine) {
  PlaceBoard(engine, 1, AddViewSystem::kBoardPosition);
}

float Padding(float font) {
  return font * 0.5f;
}

// The guides' texts are regular, their font in screen pixels; -1 when a word is wider than
// the line.
float TextHeight(std::string_view text, float font, float boxWidth) {
  const float drawn = engine::DrawnFontSize(font);
  const float width = boxWidth - 2 * Padding(font);
  const engine::TextWrap wrap = engine::WrapDrawnText(text, font, false, width);
  if (wrap.widestWord > width) return -1;
  return static_cast<float>(wrap.lines) * kLineHeight * drawn + 2 * Padding(font);
}

// Half a point apart up to sizes no real screen asks for; beyond them a fixed fraction of the
// size, since a half would no longer change so large a float and the loop would never end.
float NextSmallerFont(float font) {
  constexpr float kHalfSteps = 1024;
  return font - std::max(0.5f, font * (0.5f / kHalfSteps));
}

}  // namespace

std::optional<TextFit> FitTexts(const std::vector<std::string_view>& texts, float areaWidth,
                                float areaHeight, float largest) {
  for (float font = largest; font >= kSmallestFont; font = NextSmallerFont(font)) {
    const float pad = Padding(font);
    if (areaWidth - 2 * pad < kMinLineWidth * font) continue;
    const float width = std::min(areaWidth, kMaxLineWidth * font + 2 * pad);
    const bool fits = std::all_of(texts.begin(), texts.end(), [&](std::string_view text) {
      const float height = TextHeight(text, font, width);
      return height > 0 && height <= areaHeight;
    });
    if (fits) return TextFit{font, width};
  }
  return std::nullopt;
}

GuideLayout::Key GuideLayout::CurrentKey() const {
  engine::Engine& e = engine();
  Key key;
  key.width = static_cast<float>(e.screen().width());
  key.height = static_cast<float>(e.screen().height());
  if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
    key.scale = scaler->ScaleFactorFor(e.screen().width(), e.screen().height());
  }
  key.safeArea = e.screen().safeArea();
  if (engine::SceneObject* views = ViewsObject(e)) {
    key.viewsOrigin = views->TransformPoint({0, 0, 0});
    key.viewsUnit = views->TransformPoint({1, 1, 0});
  }
  return key;
}

void GuideLayout::Update() {
  // The key covers neither the texts, emptyCells nor the places of the score and buttons; a change
  // to those alone needs a call to Refresh.
  if (!(CurrentKey() == key_)) Refresh();
}

void GuideLayout::OnDestroy() {
  for (GuideLayout* other : engine().FindObjectsOfType<GuideLayout>()) {
    if (other != this) return;
  }
  PlaceBoardAtHome(engine());
}

void GuideLayout::Refresh() {
  key_ = CurrentKey();
  auto* guide = GetComponent<TipsGuideStepView>();
  const float f = key_.scale > 0 ? key_.scale : 1;
  if (!guide || key_.width <= 0 || key_.height <= 0) return;
  engine::Engine& e = engine();

  Box safe{0, 0, key_.width, key_.height};
  if (key_.safeArea.width > 0 && key_.safeArea.height > 0) {
    safe = {key_.safeArea.x, key_.safeArea.y, key_.safeArea.xMax(), key_.safeArea.yMax()};
  }
  // Body text of the interface, scaled as its canvases are, and never too small to read;
  // on a phone taller than 16:9 the canvases follow the width, so the text keeps the
  // windows' share of the screen's height.
  const float font =
      std::max({kReadableFont, kBodySize * std::min(key_.width / 1080.0f, key_.height / 1920.0f),
                engine::window_look::kBodyShare * key_.height});
  const float margin = std::max(font * 0.6f, 0.012f * std::min(key_.width, key_.height));

  std::vector<std::string_view> texts;
  std::vector<engine::TextLabel*> labels;
  for (engine::SceneObject* step : guide->steps) {
    auto* label = step ? step->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
    labels.push_back(label);
    if (label) texts.emplace_back(label->text);
  }
  auto cardHeight = [&](float width) {
    float height = 0;
    for (std::string_view text : texts) height = std::max(height, TextHeight(text, font, width));
    return height;
  };

  std::optional<Box> counter;
  if (auto* score = e.FindObjectOfType<TextViewScoreStep>()) {
    if (auto* rect = score->GetComponent<engine::RectTransform>()) counter = ScreenBox(*rect);
  }
  float buttonsTop = safe.y0;
  if (auto* ui = e.FindObjectOfType<GameUiView>()) {
    for (engine::Button* button : {ui->btnMenu, ui->btnReset, ui->btnNext}) {
      auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
      if (rect) buttonsTop = std::max(buttonsTop, ScreenBox(*rect).y1);
    }
  }
  const std::optional<Box> grid = DefaultGrid(e);
  const float huge = 4 * key_.height;

  Box card{};
  bool moveBoard = false;
  // Beside the board, level with its top row, when the side leaves room for lines of a
  // fair length.
  const auto side =
      grid ? FitTexts(texts, grid->x0 - margin - (safe.x0 + margin), huge, font) : std::nullopt;
  if (side && side->font >= font - 0.01f && cardHeight(side->width) <= grid->height()) {
    const float x1 = grid->x0 - margin;
    card = {x1 - side->width, grid->y1 - cardHeight(side->width), x1, grid->y1};
  } else {
    // Across the top: above the move count on a phone tall enough to leave room there, else
    // under it, and the board makes room below.
    const auto across = FitTexts(texts, safe.width() - 2 * margin, huge, font);
    const float width = across ? across->width : safe.width() - 2 * margin;
    const float height = cardHeight(width);
    const float cx = (safe.x0 + safe.x1) / 2;
    if (counter && counter->y1 + height + 2 * margin <= safe.y1) {
      const float top = safe.y1 - margin;
      card = {cx - width / 2, top - height, cx + width / 2, top};
    } else {
      const float top = (counter ? counter->y0 : safe.y1) - margin;
      card = {cx - width / 2, top - height, cx + width / 2, top};
      moveBoard = grid.has_value();
    }
  }

  if (moveBoard) {
    const float roomTop = card.y0 - margin;
    const float roomBottom = buttonsTop + margin;
    if (grid->y1 <= roomTop && grid->y0 >= roomBottom) {
      PlaceBoardAtHome(e);
    } else {
      const float scale = std::clamp((roomTop - roomBottom) / grid->height(), 0.1f, 1.0f);
      const float centre = scale < 1 ? (roomTop + roomBottom) / 2 : roomTop - grid->height() / 2;
      engine::SceneObject* views = ViewsObject(e);
      const engine::Camera* camera = engine::Camera::Main(e);
      if (views && camera) {
        const float cx = (grid->x0 + grid->x1) / 2;
        const engine::Vec3 local =
            views->InverseTransformPoint(camera->ScreenToWorldPoint({cx, centre, 0}));
        constexpr float w = ScriptableGameConfig::kTileWidth;
        const engine::Vec3 home = AddViewSystem::kBoardPosition;
        // The grid's middle, from the board's origin.
        const float mx = (kGridColumns - 1) * w / 2, my = (kGridRows - 1) * w / 2;
        PlaceBoard(e, scale, {home.x + mx - scale * mx, local.y - scale * my, home.z});
      }
    }
  } else {
    PlaceBoardAtHome(e);
  }

  const float pad = Padding(font);
  for (std::size_t i = 0; i < guide->steps.size(); ++i) {
    engine::SceneObject* step = guide->steps[i];
    engine::TextLabel* label = labels[i];
    auto* rect = step ? step->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !label) continue;
    const float cx = (card.x0 + card.x1) / 2;
    const float cy = (card.y0 + card.y1) / 2;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {card.width() / f, card.height() / f};
    step->localPosition = {(cx - key_.width / 2) / f, (cy - key_.height / 2) / f, 0};
    if (engine::SceneObject* panel = step->FindChild("Card")) {
      FitRoundedCard(*panel, {card.width() / f, card.height() / f}, font * 0.9f / f,
                     font * 0.15f / f);
    }
    if (auto* textRect = label->GetComponent<engine::RectTransform>()) {
      textRect->anchorMin = {0, 0};
      textRect->anchorMax = {1, 1};
      textRect->sizeDelta = {-2 * pad / f, -2 * pad / f};
      label->gameObject().localPosition = {};
    }
    label->fontSize = font / f;
  }
}

}  // namespace slidelab::scenes
