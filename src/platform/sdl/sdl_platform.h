#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/result.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/draw_list_snapshot.h"
#include "platform/sdl/sound_player.h"
#include "platform/sdl/touch_tracker.h"

namespace sdl {

// Pixels as 8-bit R, G, B, A, top row first.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // (x, y) from the top-left corner; black outside.
  engine::Color At(int x, int y) const;
};

struct WindowOptions {
  // Where sprites/, audio/ and fonts/ are looked up, in order.
  std::vector<std::filesystem::path> resourceRoots;
  // Preferences there; none: the player's data folder (DefaultDataFolder).
  std::optional<std::filesystem::path> dataDir;
  // Window size in screen points; 0 picks a 9:16 portrait window that fits the display.
  int width = 0;
  int height = 0;
  // SDL's offscreen video driver with the software renderer: no display needed.
  bool offscreen = false;
  // The locale the game is told the system speaks; none: the environment's.
  std::optional<std::string> locale;
};

// The desktop backend: one resizable, high-DPI window titled "Slide Lab". The mouse is one
// touch, touch-screen fingers are touches, Escape is the back key, F11 toggles full screen;
// while a text field is typed into, SDL's text input (with an input method's composition
// where the system has one), Backspace and Enter reach it; sizes are in drawable pixels. A frame
// whose draw list is the same as the last one drawn is not drawn again.
class SdlPlatform : public engine::Platform {
 public:
  // An error says why there is no window (no display, no video driver).
  static engine::Result<std::unique_ptr<SdlPlatform>> Create(const WindowOptions& options);
  ~SdlPlatform() override;

  // Where the backend's own warnings (a missing sprite, sound or font) go; without a log,
  // to standard error. OpenPreferences sets the engine's.
  void SetLog(engine::Log* log) { files_.SetLog(log); }
  // The display's refresh rate, 60 when it does not say.
  int refreshRate() const { return refreshRate_; }
  // Whether the last Present drew (and presented) the frame.
  bool drewLastFrame() const { return drewLastFrame_; }
  int framesDrawn() const { return framesDrawn_; }
  bool quitCalled() const { return quit_; }
  bool pointerDown() const { return touches_.anyDown(); }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const char* rendererName() const;
  const SpriteCache& sprites() const { return drawer_->sprites(); }
  // The last drawn frame, top row first.
  engine::Result<Frame> ReadFrame() const;
  // The last drawn frame as a PNG file.
  engine::Status SaveScreenshot(const std::filesystem::path& file) const;

  // engine::Platform
  void PollInput(engine::FrameInput& input) override;
  engine::ScreenInfo CurrentScreen() const override;
  void Present(const engine::DrawList& list) override;
  void PlaySound(std::string_view name, float volume) override { sound_.PlaySound(name, volume); }
  void PlayMusic(std::string_view name) override { sound_.PlayMusic(name); }
  void StopMusic() override { sound_.StopMusic(); }
  void SetMusicMuted(bool muted) override { sound_.SetMusicMuted(muted); }
  void SetSleepTimeout(int timeout) override;
  void OpenURL(std::string_view url) override;
  // The options' locale, else LC_ALL, LC_MESSAGES or LANG.
  std::string SystemLocale() const override;
  void Quit() override { quit_ = true; }
  void SetTextInput(const engine::TextInputFocus* field) override;
  std::unique_ptr<engine::PreferenceStore> OpenPreferences(engine::Log& log) override;

 private:
  SdlPlatform(const WindowOptions& options, SDL_Window* window, SDL_Renderer* renderer);
  // The application icon, sprites/icon-app.svg, when there is one.
  void SetIcon();
  engine::Vec2 FromWindowPoint(float x, float y) const;
  engine::Vec2 FromTouchPoint(float x, float y) const;
  void Handle(const SDL_Event& event, engine::FrameInput& input);
  // Backspace and Enter for a text field; false for any other key.
  bool HandleTextKey(const SDL_KeyboardEvent& key, engine::FrameInput& input) const;

  WindowOptions options_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  AssetFiles files_;
  std::unique_ptr<DrawListRenderer> drawer_;
  DrawListSnapshot drawn_;
  SoundPlayer sound_;
  TouchTracker touches_;
  int refreshRate_ = 60;
  bool drewLastFrame_ = false;
  bool redrawNeeded_ = true;
  int framesDrawn_ = 0;
  bool quit_ = false;
  bool textInputOn_ = false;
  // What the input method is composing, as its last editing event said.
  std::string composition_;
};

}  // namespace sdl
