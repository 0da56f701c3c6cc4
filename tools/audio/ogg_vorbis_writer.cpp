/*
 * Encodes a mono clip into an Ogg Vorbis stream in memory. Samples go to libvorbis in chunks and
 * come back as packets, which libogg gathers into pages appended to the result. The calls depend
 * on their order: settings, tags, analysis state, header packets, then audio up to the end marker.
 */
#include "ogg_vorbis_writer.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "mastering.h"

namespace audiogen {
namespace {

// libvorbis's C state, released in the right order whatever happens.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream are initialised. If the settings are refused before that, the
  // destructor clears only info and comment.
  bool started = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Releases in reverse order of setup, since the block refers to dsp and dsp to info.
  ~Encoder() {
    if (started) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // A copy would release the same library memory twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

void AddTag(vorbis_comment& comment, const char* tag, const std::string& value) {
  vorbis_comment_add_tag(&comment, tag, value.c_str());
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const Clip& clip, const VorbisSettings& settings) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 1, clip.rate, settings.quality) != 0) {
    throw std::runtime_error("libvorbis refuses rate " + std::to_string(clip.rate) +
                             " at quality " + std::to_string(settings.quality));
  }
  // Tags must be in place before vorbis_analysis_headerout packs them into the comment header.
  if (!settings.title.empty()) AddTag(e.comment, "TITLE", settings.title);
  if (settings.loop) {
    AddTag(e.comment, "LOOPSTART", "0");
    AddTag(e.comment, "LOOPLENGTH", std::to_string(clip.samples.size()));
  }
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, static_cast<int>(settings.serial));
  e.started = true;

  std::vector<std::uint8_t> out;
  ogg_page page;
  ogg_packet packet;
  {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &identification);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The headers stand on pages of their own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page) != 0) Append(out, page);
  }

  const auto pcm = ToPcm16(clip.samples);
  constexpr std::size_t kChunk = 1024;
  std::size_t at = 0;
  bool ended = false;
  while (!ended) {
    // 2500 samples go in as 1024, 1024 and 452; the next count is 0 and marks the end.
    const std::size_t count = std::min(kChunk, pcm.size() - at);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) buffer[0][i] = pcm[at + i] / 32768.0f;
      vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));
      at += count;
    } else {
      vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
    }
    // The encoder holds samples back until it has a full block, so a chunk may yield no block or
    // several. Each must be drained before more input.
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) {
          Append(out, page);
          // Only the page carrying the end-of-stream flag stops the outer loop, so packets still
          // buffered after the last chunk are written too.
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  return out;
}

}  // namespace audiogen
