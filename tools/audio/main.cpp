// slidelab-audio: renders the game's sounds and music into the audio assets folder.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "asset_files.h"
#include "engine/output_file.h"
#include "measure.h"

namespace {

constexpr std::string_view kUsage =
    "usage: slidelab-audio [--out DIR]\n"
    "Renders every cue (WAV) and music loop (Ogg Vorbis) into DIR (the game's assets/audio\n"
    "by default) and prints each file's figures.\n";

// Hands the asset's loop flag to the loudness measure, so a loop is weighted with its end running
// on into its start. Adding 512 before the division rounds to the nearest KB: 1535 bytes show as
// 1, 1536 as 2.
void PrintFigures(const audiogen::AudioAsset& asset, std::size_t bytes) {
  const auto& samples = asset.clip.samples;
  const int rate = asset.clip.rate;
  std::printf(
      "%-28s %6.3f s %5d Hz  peak %6.2f dBFS  rms %6.2f dBFS  %6.2f LUFS  dc %+.1e  %4zu KB\n",
      asset.FileName().c_str(), asset.clip.Seconds(), rate, audiogen::PeakDbfs(samples),
      audiogen::RmsDbfs(samples), audiogen::IntegratedLoudness(samples, rate, asset.IsLoop()),
      audiogen::DcOffset(samples), (bytes + 512) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = SLIDELAB_DEFAULT_AUDIO_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing --out with no value after it falls to the else branch and ends as a bad argument
    // with status 2.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::cerr << (arg == "--help" || arg == "-h" ? "" : "slidelab-audio: bad argument\n")
                << kUsage;
      return arg == "--help" || arg == "-h" ? 0 : 2;
    }
  }
  try {
    std::size_t total = 0;
    for (const auto& [asset, bytes] : audiogen::WriteAudioAssets(out)) {
      PrintFigures(asset, bytes);
      total += bytes;
    }
    // Rounds the sum of the bytes, not the rounded figures: two files of 600 bytes print 1 KB each
    // and a total of 1 KB.
    std::printf("total %zu KB\n", (total + 512) / 1024);
    // printf may hold its text in a buffer, so a full disk can show only at the flush; unchecked,
    // the run could return 0 with its figures lost.
    if (auto flushed = engine::FlushStandardOutput(); !flushed) {
      std::cerr << "slidelab-audio: cannot write to standard output: " << flushed.error() << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "slidelab-audio: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
