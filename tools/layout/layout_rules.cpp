/*
 * Turns a survey into the list of faults of one window. CheckLayout passes over what is hidden,
 * off the screen or in another window, and hands the rest to CheckText and CheckButton, which
 * append to one shared list. One item can add several faults, since a broken rule does not stop
 * the ones after it. The order follows the survey, texts before buttons.
 */
#include "layout_rules.h"

#include <cstdio>

namespace layout {
namespace {

// The format must take two floating-point numbers, so a detail with four of them joins two calls.
std::string Figures(const char* format, double a, double b) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

// A label lies on its own button, so finding the button's id in the text's lineage exempts that
// pair from the overlap rule.
bool Belongs(const SurveyText& text, const SurveyButton& button) {
  for (std::uint64_t id : text.lineage) {
    if (id == button.objectId) return true;
  }
  return false;
}

// Slack 0 counts even a sliver inside the screen as shown, so an item half scrolled out is still
// checked.
bool Shown(const Box& box, const Box& screen) {
  return Overlaps(box, screen, 0);
}

// A window's dimmed backdrop takes a press anywhere; it is no button to aim at, nor one
// that texts should keep clear of.
bool IsBackdrop(const SurveyButton& button, const Box& screen) {
  return Contains(button.touch, screen, 0);
}

void CheckText(const Survey& survey, const SurveyText& text, std::size_t index,
               std::vector<Fault>& faults) {
  auto fault = [&](std::string kind, std::string detail) {
    faults.push_back({text.window, text.path, std::move(kind), std::move(detail)});
  };
  // Without a measured extent only the fit rule is skipped; the others still run.
  if (text.extent) {
    if (auto why = TextFitFault(text.box, *text.extent)) {
      fault(*why, Figures("text %.0f x %.0f", text.extent->width, text.extent->height) +
                      Figures(" in a box of %.0f x %.0f", text.box.width(), text.box.height()));
    }
  }
  if (!Contains(survey.screen, text.drawn)) fault("off-screen", "");
  // A window with no card entry skips this rule.
  if (auto card = survey.cards.find(text.window);
      card != survey.cards.end() && !Contains(card->second, text.drawn)) {
    fault("outside-card", "");
  }
  const float needed = MinimumPixelSize(text.role, survey.screen.height(), survey.pixelsPerPoint);
  // Half a pixel of tolerance absorbs rounding: with 16.4 needed, 16 passes and 15 fails.
  if (text.pixelSize + 0.5f < needed) {
    fault("small-text", std::string(RoleName(text.role)) +
                            Figures(" at %.0f px, needs %.1f", text.pixelSize, needed));
  }
  const bool large = IsLargeText(text.pixelSize, text.bold, survey.pixelsPerPoint);
  const float least = large ? kMinContrastLarge : kMinContrast;
  if (text.contrast < least) {
    fault("low-contrast", Figures("%.2f:1, needs %.1f:1", text.contrast, least));
  }
  if (!text.coveredBy.empty()) fault("covered-by " + text.coveredBy, "");
  // Each pair once, at the later of the two.
  for (std::size_t j = 0; j < index; ++j) {
    const SurveyText& other = survey.texts[j];
    // The index counts the whole survey, so earlier texts that CheckLayout skipped come up here
    // too and need the same filter.
    if (other.window != text.window || other.hidden || !Shown(other.drawn, survey.screen)) continue;
    if (Overlaps(text.drawn, other.drawn)) fault("overlaps-text " + other.path, "");
  }
  for (const SurveyButton& button : survey.buttons) {
    if (button.window != text.window || button.hidden || Belongs(text, button) ||
        !Shown(button.touch, survey.screen) || IsBackdrop(button, survey.screen)) {
      continue;
    }
    if (Overlaps(text.drawn, button.touch)) fault("overlaps-button " + button.path, "");
  }
}

void CheckButton(const Survey& survey, const SurveyButton& button, std::vector<Fault>& faults) {
  const float least = kMinTouchPoints * survey.pixelsPerPoint;
  // Either side alone can fail: with 88 needed, 120 x 87 is too small, while a side of 87.5 passes
  // within the half-pixel tolerance.
  if (button.touch.width() + 0.5f < least || button.touch.height() + 0.5f < least) {
    faults.push_back({button.window, button.path, "small-touch-area",
                      Figures("%.0f x %.0f px", button.touch.width(), button.touch.height()) +
                          Figures(", needs %.0f x %.0f", least, least)});
  }
  // The default slack lets a touch area stick out by up to one pixel.
  if (!Contains(survey.safeArea, button.touch)) {
    faults.push_back({button.window, button.path, "outside-safe-area", ""});
  }
  if (auto card = survey.cards.find(button.window);
      card != survey.cards.end() && !Contains(card->second, button.touch)) {
    faults.push_back({button.window, button.path, "outside-card", ""});
  }
}

}  // namespace

std::vector<Fault> CheckLayout(const Survey& survey, const std::string& window) {
  std::vector<Fault> faults;
  for (std::size_t i = 0; i < survey.texts.size(); ++i) {
    const SurveyText& text = survey.texts[i];
    // Scrolled out of sight, or under another card.
    if (text.window != window || text.hidden || !Shown(text.drawn, survey.screen)) continue;
    CheckText(survey, text, i, faults);
  }
  for (const SurveyButton& button : survey.buttons) {
    if (button.window != window || button.hidden || !Shown(button.touch, survey.screen) ||
        IsBackdrop(button, survey.screen)) {
      continue;
    }
    CheckButton(survey, button, faults);
  }
  return faults;
}

}  // namespace layout
