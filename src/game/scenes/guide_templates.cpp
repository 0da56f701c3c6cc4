// Object templates of the onboarding guides: a canvas over the board whose steps are shown
// one at a time, each finished by a slide that ends on a cell of the level's optimal
// solution.

#include <optional>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/board/onboarding/onboarding_system.h"
#include "game/board/onboarding/tips_guide_step_view.h"
#include "game/scenes/scenes.h"

namespace slidelab::scenes {
namespace {

struct GuideStep {
  const char* text;
  // The cell a slide must end on to finish the step; none for the closing step.
  std::optional<CellPair> finishedAt;
};

// Above the board's canvas, below the pop-up windows.
constexpr int kGuideSortingOrder = 5;

// A step: a tinted banner across the top of the screen with the step's text on it.
engine::SceneObject& MakeStep(engine::SceneObject& root, int index, const std::string& text) {
  auto& engine = root.engine();
  auto* step = engine.CreateObject("Step" + std::to_string(index), &root);
  auto* rect = step->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 1};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 1};
  rect->sizeDelta = {-40, 150};
  step->localPosition = {0, -40, 0};
  step->AddComponent<engine::Image>()->color = engine::Color::FromRGBA8(20, 40, 70, 200);
  auto* label = engine.CreateObject("Text", step);
  auto* labelRect = label->AddComponent<engine::RectTransform>();
  labelRect->anchorMin = {0, 0};
  labelRect->anchorMax = {1, 1};
  labelRect->sizeDelta = {-40, -20};
  auto* textLabel = label->AddComponent<engine::TextLabel>();
  textLabel->text = text;
  textLabel->fontSize = 30;
  textLabel->color = engine::Color::White();
  textLabel->alignment = engine::TextAlignment::MiddleCenter;
  return *step;
}

void BuildGuide(engine::SceneObject& root, const std::vector<GuideStep>& steps) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  root.AddComponent<engine::Canvas>()->sortingOrder = kGuideSortingOrder;
  // The reference resolution follows the screen's shape; the board's fitting sets it.
  auto* scaler = root.AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {800, 600};
  auto* view = root.AddComponent<TipsGuideStepView>();
  for (const GuideStep& s : steps) {
    const int index = static_cast<int>(view->steps.size());
    engine::SceneObject& step = MakeStep(root, index, s.text);
    // The first step shows until a slide moves the guide on.
    step.SetActive(index == 0);
    view->steps.push_back(&step);
    if (s.finishedAt) view->matchesInTile.push_back(*s.finishedAt);
  }
}

}  // namespace

void RegisterGuideTemplates(engine::Engine& engine) {
  auto& resources = engine.resources();
  // Level 1-1: O (5,6) left -> (3,6), then O (3,11) down -> (3,7).
  resources.RegisterTemplate(OnBoardingSystem::GUIDE_LEVEL_1, [](engine::SceneObject& root) {
    BuildGuide(
        root,
        {{"Swipe the O on the right to the left. It slides until the block stops it, "
          "right on a goal.",
          CellPair{3, 6}},
         {"Now swipe the upper O down. The other O stops it on the last goal.", CellPair{3, 7}},
         {"Well done! Both O atoms are in place: together they make O2.", std::nullopt}});
  });
  // Level 2-1: H (8,3) up -> (8,14) into the corner, H (7,12) right -> (8,12), then
  // H (8,12) up -> (8,13).
  resources.RegisterTemplate(OnBoardingSystem::GUIDE_LEVEL_2, [](engine::SceneObject& root) {
    BuildGuide(root,
               {{"Swipe the H at the bottom right up. A corner piece catches a character that "
                 "slides in through its open side.",
                 CellPair{8, 14}},
                {"Swipe the other H to the right, to the edge of the board.", CellPair{8, 12}},
                {"Now swipe it up. The first H stops it on the last goal.", CellPair{8, 13}},
                {"Well done! Two H atoms make H2.", std::nullopt}});
  });
}

}  // namespace slidelab::scenes
