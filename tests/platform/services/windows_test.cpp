/*
 * Drives the feedback window and the rate prompt as a player would: it finds their buttons by
 * scene path, clicks them, queues typed text and steps the engine. Results are read from what the
 * feedback callback recorded, from the addresses the platform was asked to open and from whether
 * the window's object can still be found.
 */
#include <gmock/gmock.h>

#include "engine/input_field.h"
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
    // A fatal failure returns from Click only, so the calling test carries on; the check still
    // keeps the next line from using a null object.
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<engine::Button>()->Click();
  }
  bool Open(const char* name) { return engine_.FindByPath(name) != nullptr; }

  std::vector<std::pair<std::string, std::vector<std::string>>> sent_;
  // Declared after sent_, which its callback fills, so the list is built first and destroyed last.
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
  // The blanks queued earlier are still in the field, so the new text lands after them and nothing
  // is trimmed.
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

TEST_F(WindowsTest, TheRatePromptOpensTheStoreAddressOrGoesAway) {
  services::EmbeddedRatePrompt prompt(engine_, "https://store.example/slidelab");
  prompt.RequestReview();
  Click("RatePrompt/BtnLater");
  EXPECT_FALSE(Open("RatePrompt"));
  EXPECT_TRUE(platform_.openedUrls().empty());
  engine_.Step(1.0f / 60);
  prompt.RequestReview();
  Click("RatePrompt/BtnRate");
  // Exactly one address: Later opened none and Rate opened it once.
  EXPECT_THAT(platform_.openedUrls(), ElementsAre("https://store.example/slidelab"));
  EXPECT_FALSE(Open("RatePrompt"));
}

}  // namespace
}  // namespace servicestest
