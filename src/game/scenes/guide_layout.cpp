#include "game/scenes/guide_layout.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/ui.h"
#include "game/board/game_ui_view.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/text_view_score_step.h"
#include "game/board/views/screen_size_change_view.h"
#include "game/config/scriptable_game_config.h"
#include "game/scenes/scene_pieces.h"

namespace slidelab::scenes {
namespace {

// The font's glyphs are about 0.55 of its size wide on average; a little more keeps the
// estimate on the safe side, so that a text never outgrows its box.
constexpr float kAdvance = 0.6f;
constexpr float kLineHeight = 1.2f;
// Lines of fewer characters read badly; longer ones are hard to follow on a wide screen.
constexpr float kMinLineChars = 10;
constexpr float kMaxLineChars = 42;
constexpr float kSmallestFont = 8;
constexpr int kGridColumns = 9;
constexpr int kGridRows = 16;

struct Box {
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box ScreenBox(const engine::RectTransform& rect) {
  engine::Vec3 c[4];
  rect.GetWorldCorners(c);
  return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
          std::max(c[0].y, c[2].y)};
}

// A box of grid cells on the screen, from the board object that holds the pieces.
std::optional<Box> CellsOnScreen(engine::Engine& engine, float x0, float y0, float x1, float y1) {
  auto* views = engine.FindObjectOfType<ScreenSizeChangeView>();
  engine::SceneObject* board = views ? views->gameObject().FindChild("Board") : nullptr;
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (!board || !camera) return std::nullopt;
  constexpr float w = ScriptableGameConfig::kTileWidth;
  const engine::Vec3 a = camera->WorldToScreenPoint(board->TransformPoint({x0 * w, y0 * w, 0}));
  const engine::Vec3 b = camera->WorldToScreenPoint(board->TransformPoint({x1 * w, y1 * w, 0}));
  return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::optional<Box> Grid(engine::Engine& engine) {
  return CellsOnScreen(engine, -0.5f, -0.5f, kGridColumns - 0.5f, kGridRows - 0.5f);
}

// The parts of the box outside the keep-out: above, below, left and right of it.
void Split(const Box& box, const Box& keepOut, std::vector<Box>& out) {
  if (!box.Overlaps(keepOut)) {
    out.push_back(box);
    return;
  }
  const Box parts[] = {{box.x0, keepOut.y1, box.x1, box.y1},
                       {box.x0, box.y0, box.x1, keepOut.y0},
                       {box.x0, box.y0, keepOut.x0, box.y1},
                       {keepOut.x1, box.y0, box.x1, box.y1}};
  for (const Box& p : parts) {
    if (p.width() > 0 && p.height() > 0) out.push_back(p);
  }
}

float Padding(float font) {
  return font * 0.5f;
}

float TextHeight(std::string_view text, float font, float boxWidth) {
  const int lines = WrappedLineCount(text, font, boxWidth - 2 * Padding(font), kAdvance);
  return lines == 0 ? -1 : static_cast<float>(lines) * kLineHeight * font + 2 * Padding(font);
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
    if (areaWidth - 2 * pad < kMinLineChars * kAdvance * font) continue;
    const float width = std::min(areaWidth, kMaxLineChars * kAdvance * font + 2 * pad);
    const bool fits = std::all_of(texts.begin(), texts.end(), [&](std::string_view text) {
      const float height = TextHeight(text, font, width);
      return height > 0 && height <= areaHeight;
    });
    if (fits) return TextFit{font, width};
  }
  return std::nullopt;
}

int WrappedLineCount(std::string_view text, float fontSize, float width, float advance) {
  const float glyph = fontSize * advance;
  if (glyph <= 0 || width < glyph) return 0;
  const auto perLine = static_cast<std::size_t>(width / glyph);
  int lines = 0;
  std::size_t used = 0;  // characters on the current line
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::size_t word = end - i;
    if (word > perLine) return 0;
    if (lines == 0 || used + 1 + word > perLine) {
      ++lines;
      used = word;
    } else {
      used += 1 + word;
    }
    i = end;
  }
  return std::max(lines, 1);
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
  if (auto grid = Grid(e)) {
    key.gridMin = {grid->x0, grid->y0, 0};
    key.gridMax = {grid->x1, grid->y1, 0};
  }
  return key;
}

void GuideLayout::Update() {
  if (!(CurrentKey() == key_)) Refresh();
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
  // Body text of the interface at the reference screen, scaled as its canvases are.
  const float largest = kBodySize * std::min(key_.width / 1080.0f, key_.height / 1920.0f);
  const float margin = 0.012f * std::min(key_.width, key_.height);

  std::vector<Box> areas;
  if (auto grid = Grid(e)) {
    areas.push_back({safe.x0, grid->y1, safe.x1, safe.y1});
    areas.push_back({safe.x0, safe.y0, safe.x1, grid->y0});
    // Beside the board, level with it.
    areas.push_back({safe.x0, grid->y0, grid->x0, grid->y1});
    areas.push_back({grid->x1, grid->y0, safe.x1, grid->y1});
    for (const CellBlock& b : emptyCells) {
      if (auto cells =
              CellsOnScreen(e, static_cast<float>(b.x0) - 0.5f, static_cast<float>(b.y0) - 0.5f,
                            static_cast<float>(b.x1) + 0.5f, static_cast<float>(b.y1) + 0.5f)) {
        areas.push_back(*cells);
      }
    }
  } else {
    areas.push_back(safe);
  }
  // The move count and the board's buttons stay in sight.
  std::vector<Box> keepOut;
  if (auto* score = e.FindObjectOfType<TextViewScoreStep>()) {
    if (auto* rect = score->GetComponent<engine::RectTransform>())
      keepOut.push_back(ScreenBox(*rect));
  }
  if (auto* ui = e.FindObjectOfType<GameUiView>()) {
    for (engine::Button* button : {ui->btnMenu, ui->btnReset, ui->btnNext}) {
      auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
      if (rect) keepOut.push_back(ScreenBox(*rect));
    }
  }
  for (const Box& k : keepOut) {
    std::vector<Box> split;
    for (const Box& a : areas)
      Split(a, {k.x0 - margin, k.y0 - margin, k.x1 + margin, k.y1 + margin}, split);
    areas.swap(split);
  }

  std::vector<std::string_view> texts;
  std::vector<engine::TextLabel*> labels;
  for (engine::SceneObject* step : guide->steps) {
    auto* label = step ? step->GetComponentInChildren<engine::TextLabel>(true) : nullptr;
    labels.push_back(label);
    if (label) texts.emplace_back(label->text);
  }

  // The area that takes the largest text; of equals, the roomiest.
  std::optional<Box> best;
  TextFit bestFit;
  for (const Box& raw : areas) {
    const Box area{raw.x0 + margin, raw.y0 + margin, raw.x1 - margin, raw.y1 - margin};
    if (area.width() <= 0 || area.height() <= 0) continue;
    const auto fit = FitTexts(texts, area.width(), area.height(), largest);
    if (!fit) continue;
    const bool better = !best || fit->font > bestFit.font + 0.01f ||
                        (fit->font > bestFit.font - 0.01f &&
                         area.width() * area.height() > best->width() * best->height());
    if (better) {
      best = area;
      bestFit = *fit;
    }
  }
  if (!best) {
    // Nowhere free: a strip along the top, as small as it may be and still be read.
    best = Box{safe.x0 + margin, safe.y1 - safe.height() / 4, safe.x1 - margin, safe.y1 - margin};
    bestFit = {kSmallestFont, best->width()};
  }

  const float font = bestFit.font;
  const float pad = Padding(font);
  for (std::size_t i = 0; i < guide->steps.size(); ++i) {
    engine::SceneObject* step = guide->steps[i];
    engine::TextLabel* label = labels[i];
    auto* rect = step ? step->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !label) continue;
    const float needed = TextHeight(label->text, font, bestFit.width);
    const float height = needed > 0 ? std::min(needed, best->height()) : best->height();
    const float cx = (best->x0 + best->x1) / 2;
    const float cy = best->y1 - height / 2;
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {bestFit.width / f, height / f};
    step->localPosition = {(cx - key_.width / 2) / f, (cy - key_.height / 2) / f, 0};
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
