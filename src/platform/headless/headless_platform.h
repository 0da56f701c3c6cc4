#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/preferences.h"

namespace headless {

// A backend without a window: input comes from a script queued frame by frame, and what
// the game asks of the platform is recorded for tests.
//
// A finger that is down and has nothing scripted for a frame is reported as Stationary at
// its last position, as a touch screen does. The screen starts as a 1080 x 1920 portrait
// phone with no cut-outs.
class HeadlessPlatform : public engine::Platform {
 public:
  // In-memory preferences, kept by the platform so that they outlive an engine (a test can
  // seed them first, or restart the game on them).
  HeadlessPlatform();
  // Preferences in this JSON file instead, written only while no other game holds it
  // (OpenGuardedPreferences).
  explicit HeadlessPlatform(std::filesystem::path preferencesFile);

  // Input for the frame `framesAhead` frames after the next one (0: the next frame).
  void QueueTouch(engine::TouchPhase phase, engine::Vec2 pixels, int fingerId = 0,
                  int framesAhead = 0);
  void QueueBackKey(int framesAhead = 0);
  // A key of a desktop keyboard going down.
  void QueueKey(engine::KeyPress key, int framesAhead = 0);
  void QueueQuitRequest(int framesAhead = 0);
  // Typed text for that frame.
  void QueueText(std::string text, int framesAhead = 0);
  // What an input method composes, reported from the next frame on until changed.
  void SetComposition(std::string text) { composition_ = std::move(text); }
  // Began now, Ended in the following frame, at the same place.
  void QueueTap(engine::Vec2 pixels, int fingerId = 0);
  // Began at `from`, Moved in a straight line over the frames between, Ended at `to` in
  // the frame `frames` after the first (frames >= 1).
  void QueueSwipe(engine::Vec2 from, engine::Vec2 to, int frames, int fingerId = 0);
  // Frames of scripted input not yet delivered.
  int pendingFrames() const { return static_cast<int>(script_.size()); }

  // Reported from the next frame on. The safe area follows the size unless set after it;
  // the orientation follows the shape.
  void SetScreenSize(int width, int height);
  void SetSafeArea(engine::Rect area);
  void SetOrientation(engine::ScreenOrientation orientation);

  // The memory store (null when a file is used).
  engine::MemoryPreferenceStore* memoryPreferences() { return memoryPrefs_.get(); }
  // Why the preferences file is read but not written (another game holds it); empty when
  // it is written, or when there is none.
  const std::string& preferencesDeclined() const { return preferencesDeclined_; }

  // Records.
  const std::vector<std::string>& playedSounds() const { return sounds_; }
  // Every PlayMusic call in order.
  const std::vector<std::string>& musicHistory() const { return musicHistory_; }
  // Empty when stopped.
  const std::string& music() const { return music_; }
  bool musicMuted() const { return musicMuted_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }
  void SetSystemLocale(std::string locale) { systemLocale_ = std::move(locale); }
  bool quitCalled() const { return quit_; }
  // The text field the game last said is typed into; null when none is.
  const engine::TextInputFocus* textInput() const { return textInputOn_ ? &textInput_ : nullptr; }
  int sleepTimeout() const { return sleepTimeout_; }
  int framesPresented() const { return framesPresented_; }
  // A copy of the last list presented; its texts point into the scene and are valid until
  // the next frame.
  const engine::DrawList& lastDrawList() const { return lastDrawList_; }
  void ClearRecords();

  // engine::Platform
  void PollInput(engine::FrameInput& input) override;
  engine::ScreenInfo CurrentScreen() const override { return screen_; }
  void Present(const engine::DrawList& list) override;
  void PlaySound(std::string_view name, float volume) override;
  void PlayMusic(std::string_view name) override;
  void StopMusic() override;
  void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
  void SetSleepTimeout(int timeout) override { sleepTimeout_ = timeout; }
  void OpenURL(std::string_view url) override { urls_.emplace_back(url); }
  // Empty (so English) unless set, whatever the machine's own locale.
  std::string SystemLocale() const override { return systemLocale_; }
  void Quit() override { quit_ = true; }
  void SetTextInput(const engine::TextInputFocus* field) override;
  std::unique_ptr<engine::PreferenceStore> OpenPreferences(engine::Log& log) override;

 private:
  struct FrameScript {
    std::vector<engine::Touch> touches;
    bool back = false;
    std::vector<engine::KeyPress> keys;
    bool quit = false;
    std::string text;
  };
  FrameScript& Frame(int framesAhead);

  std::deque<FrameScript> script_;
  std::map<int, engine::Vec2> fingersDown_;
  std::string composition_;
  engine::TextInputFocus textInput_;
  bool textInputOn_ = false;
  engine::ScreenInfo screen_;
  bool safeAreaSet_ = false;

  std::filesystem::path preferencesFile_;
  std::string preferencesDeclined_;
  std::unique_ptr<engine::MemoryPreferenceStore> memoryPrefs_;

  std::vector<std::string> sounds_;
  std::vector<std::string> musicHistory_;
  std::string music_;
  bool musicMuted_ = false;
  std::vector<std::string> urls_;
  std::string systemLocale_;
  bool quit_ = false;
  int sleepTimeout_ = engine::Screen::SystemSetting;
  int framesPresented_ = 0;
  engine::DrawList lastDrawList_;
};

}  // namespace headless
