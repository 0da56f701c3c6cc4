/*
 * Plays a table of game states on each screen in each language and gathers their layout faults.
 * RunSweep sets up the font measure once, an off-screen renderer per screen and language, and a
 * headless game per state; it runs the state's script, draws the resulting list twice, surveys it
 * and passes the survey to CheckLayout. What fails on the way becomes an error line, and the sweep
 * goes on unless the font library is missing. The first language has to be finished before the
 * next, as its faults filter the later ones.
 */
#include "sweep.h"

#include <memory>
#include <set>

#include "font_measure.h"
#include "layout_rules.h"
#include "platform/sdl/sdl_platform.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "survey.h"

namespace layout {
namespace {

// Long enough for windows to slide in and scenes to settle.
constexpr const char* kSettle = "frames 40\n";
// These script pieces are joined by Script() as they stand, so each ends in a newline; without it
// the next command would run on in the same line.
constexpr const char* kOpenPause = "frames 2\nclick Canvas/SafeArea/GameUiView/BtnPause\n";
constexpr const char* kOpenBookSettings =
    "frames 2\nclick Canvas/SafeArea/GameLevelUiView/BtnSetting\nframes 40\n";
constexpr const char* kOpenFeedback =
    "frames 40\nclick PopupCanvas/PopupMain/PopupPause/Panel/BtnFeedback\nwait 1\n";
constexpr const char* kTypeFeedback = "type More levels with monsters, please!\n";
// Level 1-1 solved in its two moves, and in three.
constexpr const char* kSolve101 = "frames 2\nswipe 5 6 left\nswipe 3 11 down\n";
constexpr const char* kSolve101Over = "frames 2\nswipe 5 6 left\nswipe 3 11 up\nswipe 3 15 down\n";

// The frame drawn by the window's renderer, with or without its texts.
std::optional<sdl::Frame> Draw(sdl::SdlPlatform& drawer, const engine::DrawList& list,
                               engine::Log& log, bool texts) {
  // A copy in the same order with the same camera and size, so the two frames differ only where
  // texts were drawn.
  engine::DrawList drawn;
  drawn.camera = list.camera;
  drawn.screenWidth = list.screenWidth;
  drawn.screenHeight = list.screenHeight;
  for (const engine::DrawItem& item : list.items) {
    if (texts || item.kind != engine::DrawKind::Text) drawn.items.push_back(item);
  }
  drawer.SetLog(&log);
  drawer.Present(drawn);
  // The log belongs to the game of one state while the renderer serves all states of a screen, so
  // the pointer is taken back before that game is gone.
  drawer.SetLog(nullptr);
  auto frame = drawer.ReadFrame();
  if (!frame) return std::nullopt;
  return std::move(*frame);
}

std::string Script(std::initializer_list<const char*> parts) {
  std::string script;
  for (const char* part : parts) script += part;
  return script + kSettle;
}

}  // namespace

std::string ScreenShape::Name() const {
  return std::to_string(width) + "x" + std::to_string(height);
}

// Insets are in points and are scaled up: 1170x2532 at 3 pixels a point with insets of 47 and 34
// gives y 102 and height 2532 - 243 = 2289.
engine::Rect ScreenShape::SafeArea() const {
  const float p = pixelsPerPoint;
  return {insetLeft * p, insetBottom * p, width - (insetLeft + insetRight) * p,
          height - (insetTop + insetBottom) * p};
}

// After the size and the scale come the insets top, bottom, left and right; the phone turned has
// 0, 21, 47 and 47, which leaves 750 by 369 of its 844 by 390.
const std::vector<ScreenShape>& SweepScreens() {
  static const std::vector<ScreenShape> screens = {
      {390, 844, 1, 47, 34}, {1170, 2532, 3, 47, 34}, {1080, 1920, 3}, {844, 390, 1, 0, 21, 47, 47},
      {768, 1024, 1},        {1280, 800, 1},          {320, 568, 1},
  };
  return screens;
}

// Name and window together must be unique, since Line() tells states apart by them alone: the
// three feedback states share a window and so need three names. Script pieces depend on their
// order, as typing needs the feedback window that the pause window's button opens.
const std::vector<SweepState>& SweepStates() {
  static const std::vector<SweepState> states = {
      {"consent", "PopupEuropeConsent", 0, {}, Script({})},
      {"splash", "-", 5, {}, "frames 20\n"},
      {"menu", "-", 1, {}, Script({"frames 50\n"})},
      {"lab", "-", 2, {}, Script({"frames 50\n"})},
      {"book", "-", 3, {}, Script({"frames 50\n"})},
      {"board-1-1", "-", 4, 101, Script({"frames 50\n"})},
      {"board-2-1", "-", 4, 201, Script({"frames 50\n"})},
      {"board-7-3", "-", 4, 703, Script({"frames 50\n"})},
      {"board-8-5", "-", 4, 805, Script({"frames 50\n"})},
      {"board", "PopupPause", 4, 301, Script({kOpenPause})},
      {"book", "PopupSetting", 3, {}, Script({kOpenBookSettings})},
      {"menu", "PopupAlertAppQuit", 1, {}, Script({"frames 2\nback\n"})},
      {"board-1-1", "PopupResult", 4, 101, Script({kSolve101})},
      {"board-1-1", "PopupBestMove", 4, 101, Script({kSolve101Over})},
      {"board", "PopupTipsBuy", 4, 301,
       Script({"frames 2\nclick Canvas/SafeArea/GameUiView/BtnTips\n"})},
      {"lab",
       "PopupTipsBuy",
       2,
       {},
       Script({"frames 2\nclick Canvas/SafeArea/GoLabUiView/BtnSetting\n"})},
      {"board", "FeedbackWidget", 4, 301, Script({kOpenPause, kOpenFeedback})},
      {"board-typed", "FeedbackWidget", 4, 301, Script({kOpenPause, kOpenFeedback, kTypeFeedback})},
      {"board-sent", "FeedbackWidget", 4, 301,
       Script({kOpenPause, kOpenFeedback, kTypeFeedback, "click FeedbackWidget/BtnSend\n"})},
      {"book",
       "RatePrompt",
       3,
       {},
       Script({kOpenBookSettings, "click PopupCanvas/PopupMain/PopupSetting/Panel/BtnRateGame\n"})},
      // The first ad loads a second after the start; the reset button then shows it.
      {"board", "HouseAd", 4, 301,
       Script({"frames 2\nwait 1.5\nclick Canvas/SafeArea/GameUiView/BtnReset\n"})},
  };
  return states;
}

// RunSweep takes the front entry as English, whose faults the later languages are compared with,
// so a new language has to go behind it.
const std::vector<std::string>& SweepLanguages() {
  static const std::vector<std::string> languages = {"en", "de"};
  return languages;
}

// The figures in `detail` stay out, so a fault whose measurements shift a little keeps its line
// and is still known.
std::string SweepFault::Line() const {
  const std::string scene = language.empty() ? state : state + " (" + language + ")";
  return scene + " | " + window + " | " + screen + " | " + path + " | " + kind;
}

SweepReport RunSweep(const std::optional<std::filesystem::path>& assetsDir) {
  SweepReport report;
  std::vector<std::filesystem::path> roots;
  if (assetsDir) roots.push_back(*assetsDir);
  roots.emplace_back(SLIDELAB_ASSETS_DIR);
  roots.emplace_back(SLIDELAB_BUILD_ASSETS_DIR);
  FontMeasure measure(roots);
  if (!measure.ready()) {
    report.errors.push_back("the font library did not start");
    return report;
  }
  const TextMeasure measureText = [&measure](std::string_view text, int size, bool bold, int wrap) {
    return measure(text, size, bold, wrap);
  };
  // English's faults, to tell another language's own from those it shares.
  std::set<std::string> english;
  for (const std::string& language : SweepLanguages()) {
    const bool isEnglish = language == SweepLanguages().front();
    for (const ScreenShape& shape : SweepScreens()) {
      sdl::WindowOptions window;
      window.offscreen = true;
      window.width = shape.width;
      window.height = shape.height;
      window.resourceRoots = roots;
      auto drawer = sdl::SdlPlatform::Create(window);
      if (!drawer) {
        report.errors.push_back(shape.Name() + ": cannot draw off screen: " + drawer.error());
        continue;
      }
      for (const SweepState& state : SweepStates()) {
        const std::string where = state.name + (isEnglish ? "" : " (" + language + ")") + " | " +
                                  state.window + " | " + shape.Name();
        replay::ReplayOptions options;
        options.assetsDir = assetsDir;
        options.scene = state.scene;
        options.level = state.level;
        options.screenWidth = shape.width;
        options.screenHeight = shape.height;
        options.locale = language;
        // A new game for each state, so no script starts from what an earlier one left on screen.
        replay::Replay game(options);
        if (!game.startError().empty()) {
          report.errors.push_back(where + ": " + game.startError());
          continue;
        }
        // A table that could not be read would leave the sweep looking at English again.
        if (game.engine().localization().language() != language) {
          report.errors.push_back(where + ": the game did not start in " + language);
          continue;
        }
        // Set before the script, so that its frames are laid out inside the insets.
        game.platform().SetSafeArea(shape.SafeArea());
        auto lines = replay::ParseScript(state.script);
        if (!lines) {
          report.errors.push_back(where + ": " + lines.error());
          continue;
        }
        if (auto run = game.Run(*lines); !run) {
          report.errors.push_back(where + ": " + run.error());
          continue;
        }
        const engine::DrawList& list = game.platform().lastDrawList();
        std::optional<FramePair> frames;
        auto withTexts = Draw(**drawer, list, game.engine().log(), true);
        auto withoutTexts = Draw(**drawer, list, game.engine().log(), false);
        // The survey's boxes are in the shape's pixels; a frame of another size would have its
        // contrast read at the wrong places.
        if (withTexts && withoutTexts && withTexts->width == shape.width &&
            withTexts->height == shape.height) {
          frames =
              FramePair{{withTexts->width, withTexts->height, withTexts->rgba.data()},
                        {withoutTexts->width, withoutTexts->height, withoutTexts->rgba.data()}};
        } else {
          // The state is still surveyed: without frames every contrast stays at 21 and the other
          // rules apply as usual.
          report.errors.push_back(where + ": the frame could not be drawn off screen");
        }
        const Survey survey =
            TakeSurvey(game.engine(), list, shape.pixelsPerPoint, measureText, frames);
        if (state.window != "-" && !survey.cards.contains(state.window)) {
          bool open = false;
          // A window may have no card, as a full-screen ad has none, so a text of its own also
          // proves it open.
          for (const auto& text : survey.texts) open = open || text.window == state.window;
          if (!open) {
            report.errors.push_back(where + ": the window did not open");
            continue;
          }
        }
        for (Fault& fault : CheckLayout(survey, state.window)) {
          // The language is left empty at first, so Line() reads like the English one: a German
          // fault whose line is in `english` is dropped, and only one of its own gets " (de)".
          SweepFault found{state.name,
                           "",
                           fault.window,
                           shape.Name(),
                           std::move(fault.path),
                           std::move(fault.kind),
                           std::move(fault.detail)};
          if (isEnglish) {
            english.insert(found.Line());
          } else if (english.contains(found.Line())) {
            continue;
          } else {
            found.language = language;
          }
          report.faults.push_back(std::move(found));
        }
      }
    }
  }
  return report;
}

}  // namespace layout
