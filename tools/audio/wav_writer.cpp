/*
 * Builds a complete WAV file in memory from a clip. EncodeWav converts the samples to 16-bit
 * integers, then appends a 44-byte header and the samples through LittleEndian, which adds to a
 * vector it does not own. The order of the writes is the file layout.
 */
#include "wav_writer.h"

#include <string_view>

#include "mastering.h"

namespace audiogen {
namespace {

class LittleEndian {
 public:
  explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
  void Tag(std::string_view tag) { out_.insert(out_.end(), tag.begin(), tag.end()); }
  void U16(std::uint16_t v) {
    // Shifting puts the low byte first whatever the byte order of the host: 0x1234 becomes 34 12.
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v));
    U16(static_cast<std::uint16_t>(v >> 16));
  }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Clip& clip) {
  constexpr std::uint16_t kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
  const auto pcm = ToPcm16(clip.samples);
  const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * kBlock);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  LittleEndian w(out);
  w.Tag("RIFF");
  // This size leaves out the tag and the size field themselves: 44 - 8 = 36.
  w.U32(36 + data_bytes);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(kChannels);
  w.U32(static_cast<std::uint32_t>(clip.rate));
  // Bytes per second: a rate of 44100 gives 88200.
  w.U32(static_cast<std::uint32_t>(clip.rate) * kBlock);
  w.U16(kBlock);
  w.U16(kBits);
  w.Tag("data");
  w.U32(data_bytes);
  for (std::int16_t s : pcm) w.U16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace audiogen
