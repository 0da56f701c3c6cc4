/*
 * Plays sound effects and one music track through SDL_mixer. PlaySound and PlayMusic first go
 * through Open, which tries the device once and remembers the outcome. Effects stay loaded by name
 * until destruction, while music is loaded at each start and freed at each stop.
 */
#include "platform/sdl/sound_player.h"

#include <algorithm>
#include <cmath>

namespace sdl {

SoundPlayer::~SoundPlayer() {
  if (!open_) return;
  // Playback stops before the chunks and music it reads from are freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Open() {
  if (triedOpen_) return open_;
  triedOpen_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    files_.ReportOnce(
        "audio", std::string("no audio device (") + SDL_GetError() + "); playing without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

std::string SoundPlayer::FileOf(std::string_view name) {
  const std::string base = "audio/" + std::string(name);
  if (auto file = files_.Find({base + ".ogg", base + ".wav"})) return file->string();
  files_.ReportOnce(base, "sound not found (.ogg or .wav); not played");
  return {};
}

void SoundPlayer::PlaySound(std::string_view name, float volume) {
  if (!Open()) return;
  auto it = chunks_.find(name);
  if (it == chunks_.end()) {
    // A null chunk is stored on failure too, so a missing sound is looked for once.
    Mix_Chunk* chunk = nullptr;
    if (const std::string file = FileOf(name); !file.empty()) {
      chunk = Mix_LoadWAV(file.c_str());
      if (!chunk) files_.ReportOnce(file, std::string("cannot be read: ") + Mix_GetError());
    }
    it = chunks_.emplace(std::string(name), chunk).first;
  }
  if (!it->second) return;
  // SDL picks a free channel of the 16; when none is free it returns -1 and the sound is dropped.
  const int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel >= 0) {
    // A channel keeps its last volume, so it is set for each sound: 0.5 gives 64 of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
}

void SoundPlayer::PlayMusic(std::string_view name) {
  if (!Open()) return;
  // The old track ends even if the new one cannot be loaded.
  StopMusic();
  const std::string file = FileOf(name);
  if (file.empty()) return;
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    files_.ReportOnce(file, std::string("cannot be read: ") + Mix_GetError());
    return;
  }
  // Muted music still runs at volume 0, so unmuting continues mid-track.
  Mix_VolumeMusic(musicMuted_ ? 0 : MIX_MAX_VOLUME);
  Mix_PlayMusic(music_, -1);
}

void SoundPlayer::StopMusic() {
  if (!open_ || !music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void SoundPlayer::SetMusicMuted(bool muted) {
  musicMuted_ = muted;
  if (open_) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace sdl
