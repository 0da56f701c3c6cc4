// Object templates of the onboarding guides: a canvas over the board whose steps are shown
// one at a time, each finished by a slide that ends on a cell of the level's optimal
// solution, each on a card in a band of its own beside or above the board.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/board/onboarding/onboarding_system.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/board/views/board_screen_alignment_system.h"
#include "game/scenes/guide_layout.h"
#include "game/scenes/rounded_card.h"
#include "game/scenes/scene_pieces.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

struct GuideStep {
  const char* textKey;
  // The cell a slide must end on to finish the step; none for the closing step.
  std::optional<CellPair> finishedAt;
};

// Above the board's canvas, below the pop-up windows.
constexpr int kGuideSortingOrder = 5;
// The card's lip, the tile shade of the game's windows.
constexpr engine::Color kCardShade = engine::Color::FromRGBA8(0xC9, 0xD4, 0xE0);

// A step: the game's white card with the step's text on it; GuideLayout places and sizes it.
engine::SceneObject& MakeStep(engine::SceneObject& root, int index, const std::string& text) {
  auto& engine = root.engine();
  auto* step = engine.CreateObject("Step" + std::to_string(index), &root);
  step->AddComponent<engine::RectTransform>();
  MakeRoundedCard(*step, "Card", palette::kCard, kCardShade);
  auto* label = engine.CreateObject("Text", step);
  auto* labelRect = label->AddComponent<engine::RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  auto* textLabel = label->AddComponent<engine::TextLabel>();
  textLabel->text = text;
  textLabel->fontSize = kBodySize;
  textLabel->color = palette::kTextOnLight;
  textLabel->alignment = engine::TextAlignment::MiddleCenter;
  return *step;
}

void BuildGuide(engine::SceneObject& root, const std::vector<GuideStep>& steps) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  root.AddComponent<engine::Canvas>()->sortingOrder = kGuideSortingOrder;
  // The reference resolution follows the screen's shape; the board's fitting sets it on
  // every screen change. The guide starts with the screen's own, so that its first frame,
  // laid out before the fitting runs in that frame, is laid out as the fitting leaves it.
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  const engine::Screen& screen = root.engine().screen();
  scaler->referenceResolution =
      BoardScreenAlignmentSystem::TipsGuideReferenceResolution({screen.width(), screen.height()});
  auto* view = root.AddComponent<TipsGuideStepView>();
  for (const GuideStep& s : steps) {
    const int index = static_cast<int>(view->steps.size());
    engine::SceneObject& step = MakeStep(root, index, Phrase(root.engine(), s.textKey));
    // The first step shows until a slide moves the guide on.
    step.SetActive(index == 0);
    view->steps.push_back(&step);
    if (s.finishedAt) view->matchesInTile.push_back(*s.finishedAt);
  }
  // Added last: it lays out the steps made above.
  root.AddComponent<GuideLayout>();
}

}  // namespace

void RegisterGuideTemplates(engine::Engine& engine) {
  auto& resources = engine.resources();
  // Level 1-1: O (5,6) left -> (3,6), then O (3,11) down -> (3,7).
  resources.RegisterTemplate(OnBoardingSystem::GUIDE_LEVEL_1, [](engine::SceneObject& root) {
    BuildGuide(root, {{"guide/1-1/1", CellPair{3, 6}},
                      {"guide/1-1/2", CellPair{3, 7}},
                      {"guide/1-1/3", std::nullopt}});
  });
  // Level 2-1: H (8,3) up -> (8,14) into the corner, H (7,12) right -> (8,12), then
  // H (8,12) up -> (8,13).
  resources.RegisterTemplate(OnBoardingSystem::GUIDE_LEVEL_2, [](engine::SceneObject& root) {
    BuildGuide(root, {{"guide/1-2/1", CellPair{8, 14}},
                      {"guide/1-2/2", CellPair{8, 12}},
                      {"guide/1-2/3", CellPair{8, 13}},
                      {"guide/1-2/4", std::nullopt}});
  });
  // A made level: one card, shown the first time only.
  resources.RegisterTemplate(OnBoardingSystem::GUIDE_MADE_LEVEL, [](engine::SceneObject& root) {
    BuildGuide(root, {{"guide/proven_optimal", std::nullopt}});
  });
}

}  // namespace slidelab::scenes
