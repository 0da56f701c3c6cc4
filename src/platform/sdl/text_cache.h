#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/asset_files.h"

namespace sdl {

// Texts drawn in white with DejaVu Sans (fonts/DejaVuSans.ttf, fonts/DejaVuSans-Bold.ttf),
// tinted when drawn. One texture per text, size, weight, wrap width and alignment; texts
// not drawn for a while are dropped.
class TextCache {
 public:
  enum class Align { Left, Center, Right };
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Extent {
    int width = 0;
    int height = 0;
    // The widest single word: a wrap narrower than this breaks the word.
    int widestWord = 0;
  };

  TextCache(SDL_Renderer* renderer, AssetFiles& files) : renderer_(renderer), files_(files) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  void BeginFrame();
  // Lines break at '\n' and, with a wrap width above 0, between words to fit it. None when
  // the font is missing (logged once) or the text is empty.
  std::optional<Texture> Get(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                             Align align);
  // The size of the texture Get would make, without making one (no renderer needed), for
  // tools that check where texts fall.
  std::optional<Extent> Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth);

 private:
  struct Key {
    std::string text;
    int pixelSize;
    bool bold;
    int wrapWidth;
    Align align;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Entry {
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  AssetFiles& files_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace sdl
