#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/sdl/asset_files.h"

namespace sdl {

// Sounds and music from audio/<name>.ogg, else audio/<name>.wav, through SDL_mixer. The
// audio device opens on first use; without one the game plays on silent (logged once).
class SoundPlayer {
 public:
  explicit SoundPlayer(AssetFiles& files) : files_(files) {}
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void PlaySound(std::string_view name, float volume);
  // Loops until stopped or another track starts.
  void PlayMusic(std::string_view name);
  void StopMusic();
  // At once, also for the track playing.
  void SetMusicMuted(bool muted);

 private:
  bool Open();
  std::string FileOf(std::string_view name);

  AssetFiles& files_;
  bool triedOpen_ = false;
  bool open_ = false;
  bool musicMuted_ = false;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // null: cannot be played
  Mix_Music* music_ = nullptr;
};

}  // namespace sdl
