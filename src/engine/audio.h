#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Platform;
class PreferenceStore;

// Named one-shot sounds, one music track, and two persistent mute settings kept in the
// preference store under "audio_music_muted" and "audio_mixer_muted" (absent until set).
// Muted music keeps playing silently, so the current track stays known.
class AudioManager {
 public:
  static constexpr std::string_view kMusicMutedKey = "audio_music_muted";
  static constexpr std::string_view kMixerMutedKey = "audio_mixer_muted";

  AudioManager(Platform& platform, PreferenceStore& prefs);

  // Dropped while the mixer is muted.
  void PlaySound(std::string_view name, float volume = 1.0f);
  // Switches to the track; playing the current track again does not restart it.
  void PlayMusic(std::string_view name);
  void StopMusic();
  bool IsMusicPlaying() const { return !music_.empty(); }
  // Whether this named track is the one playing.
  bool IsMusicPlaying(std::string_view name) const { return !music_.empty() && music_ == name; }
  const std::string& currentMusic() const { return music_; }

  std::optional<bool> musicMuted() const;
  std::optional<bool> mixerMuted() const;
  // Stored and applied at once.
  void SetMusicMuted(bool muted);
  void SetMixerMuted(bool muted);

 private:
  std::optional<bool> Read(std::string_view key) const;

  Platform& platform_;
  PreferenceStore& prefs_;
  std::string music_;
};

}  // namespace engine
