#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/services.h"

namespace services {

// The feedback widget as a window of our own ("FeedbackWidget"): the player types a
// message into its field ("FeedbackWidget/Message"), "FeedbackWidget/BtnSend" (there once
// something is typed) hands it with the labels to `send` and the window thanks the player
// ("FeedbackWidget/BtnDone" closes it); "FeedbackWidget/BtnClose" closes without sending.
class EmbeddedFeedback final : public engine::FeedbackWidget {
 public:
  using Send =
      std::function<void(const std::string& message, const std::vector<std::string>& labels)>;
  static constexpr std::size_t kMaxMessageBytes = 2000;

  EmbeddedFeedback(engine::Engine& engine, Send send) : engine_(engine), send_(std::move(send)) {}

  void SetLabels(std::vector<std::string> labels) override { labels_ = std::move(labels); }
  // One window at a time: showing it again while it is open does nothing.
  void Show() override;
  const std::vector<std::string>& labels() const { return labels_; }

 private:
  void BuildForm(engine::SceneObject& root);
  void ShowThanks(engine::SceneObject& root);

  engine::Engine& engine_;
  Send send_;
  std::vector<std::string> labels_;
};

// The rate prompt: a small window ("RatePrompt") whose "RatePrompt/BtnRate" opens the store
// address and whose "RatePrompt/BtnLater" closes it.
class EmbeddedRatePrompt final : public engine::RatePrompt {
 public:
  EmbeddedRatePrompt(engine::Engine& engine, std::string storeUrl)
      : engine_(engine), storeUrl_(std::move(storeUrl)) {}

  void RequestReview() override;
  const std::string& storeUrl() const { return storeUrl_; }

 private:
  engine::Engine& engine_;
  std::string storeUrl_;
};

}  // namespace services
