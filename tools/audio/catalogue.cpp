#include "catalogue.h"

#include "cues.h"
#include "mastering.h"
#include "music.h"
#include "ogg_vorbis_writer.h"
#include "wav_writer.h"

namespace audiogen {
namespace {

AudioAsset Cue(std::string name, Clip clip, double peak_dbfs) {
  NormalisePeak(clip.samples, peak_dbfs);
  return {std::move(name), Container::kWav, std::move(clip), 0};
}

AudioAsset Music(std::string name, Loop loop, double lufs) {
  // A fraction of a percent of the samples (downbeats where bass, thump and marimba meet)
  // would peak near full scale at this loudness; rounding them off twice lands both the
  // loudness and the ceiling.
  for (int pass = 0; pass < 2; ++pass) {
    NormaliseLoudness(loop.clip.samples, loop.clip.rate, lufs, true);
    SoftLimit(loop.clip.samples, -4.5, -1.5);
  }
  const std::size_t bar = loop.clip.samples.size() / static_cast<std::size_t>(loop.bars);
  return {std::move(name), Container::kOggVorbis, std::move(loop.clip), bar};
}

}  // namespace

std::string AudioAsset::FileName() const {
  return name + (container == Container::kWav ? ".wav" : ".ogg");
}

std::vector<AudioAsset> RenderAudioAssets() {
  std::vector<AudioAsset> assets;
  assets.push_back(Cue("sliding-sfx", SlidingCue(), -6));
  assets.push_back(Cue("swipe-sfx", SwipeCue(), -7));
  assets.push_back(Cue("click-sfx", ClickCue(), -6));
  assets.push_back(Cue("click2-sfx", Click2Cue(), -8));
  assets.push_back(Cue("popup-result-success-sfx", SuccessCue(), -4));
  assets.push_back(Cue("popup-result-retry-sfx", RetryCue(), -5));
  assets.push_back(Music("menu-bgm-loop", MenuLoop(), kMenuMusicLufs));
  assets.push_back(Music("game-bgm-loop", GameLoop(), kGameMusicLufs));
  return assets;
}

std::vector<std::uint8_t> EncodeAsset(const AudioAsset& asset) {
  if (asset.container == Container::kWav) return EncodeWav(asset.clip);
  VorbisSettings settings;
  settings.title = asset.name;
  settings.loop = asset.IsLoop();
  return EncodeOggVorbis(asset.clip, settings);
}

}  // namespace audiogen
