// The game's text measure against the renderer's: the same font, through the window's text
// cache, which needs no window to measure.

#include "engine/text_width.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "game/scenes/guide_layout.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/text_cache.h"

namespace {

class RendererText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    cache_.emplace(nullptr, files_);
  }
  void TearDown() override {
    cache_.reset();  // its fonts close before the library does
    TTF_Quit();
  }
  sdl::TextCache::Extent Drawn(std::string_view text, int size, bool bold, int wrap = 0) {
    const auto extent = cache_->Measure(text, size, bold, wrap);
    EXPECT_TRUE(extent) << "the font is missing";
    return extent.value_or(sdl::TextCache::Extent{});
  }

  sdl::AssetFiles files_{{SLIDELAB_BUILD_ASSETS_DIR}};
  std::optional<sdl::TextCache> cache_;
};

TEST_F(RendererText, MeasuredWidthsAreTheRenderersWithinAFewPercent) {
  struct Case {
    const char* text;
    bool bold;
  };
  const Case cases[] = {
      {"Swipe the oxygen atom to its place", false},
      {"Level complete!", true},
      {"WWW MMM mmm www", false},  // the widest letters
      {"iiii llll jjjj", true},    // the narrowest
      {"Try again (3/40), 100%", false},
      {"Gr\xC3\xB6\xC3\x9F"
       "e \xC3\xBC"
       "ber Stra\xC3\x9F"
       "en",
       false},  // Größe über Straßen
      {"Zur\xC3\xBC"
       "ck zum Men\xC3\xBC",
       true},  // Zurück zum Menü
      {"\xC3\x84rger, \xC3\x96"
       "fen, \xC3\x9C"
       "bung",
       true},  // Ärger, Öfen, Übung
      {"\xE2\x80\x9E"
       "Fertig\xE2\x80\x9C \xE2\x80\x93 weiter\xE2\x80\xA6",
       false},  // „Fertig“ – weiter…
  };
  for (const Case& c : cases) {
    for (const int size : {14, 24, 50}) {
      const float drawn = static_cast<float>(Drawn(c.text, size, c.bold).width);
      const float measured = engine::EstimateTextWidth(c.text, static_cast<float>(size), c.bold);
      // Each glyph's advance is rounded to whole pixels; kerning draws a little narrower.
      EXPECT_NEAR(measured, drawn, 0.03f * drawn + 2) << c.text << " at " << size;
    }
  }
}

// A box sized by the wrap holds the renderer's lines at any width: the renderer keeps a word
// on its line only with the space after it, and hinting widens its glyphs.
TEST_F(RendererText, WrappedLinesAreNeverFewerThanTheRenderers) {
  const char* texts[] = {
      "aaaa bbbb aaaa bbbb aaaa bbbb",
      "Ads keep Slide Lab free. May our partners use data from this device to pick ads?",
      "Schieb das markierte O nach unten. 4 Z\xC3\xBCge l\xC3\xB6sen es von hier aus.",
  };
  for (const char* text : texts) {
    for (const int size : {14, 27}) {
      for (const bool bold : {false, true}) {
        const int lineHeight = Drawn("A", size, bold).height;
        for (int wrap = 8 * size; wrap <= 24 * size; wrap += 3) {
          const int drawn = Drawn(text, size, bold, wrap).height / lineHeight;
          const int planned =
              engine::WrapDrawnText(text, static_cast<float>(size), bold, static_cast<float>(wrap))
                  .lines;
          EXPECT_GE(planned, drawn)
              << text << " at " << size << (bold ? " bold" : "") << " in " << wrap;
        }
      }
    }
  }
}

// Guides of wide letters: the size and width the guide layout picks must hold the text as the
// renderer wraps it, every word whole and no more lines than the box's height allows.
TEST_F(RendererText, AGuideOfWideLettersFitsTheBoxItWasGiven) {
  struct Case {
    std::vector<std::string_view> texts;
    float width, height;
  };
  const Case cases[] = {
      {{"WOW! MMMM WWWW MMMM WWWW MMMM"}, 300, 120},
      {{"Mmmh, wow: Wasserstoff wandert w\xC3\xA4hrend Wellen wogen."}, 360, 140},
      {{"Swipe the oxygen atom to its place", "Now the other one"}, 200, 200},
  };
  for (const Case& c : cases) {
    const auto fit = slidelab::scenes::FitTexts(c.texts, c.width, c.height, 40);
    ASSERT_TRUE(fit) << c.texts.front();
    const int size = static_cast<int>(std::lround(fit->font));
    const float pad = fit->font / 2;  // the guide card's padding on each side
    const int wrap = static_cast<int>(std::lround(fit->width - 2 * pad));
    for (std::string_view text : c.texts) {
      const auto drawn = Drawn(text, size, false, wrap);
      EXPECT_LE(drawn.widestWord, wrap) << text << " at " << size;
      EXPECT_LE(static_cast<float>(drawn.height) + 2 * pad, c.height) << text << " at " << size;
    }
  }
}

}  // namespace
