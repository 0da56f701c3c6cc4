#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/screen.h"

namespace engine {

class Log;
class PreferenceStore;

// All the engine asks of a backend. Calls come from the frame thread only.
class Platform {
 public:
  virtual ~Platform() = default;

  // Fill in this frame's touches, keys and quit request (the engine has cleared them).
  virtual void PollInput(FrameInput& input) = 0;
  virtual ScreenInfo CurrentScreen() const = 0;
  // The list stays valid until the next frame; draw it, do not keep it.
  virtual void Present(const DrawList& list) = 0;

  virtual void PlaySound(std::string_view name, float volume) = 0;
  virtual void PlayMusic(std::string_view name) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicMuted(bool muted) = 0;

  // Screen::NeverSleep, Screen::SystemSetting or seconds.
  virtual void SetSleepTimeout(int timeout) = 0;
  // In the system browser, never through a shell.
  virtual void OpenURL(std::string_view url) = 0;
  virtual void Quit() = 0;

  // A text field is being typed into (`field` says where it is and what it holds), or, with
  // null, none is any more: the backend starts or stops its text input, and a phone shows or
  // hides its keyboard. Called when any of that changes.
  virtual void SetTextInput(const TextInputFocus* field) = 0;

  // The locale the player's system speaks ("de_DE.UTF-8", "de-AT"); empty when unknown.
  virtual std::string SystemLocale() const { return {}; }

  // Work done off the frame's thread where the platform has a worker for it (the site's
  // "levels" worker): true when the worker took the request's text. Its answer, once there,
  // comes from TakeWork; one starting "failed: " says the worker cannot do the work.
  virtual bool PostWork(std::string_view /*worker*/, int /*id*/, std::string_view /*request*/) {
    return false;
  }
  virtual std::optional<std::string> TakeWork(int /*id*/) { return std::nullopt; }

  // The preference store of this platform; called once per engine, errors go to the log.
  virtual std::unique_ptr<PreferenceStore> OpenPreferences(Log& log) = 0;
};

}  // namespace engine
