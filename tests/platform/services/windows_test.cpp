/*
 * Exercises the feedback window and the rate prompt in a headless engine, with typing queued on
 * the platform and clicks made straight on the buttons. A Step takes in the queued text and brings
 * the window up to date, so the tests step between typing and looking. Parts of a window are found
 * by their scene path, and a part that is not offered is expected to be missing from the scene.
 * Sent messages land in a list in the fixture instead of a backend, which lets the tests check
 * their text and labels.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/file_text.h"
#include "engine/input_field.h"
#include "engine/text_fit.h"
#include "engine/ui.h"
#include "platform/services/embedded_feedback.h"
#include "services_fixture.h"

namespace servicestest {
namespace {

using ::testing::ElementsAre;

// The base class builds the engine before the members here, so the feedback window can take a
// reference to it.
class WindowsTest : public BackendTest {
 protected:
  // The windows show the game's English phrases.
  WindowsTest() {
    const auto phrases = engine::ReadFileText(
        std::filesystem::path(SLIDELAB_TEST_DATA_DIR) / ".." / ".." / "assets" / "text" / "en.json",
        1 << 20);
    // If the phrases are missing, this fails in the constructor, ahead of the label comparisons
    // that depend on the English wording.
    EXPECT_TRUE(phrases && engine_.localization().LoadJson(phrases.text));
  }
  void Click(const char* path) {
    engine::SceneObject* object = engine_.FindByPath(path);
    // A fatal failure leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->Click();
  }
  bool Open(const char* name) { return engine_.FindByPath(name) != nullptr; }
  // A missing label gives a text such as "(no FeedbackWidget/Title)", so a comparison fails with
  // the path in its message instead of crashing on null.
  std::string Label(const char* path) {
    engine::SceneObject* object = engine_.FindByPath(path);
    return object ? object->GetComponent<engine::TextLabel>()->text
                  : "(no " + std::string(path) + ")";
  }
  engine::Rect Box(const char* path) {
    engine::SceneObject* object = engine_.FindByPath(path);
    if (!object) {
      ADD_FAILURE() << "no " << path;
      // The empty rectangle has no width, so Inside refuses it as an inner box as well.
      return {};
    }
    engine::Vec3 c[4];
    object->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their differences give the width and height.
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  // Edges that merely touch do not overlap: for spans 0 to 10 and 10 to 20, the test 10 < 10 is
  // false.
  static bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  static bool Inside(engine::Rect inner, engine::Rect outer) {
    // Half a unit of slack absorbs rounding in the layout, so a piece ending at 100.4 still lies
    // in a card ending at 100.
    constexpr float kSlack = 0.5f;
    return inner.width > 0 && inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
  }

  // Declared before feedback_, whose callback writes to it, so the list is built first and
  // destroyed last.
  std::vector<std::pair<std::string, std::vector<std::string>>> sent_;
  services::EmbeddedFeedback feedback_{
      engine_, [this](const std::string& m, const auto& labels) { sent_.emplace_back(m, labels); }};
};

TEST_F(WindowsTest, SendIsThereOnlyWithAMessageAndSendingThanksThePlayer) {
  feedback_.SetLabels({"android"});
  feedback_.Show();
  feedback_.Show();  // already open
  // The second Show must reuse the open window; a second input field would mean two forms on top
  // of each other.
  EXPECT_EQ(engine_.FindObjectsOfType<engine::InputField>().size(), 1u);
  engine_.Step(1.0f / 60);
  EXPECT_FALSE(Open("FeedbackWidget/BtnSend")) << "nothing typed yet";
  EXPECT_TRUE(Open("FeedbackWidget/SendHint"));
  EXPECT_TRUE(Open("FeedbackWidget/Placeholder"));
  platform_.QueueText("  ");
  engine_.Step(1.0f / 60);
  // The send button looks for something other than blanks, while the placeholder gives way to any
  // typed character.
  EXPECT_FALSE(Open("FeedbackWidget/BtnSend")) << "blanks only";
  EXPECT_FALSE(Open("FeedbackWidget/Placeholder")) << "the blanks show";
  platform_.QueueText("More levels!");
  engine_.Step(1.0f / 60);
  EXPECT_EQ(Label("FeedbackWidget/Message"), "  More levels!|") << "with the caret after it";
  EXPECT_FALSE(Open("FeedbackWidget/SendHint"));
  Click("FeedbackWidget/BtnSend");
  ASSERT_EQ(sent_.size(), 1u);
  // The message goes out as typed, with its leading blanks but without the caret that the label
  // adds.
  EXPECT_EQ(sent_[0].first, "  More levels!");
  EXPECT_THAT(sent_[0].second, ElementsAre("android"));
  EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "feedback sent"));

  // The window thanks the player, then goes.
  EXPECT_EQ(Label("FeedbackWidget/Title"), "Thanks!");
  EXPECT_FALSE(Open("FeedbackWidget/BtnSend"));
  EXPECT_FALSE(Open("FeedbackWidget/Message"));
  // The input field is looked for only after another Step, while the form's paths are already gone
  // right after the click.
  engine_.Step(1.0f / 60);
  EXPECT_TRUE(engine_.FindObjectsOfType<engine::InputField>().empty());
  Click("FeedbackWidget/BtnDone");
  EXPECT_FALSE(Open("FeedbackWidget"));

  feedback_.Show();
  engine_.Step(1.0f / 60);
  EXPECT_EQ(Label("FeedbackWidget/Title"), "Feedback") << "a new message starts with the form";
  Click("FeedbackWidget/BtnClose");
  EXPECT_FALSE(Open("FeedbackWidget"));
  // Closing the form sends nothing, so the count stays at the one message from before.
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(WindowsTest, TheOpenWindowHoldsTheKeyboardAndEnterSendsTheMessage) {
  feedback_.SetLabels({"android"});
  feedback_.Show();
  engine_.Step(1.0f / 60);
  const engine::TextInputFocus* keyboard = platform_.textInput();
  ASSERT_NE(keyboard, nullptr) << "the keyboard comes up with the window";
  EXPECT_GT(keyboard->area.width, 0);
  // Enter arrives as a newline in the queued text.
  platform_.QueueText("\n");
  engine_.Step(1.0f / 60);
  EXPECT_TRUE(Open("FeedbackWidget/MessageBox")) << "Enter with nothing typed sends nothing";
  platform_.QueueText("Hard but fair\n");
  engine_.Step(1.0f / 60);
  ASSERT_EQ(sent_.size(), 1u);
  // The newline triggers the sending and is not part of the message.
  EXPECT_EQ(sent_[0].first, "Hard but fair");
  EXPECT_THAT(sent_[0].second, ElementsAre("android"));
  engine_.Step(1.0f / 60);
  EXPECT_TRUE(Open("FeedbackWidget/BtnDone"));
  EXPECT_EQ(platform_.textInput(), nullptr) << "the keyboard goes with the form";
  Click("FeedbackWidget/BtnClose");
  EXPECT_FALSE(Open("FeedbackWidget"));
}

// Each case opens a new window, so the count must start again from 2000: "abc" leaves 1997, and
// the next case gives 1995, not 1992. The accented letter takes two bytes in UTF-8, which makes
// that word five bytes long. One left needs the singular, and 2005 typed bytes stop at zero
// instead of going negative.
TEST_F(WindowsTest, TheWindowCountsTheCharactersLeft) {
  struct Case {
    std::string typed;
    const char* shown;
  };
  const Case cases[] = {
      {"", "2000 characters left"},
      {"abc", "1997 characters left"},
      {"Tr\u00e8s", "1995 characters left"},  // the limit is in bytes
      {std::string(1999, 'x'), "1 character left"},
      {std::string(2005, 'x'), "0 characters left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    feedback_.Show();
    engine_.Step(1.0f / 60);
    platform_.QueueText(c.typed);
    engine_.Step(1.0f / 60);
    EXPECT_EQ(Label("FeedbackWidget/CharsLeft"), c.shown);
    Click("FeedbackWidget/BtnClose");
    engine_.Step(1.0f / 60);
  }
}

// On every screen shape, a low one too, the window's pieces lie on its card and the card
// on the screen.
TEST_F(WindowsTest, TheWindowsFitTheirCardsAndTheScreen) {
  struct Size {
    int width;
    int height;
  };
  const Size sizes[] = {{390, 844}, {1080, 1920}, {844, 390}, {768, 1024}, {1280, 800}, {320, 568}};
  services::EmbeddedRatePrompt prompt(engine_, "https://store.example/slidelab");
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    // The size is set before the window opens, and the safe area covers the whole screen, so
    // nothing is cut off at the edges.
    platform_.SetScreenSize(size.width, size.height);
    platform_.SetSafeArea({0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
    feedback_.Show();
    platform_.QueueText("Hard but fair");
    engine_.Step(1.0f / 60);
    engine_.Step(1.0f / 60);
    const engine::Rect screen{0, 0, static_cast<float>(size.width),
                              static_cast<float>(size.height)};
    const engine::Rect card = Box("FeedbackWidget/Panel");
    EXPECT_TRUE(Inside(card, screen));
    for (const char* piece :
         {"FeedbackWidget/Title", "FeedbackWidget/BtnClose", "FeedbackWidget/MessageBox",
          "FeedbackWidget/Message", "FeedbackWidget/CharsLeft", "FeedbackWidget/BtnSend"}) {
      EXPECT_TRUE(Inside(Box(piece), card)) << piece;
    }
    EXPECT_FALSE(Overlap(Box("FeedbackWidget/Title"), Box("FeedbackWidget/BtnClose")));
    // Both windows are closed again before the next size, so each one is built anew for its
    // screen.
    Click("FeedbackWidget/BtnClose");

    prompt.RequestReview();
    engine_.Step(1.0f / 60);
    const engine::Rect rateCard = Box("RatePrompt/Panel");
    EXPECT_TRUE(Inside(rateCard, screen));
    for (const char* piece :
         {"RatePrompt/Title", "RatePrompt/Question", "RatePrompt/BtnRate", "RatePrompt/BtnLater"}) {
      EXPECT_TRUE(Inside(Box(piece), rateCard)) << piece;
    }
    Click("RatePrompt/BtnLater");
    engine_.Step(1.0f / 60);
  }
}

// A message at its limit wraps inside its box and shows its end; the box lies between the
// title and the buttons.
TEST_F(WindowsTest, AMessageAtItsLimitStaysInsideItsBox) {
  // The phrase has 39 bytes, so 54 rounds give 2106, already past the limit. With 2000 bytes kept,
  // the text ends 11 bytes into a phrase, at "More levels".
  std::string typed;
  while (typed.size() < 2100) typed += "More levels with WIDE letters, please! ";
  typed += "Thanks_for_a_lovely_game_of_sliding_characters_and_its_monsters";
  feedback_.Show();
  engine_.Step(1.0f / 60);
  platform_.QueueText(typed);
  engine_.Step(1.0f / 60);

  const auto* label =
      engine_.FindByPath("FeedbackWidget/Message")->GetComponent<engine::TextLabel>();
  const std::string& kept = engine_.FindObjectOfType<engine::InputField>()->text;
  EXPECT_EQ(kept, typed.substr(0, services::EmbeddedFeedback::kMaxMessageBytes));
  const engine::Rect message = Box("FeedbackWidget/Message");
  for (const char* other :
       {"FeedbackWidget/Title", "FeedbackWidget/BtnSend", "FeedbackWidget/BtnClose"}) {
    EXPECT_FALSE(Overlap(message, Box(other))) << other;
  }
  // The wrapped label holds its line breaks as newlines, so there is one line more than there are
  // newlines.
  const auto lines = 1 + std::count(label->text.begin(), label->text.end(), '\n');
  EXPECT_GT(lines, 3);
  // The height of the lines is worked out from the font size in use and must fit the label's own
  // box.
  EXPECT_LE(lines * engine::kTextLineHeight * label->fontSize,
            label->GetComponent<engine::RectTransform>()->size().y);
  // Without a newline rfind gives npos, and adding 1 wraps to 0, so the whole text would count as
  // the last line.
  std::string lastLine = label->text.substr(label->text.rfind('\n') + 1);
  ASSERT_TRUE(lastLine.ends_with('|')) << "the caret";
  lastLine.pop_back();
  // With the caret removed, the last line must equal the tail of the kept text, which shows that
  // the start is what gets dropped.
  EXPECT_EQ(kept.substr(kept.size() - lastLine.size()), lastLine) << "the end of the message shows";
}

TEST_F(WindowsTest, TheRatePromptOpensTheStoreAddressOrGoesAway) {
  services::EmbeddedRatePrompt prompt(engine_, "https://store.example/slidelab");
  prompt.RequestReview();
  // The prompt can be clicked without a Step in between, since its objects exist as soon as
  // RequestReview returns.
  Click("RatePrompt/BtnLater");
  EXPECT_FALSE(Open("RatePrompt"));
  EXPECT_TRUE(platform_.openedUrls().empty());
  engine_.Step(1.0f / 60);
  prompt.RequestReview();
  Click("RatePrompt/BtnRate");
  // Exactly one address is expected, so the earlier "later" must not have opened it too.
  EXPECT_THAT(platform_.openedUrls(), ElementsAre("https://store.example/slidelab"));
  EXPECT_FALSE(Open("RatePrompt"));
}

}  // namespace
}  // namespace servicestest
