#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform.h"
#include "engine/sprite.h"

namespace web {

// The browser backend: a full-page canvas drawn with Canvas 2D, touches and the mouse,
// the history's back action as the back key, Web Audio, localStorage and the Screen Wake
// Lock. The page's script (web_runtime.js) does the drawing, sound and page events, and
// web_text_input.js the text box that takes the keyboard while a text field is typed into;
// this class turns them into the engine's frame.
class WebPlatform : public engine::Platform {
 public:
  // Installs the input callbacks on the page's canvas.
  WebPlatform();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  bool quitCalled() const { return quit_; }
  // For the page's tests: the latest sound effects played (at most kSoundsKept, so that a
  // long visit does not grow) and every address opened, in order.
  static constexpr std::size_t kSoundsKept = 1000;
  const std::vector<std::string>& playedSounds() const { return sounds_; }
  const std::vector<std::string>& openedUrls() const { return urls_; }

  // engine::Platform
  void PollInput(engine::FrameInput& input) override;
  engine::ScreenInfo CurrentScreen() const override { return screen_; }
  void Present(const engine::DrawList& list) override;
  void PlaySound(std::string_view name, float volume) override;
  void PlayMusic(std::string_view name) override;
  void StopMusic() override;
  void SetMusicMuted(bool muted) override;
  void SetSleepTimeout(int timeout) override;
  void OpenURL(std::string_view url) override;
  // The browser's navigator.language.
  std::string SystemLocale() const override;
  void Quit() override;
  void SetTextInput(const engine::TextInputFocus* field) override;
  std::unique_ptr<engine::PreferenceStore> OpenPreferences(engine::Log& log) override;
  bool PostWork(std::string_view worker, int id, std::string_view request) override;
  std::optional<std::string> TakeWork(int id) override;

  // Has the page fetch the sprite's picture now, before a frame draws it.
  void Preload(const engine::Sprite& sprite) { SpriteId(sprite); }

  // From the page's event callbacks: positions in canvas pixels, origin top-left.
  void OnFingerDown(long id, float x, float y);
  void OnFingerMove(long id, float x, float y);
  void OnFingerUp(long id, float x, float y, bool cancelled);

 private:
  struct Finger {
    int fingerId = 0;
    engine::Vec2 position;  // canvas pixels, origin top-left
    engine::Vec2 reported;  // where the last frame saw it
    bool beganReported = false;
    bool up = false;
    bool cancelled = false;
  };
  // Canvas pixels to the engine's (origin bottom-left) on the screen of this frame.
  engine::Vec2 ToEngine(engine::Vec2 canvas) const;
  int FreeFingerId() const;
  engine::ScreenInfo ReadScreen();
  int SpriteId(const engine::Sprite& sprite);

  // By the browser's touch identifier (-1: the mouse), in order of arrival.
  std::map<long, Finger> fingers_;
  std::vector<long> fingerOrder_;
  // At most this many frames of a new screen size are held back for a finger on the old.
  static constexpr int kScreenHeldFrames = 8;
  engine::ScreenInfo screen_;
  int heldFrames_ = 0;
  bool quit_ = false;
  bool textInputOn_ = false;

  std::vector<std::string> sounds_;
  std::vector<std::string> urls_;

  std::unordered_map<const engine::Sprite*, int> spriteIds_;
  std::vector<std::uint32_t> packed_;
};

}  // namespace web
