/*
 * Runs the engine's platform interface without a window or sound. Input is queued into a script
 * with one entry per coming frame, and each PollInput consumes one entry and adds the state of
 * fingers still held down. Output calls only record what was asked for, for the caller to inspect
 * later. Preferences live either in memory, shared by every handle opened, or in a file, depending
 * on the constructor used.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "engine/guarded_preferences.h"

namespace headless {

using engine::TouchPhase;
using engine::Vec2;

namespace {

// Forwards to a store the platform keeps, so the engine's handle can come and go.
class SharedStore : public engine::PreferenceStore {
 public:
  explicit SharedStore(engine::PreferenceStore& target) : target_(target) {
    values_ = target_.Entries();
  }

 protected:
  // Rewrites the target completely, so that keys removed from this handle's copy disappear there
  // too. The copy dates from construction, so of two open handles the last to change wins.
  void Changed() override {
    target_.DeleteAll();
    for (const auto& [key, value] : values_.items()) Write(key, value);
  }

 private:
  void Write(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) {
      target_.SetString(key, value.get<std::string>());
    } else if (value.is_number_integer()) {
      target_.SetInt(key, value.get<int>());
    } else if (value.is_number()) {
      target_.SetFloat(key, value.get<float>());
    }
  }

  engine::PreferenceStore& target_;
};

engine::ScreenInfo DefaultScreen() {
  engine::ScreenInfo s;
  s.width = 1080;
  s.height = 1920;
  s.safeArea = {0, 0, 1080, 1920};
  s.orientation = engine::ScreenOrientation::Portrait;
  return s;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform()
    : screen_(DefaultScreen()), memoryPrefs_(std::make_unique<engine::MemoryPreferenceStore>()) {}

HeadlessPlatform::HeadlessPlatform(std::filesystem::path preferencesFile)
    : screen_(DefaultScreen()), preferencesFile_(std::move(preferencesFile)) {}

std::unique_ptr<engine::PreferenceStore> HeadlessPlatform::OpenPreferences(engine::Log& log) {
  // Set only by the constructor without a file. The platform owns this store, so values outlast
  // the returned handle, which must not outlive the platform.
  if (memoryPrefs_) return std::make_unique<SharedStore>(*memoryPrefs_);
  auto opened = engine::OpenGuardedPreferences(preferencesFile_, log);
  preferencesDeclined_ = std::move(opened.declined);
  // A member of a local object is not moved implicitly on return, and a unique_ptr cannot be
  // copied.
  return std::move(opened.store);
}

HeadlessPlatform::FrameScript& HeadlessPlatform::Frame(int framesAhead) {
  // Index 0 is the next PollInput, and negative values count as 0. Asking for 2 on an empty script
  // creates three entries, the first two blank.
  const size_t index = static_cast<size_t>(std::max(0, framesAhead));
  if (script_.size() <= index) script_.resize(index + 1);
  return script_[index];
}

void HeadlessPlatform::QueueTouch(TouchPhase phase, Vec2 pixels, int fingerId, int framesAhead) {
  Frame(framesAhead).touches.push_back({fingerId, phase, pixels, {}});
}

void HeadlessPlatform::QueueBackKey(int framesAhead) {
  Frame(framesAhead).back = true;
}

void HeadlessPlatform::QueueKey(engine::KeyPress key, int framesAhead) {
  Frame(framesAhead).keys.push_back(key);
}

void HeadlessPlatform::QueueText(std::string text, int framesAhead) {
  Frame(framesAhead).text += text;
}

void HeadlessPlatform::QueueQuitRequest(int framesAhead) {
  Frame(framesAhead).quit = true;
}

// Press and release fall in consecutive frames, so the finger is seen down before it lifts.
void HeadlessPlatform::QueueTap(Vec2 pixels, int fingerId) {
  QueueTouch(TouchPhase::Began, pixels, fingerId, 0);
  QueueTouch(TouchPhase::Ended, pixels, fingerId, 1);
}

void HeadlessPlatform::QueueSwipe(Vec2 from, Vec2 to, int frames, int fingerId) {
  // At least one frame must separate press and release. A swipe from x 0 to 100 over 4 frames
  // begins at 0, moves to 25, 50 and 75, and ends at 100 in the fifth poll.
  frames = std::max(1, frames);
  QueueTouch(TouchPhase::Began, from, fingerId, 0);
  for (int i = 1; i < frames; ++i) {
    QueueTouch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames), fingerId,
               i);
  }
  QueueTouch(TouchPhase::Ended, to, fingerId, frames);
}

void HeadlessPlatform::SetScreenSize(int width, int height) {
  screen_.width = width;
  screen_.height = height;
  // An area given through SetSafeArea survives later size changes.
  if (!safeAreaSet_) {
    screen_.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  // Replaces an orientation set earlier, so SetOrientation has to come after this call. A square
  // screen counts as portrait.
  screen_.orientation = width > height ? engine::ScreenOrientation::LandscapeLeft
                                       : engine::ScreenOrientation::Portrait;
}

void HeadlessPlatform::SetSafeArea(engine::Rect area) {
  screen_.safeArea = area;
  safeAreaSet_ = true;
}

void HeadlessPlatform::SetOrientation(engine::ScreenOrientation orientation) {
  screen_.orientation = orientation;
}

void HeadlessPlatform::PollInput(engine::FrameInput& input) {
  FrameScript frame;
  // With the script used up the blank frame still goes through the steps below, so held fingers
  // keep being reported.
  if (!script_.empty()) {
    frame = std::move(script_.front());
    script_.pop_front();
  }
  for (engine::Touch touch : frame.touches) {
    const auto down = fingersDown_.find(touch.fingerId);
    // Measured from the finger's last known position, which is updated after each event, so
    // several events in one frame chain correctly. A finger not yet down keeps the delta it was
    // queued with.
    if (down != fingersDown_.end()) touch.deltaPosition = touch.position - down->second;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
      if (down != fingersDown_.end()) fingersDown_.erase(down);
    } else {
      fingersDown_[touch.fingerId] = touch.position;
    }
    input.touches.push_back(touch);
  }
  for (const auto& down : fingersDown_) {
    const int finger = down.first;
    // A held finger without an event this frame is reported as stationary at its last position.
    // Lifted ones were erased above and are not repeated.
    const bool reported = std::any_of(input.touches.begin(), input.touches.end(),
                                      [&](const engine::Touch& t) { return t.fingerId == finger; });
    if (!reported) input.touches.push_back({finger, TouchPhase::Stationary, down.second, {}});
  }
  input.backKeyDown = frame.back;
  input.keys = std::move(frame.keys);
  input.quitRequested = frame.quit;
  input.text = std::move(frame.text);
  // Only while a field takes text, as an input method composes only then.
  if (textInputOn_) input.composition = composition_;
}

void HeadlessPlatform::SetTextInput(const engine::TextInputFocus* field) {
  textInputOn_ = field != nullptr;
  // On null the previous field's details are kept and only the flag changes.
  if (field) textInput_ = *field;
}

void HeadlessPlatform::Present(const engine::DrawList& list) {
  ++framesPresented_;
  lastDrawList_ = list;  // reuses its buffer once it is large enough
}

// The second argument is ignored; only the name is recorded.
void HeadlessPlatform::PlaySound(std::string_view name, float) {
  sounds_.emplace_back(name);
}

void HeadlessPlatform::PlayMusic(std::string_view name) {
  music_ = name;
  musicHistory_.emplace_back(name);
}

void HeadlessPlatform::StopMusic() {
  // Clears the current track but leaves the history of requests.
  music_.clear();
}

// The current music, the frame count, the last draw list and any input still queued are left
// alone.
void HeadlessPlatform::ClearRecords() {
  sounds_.clear();
  musicHistory_.clear();
  urls_.clear();
  quit_ = false;
}

}  // namespace headless
