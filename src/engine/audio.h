#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

  // The one playlist: the named songs the music switches between.
  void SetPlaylist(std::vector<std::string> songs) { playlist_ = std::move(songs); }
  const std::vector<std::string>& playlist() const { return playlist_; }
  // Switches the music to a song of the playlist; false (and nothing plays) for a name
  // that is not on it.
  bool TriggerPlaylistClip(std::string_view song);
  // Whether the playlist is playing this song.
  bool IsSongPlaying(std::string_view song) const { return IsMusicPlaying(song); }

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
  std::vector<std::string> playlist_;
};

}  // namespace engine
