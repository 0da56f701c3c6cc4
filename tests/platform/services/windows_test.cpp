#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/input_field.h"
#include "engine/text_fit.h"
#include "engine/ui.h"
#include "platform/services/embedded_feedback.h"
#include "services_fixture.h"

namespace servicestest {
namespace {

using ::testing::ElementsAre;

class WindowsTest : public BackendTest {
 protected:
  void Click(const char* path) {
    engine::SceneObject* object = engine_.FindByPath(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->Click();
  }
  bool Open(const char* name) { return engine_.FindByPath(name) != nullptr; }

  std::vector<std::pair<std::string, std::vector<std::string>>> sent_;
  services::EmbeddedFeedback feedback_{
      engine_, [this](const std::string& m, const auto& labels) { sent_.emplace_back(m, labels); }};
};

TEST_F(WindowsTest, FeedbackIsSentWithItsLabelsOnlyWhenThereIsAMessage) {
  feedback_.SetLabels({"android"});
  feedback_.Show();
  feedback_.Show();  // already open
  EXPECT_EQ(engine_.FindObjectsOfType<engine::InputField>().size(), 1u);
  Click("FeedbackWidget/BtnSend");
  EXPECT_TRUE(sent_.empty()) << "nothing typed yet";
  platform_.QueueText("  ");
  engine_.Step(1.0f / 60);
  Click("FeedbackWidget/BtnSend");
  EXPECT_TRUE(sent_.empty()) << "blanks only";
  platform_.QueueText("More levels!");
  engine_.Step(1.0f / 60);
  EXPECT_EQ(engine_.FindByPath("FeedbackWidget/Message")->GetComponent<engine::TextLabel>()->text,
            "  More levels!");
  Click("FeedbackWidget/BtnSend");
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].first, "  More levels!");
  EXPECT_THAT(sent_[0].second, ElementsAre("android"));
  EXPECT_FALSE(Open("FeedbackWidget"));
  EXPECT_TRUE(log_->Contains(engine::LogLevel::Info, "feedback sent"));

  feedback_.Show();
  Click("FeedbackWidget/BtnClose");
  EXPECT_FALSE(Open("FeedbackWidget"));
  EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(WindowsTest, TheOpenWindowHoldsTheKeyboardAndEnterSendsTheMessage) {
  feedback_.SetLabels({"android"});
  feedback_.Show();
  engine_.Step(1.0f / 60);
  const engine::TextInputFocus* keyboard = platform_.textInput();
  ASSERT_NE(keyboard, nullptr) << "the keyboard comes up with the window";
  EXPECT_GT(keyboard->area.width, 0);
  platform_.QueueText("\n");
  engine_.Step(1.0f / 60);
  EXPECT_TRUE(Open("FeedbackWidget")) << "Enter with nothing typed sends nothing";
  platform_.QueueText("Hard but fair\n");
  engine_.Step(1.0f / 60);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].first, "Hard but fair");
  EXPECT_THAT(sent_[0].second, ElementsAre("android"));
  engine_.Step(1.0f / 60);
  EXPECT_FALSE(Open("FeedbackWidget"));
  EXPECT_EQ(platform_.textInput(), nullptr) << "the keyboard goes with the window";
}

// A message at its limit wraps inside its box and shows its end; the box lies between the
// title and the buttons.
TEST_F(WindowsTest, AMessageAtItsLimitStaysInsideItsBox) {
  auto box = [this](const char* path) {
    engine::Vec3 c[4];
    engine_.FindByPath(path)->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return engine::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  };
  auto overlap = [](engine::Rect a, engine::Rect b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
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
  const engine::Rect message = box("FeedbackWidget/Message");
  for (const char* other :
       {"FeedbackWidget/Title", "FeedbackWidget/BtnSend", "FeedbackWidget/BtnClose"}) {
    EXPECT_FALSE(overlap(message, box(other))) << other;
  }
  const auto lines = 1 + std::count(label->text.begin(), label->text.end(), '\n');
  EXPECT_GT(lines, 3);
  EXPECT_LE(lines * engine::kTextLineHeight * label->fontSize,
            label->GetComponent<engine::RectTransform>()->size().y);
  const std::string lastLine = label->text.substr(label->text.rfind('\n') + 1);
  EXPECT_EQ(kept.substr(kept.size() - lastLine.size()), lastLine) << "the end of the message shows";
}

TEST_F(WindowsTest, TheRatePromptOpensTheStoreAddressOrGoesAway) {
  services::EmbeddedRatePrompt prompt(engine_, "https://store.example/slidelab");
  prompt.RequestReview();
  Click("RatePrompt/BtnLater");
  EXPECT_FALSE(Open("RatePrompt"));
  EXPECT_TRUE(platform_.openedUrls().empty());
  engine_.Step(1.0f / 60);
  prompt.RequestReview();
  Click("RatePrompt/BtnRate");
  EXPECT_THAT(platform_.openedUrls(), ElementsAre("https://store.example/slidelab"));
  EXPECT_FALSE(Open("RatePrompt"));
}

}  // namespace
}  // namespace servicestest
