/*
 * Remembers the current track by name and reads both mute settings from the store on each query,
 * with no cached copy to go stale. The platform applies the music mute, while the mixer mute is
 * checked here before each sound.
 */
#include "engine/audio.h"

#include "engine/platform.h"
#include "engine/preferences.h"

namespace engine {

AudioManager::AudioManager(Platform& platform, PreferenceStore& prefs)
    : platform_(platform), prefs_(prefs) {
  // Passes the stored setting on at startup; an absent one counts as unmuted.
  platform_.SetMusicMuted(musicMuted().value_or(false));
}

void AudioManager::PlaySound(std::string_view name, float volume) {
  if (mixerMuted().value_or(false)) return;
  platform_.PlaySound(name, volume);
}

void AudioManager::PlayMusic(std::string_view name) {
  if (music_ == name) return;
  music_ = name;
  platform_.PlayMusic(name);
}

bool AudioManager::TriggerPlaylistClip(std::string_view song) {
  for (const std::string& entry : playlist_) {
    if (entry != song) continue;
    // Also returns true when the song is already playing, though PlayMusic then does nothing.
    PlayMusic(song);
    return true;
  }
  return false;
}

void AudioManager::StopMusic() {
  if (music_.empty()) return;
  music_.clear();
  platform_.StopMusic();
}

std::optional<bool> AudioManager::Read(std::string_view key) const {
  if (!prefs_.HasKey(key)) return std::nullopt;
  return prefs_.GetInt(key, 0) != 0;
}

std::optional<bool> AudioManager::musicMuted() const {
  return Read(kMusicMutedKey);
}
std::optional<bool> AudioManager::mixerMuted() const {
  return Read(kMixerMutedKey);
}

void AudioManager::SetMusicMuted(bool muted) {
  prefs_.SetInt(kMusicMutedKey, muted ? 1 : 0);
  platform_.SetMusicMuted(muted);
}

void AudioManager::SetMixerMuted(bool muted) {
  prefs_.SetInt(kMixerMutedKey, muted ? 1 : 0);
}

}  // namespace engine
