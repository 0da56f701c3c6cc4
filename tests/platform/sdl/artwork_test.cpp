// The game's own artwork drawn by the window's renderer off screen: what lies under its
// texts, and what the board's backdrop shows between the board's pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/lab/views/monster_card_view.h"
#include "offscreen.h"

namespace {

using sdltest::Hex;
using sdltest::OffscreenGame;

struct Size {
  int width, height;
};

std::string Name(Size size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// The game's own sprites, not the flat test ones.
replay::ReplayOptions Options(int scene, Size size, int level = 101) {
  replay::ReplayOptions options;
  options.scene = scene;
  options.level = level;
  options.screenWidth = size.width;
  options.screenHeight = size.height;
  return options;
}

float Channel(float c) {
  return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(engine::Color c) {
  return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b);
}

float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool Differ(engine::Color a, engine::Color b) {
  return !sdltest::Near(a, b);
}

struct Pixel {
  int x, y;
};

// The pixels that the label's text paints: the frame drawn with it and without it.
struct TextPixels {
  sdl::Frame with, without;
  std::vector<Pixel> pixels;
};

TextPixels PaintedBy(OffscreenGame& g, engine::TextLabel& label) {
  TextPixels out;
  out.with = g.Draw();
  const std::string text = label.text;
  label.text.clear();
  g.Play("frames 1\n");
  out.without = g.Draw();
  label.text = text;
  g.Play("frames 1\n");
  for (int y = 0; y < out.with.height; ++y) {
    for (int x = 0; x < out.with.width; ++x) {
      if (Differ(out.with.At(x, y), out.without.At(x, y))) out.pixels.push_back({x, y});
    }
  }
  return out;
}

engine::TextLabel& LabelAt(OffscreenGame& g, const std::string& path) {
  engine::SceneObject* object = g.game.engine().FindByPath(path);
  EXPECT_NE(object, nullptr) << path;
  auto* label = object ? object->GetComponent<engine::TextLabel>() : nullptr;
  EXPECT_NE(label, nullptr) << path;
  static engine::TextLabel none;
  return label ? *label : none;
}

// The title is written on the logo's dark badge, never over its flask or bubbles.
TEST(ArtworkScreenshot, TheMenuTitleLiesOnTheLogosDarkBadgeOnly) {
  for (const Size size : {Size{390, 844}, Size{1080, 1920}, Size{320, 568}}) {
    SCOPED_TRACE(Name(size));
    OffscreenGame g(Options(1, size));
    g.Play("frames 3\n");
    const TextPixels title = PaintedBy(g, LabelAt(g, "Canvas/SafeArea/Title"));
    ASSERT_GT(title.pixels.size(), 100u);
    int overArt = 0;
    for (const Pixel& p : title.pixels) overArt += Luminance(title.without.At(p.x, p.y)) > 0.1f;
    EXPECT_EQ(overArt, 0) << "of " << title.pixels.size() << " pixels of the title";
  }
}

// The experiment's number, name and description are on plain paper: no ruled line, margin
// or binder hole runs through them.
TEST(ArtworkScreenshot, TheBookCardsHeaderLiesOnPlainPaper) {
  const engine::Color paper = engine::Color::FromRGBA8(0xFB, 0xF8, 0xF1);
  const std::string card = "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/";
  for (const Size size : {Size{390, 844}, Size{1080, 1920}}) {
    for (const char* name : {"TvExperimentName", "TvChemicalName", "TvChemicalShortDescription"}) {
      SCOPED_TRACE(Name(size) + " " + name);
      OffscreenGame g(Options(3, size));
      g.Play("frames 3\n");
      const TextPixels text = PaintedBy(g, LabelAt(g, card + name));
      ASSERT_GT(text.pixels.size(), 20u);
      int offPaper = 0;
      for (const Pixel& p : text.pixels) {
        const engine::Color under = text.without.At(p.x, p.y);
        offPaper += std::abs(under.r - paper.r) + std::abs(under.g - paper.g) +
                        std::abs(under.b - paper.b) >
                    6 / 255.0f;
      }
      EXPECT_EQ(offPaper, 0) << "of " << text.pixels.size() << " pixels";
    }
  }
}

// A locked card's number and name read against what is drawn under them.
TEST(ArtworkScreenshot, LockedLabCardsLabelsHaveAContrastOfFourAndAHalf) {
  OffscreenGame g(Options(2, Size{390, 844}));
  g.Play("frames 3\n");
  slidelab::MonsterCardView* locked = nullptr;
  for (auto* card : g.game.engine().FindObjectsOfType<slidelab::MonsterCardView>()) {
    if (!locked && card->state == slidelab::MonsterCardView::State::LOCKED) locked = card;
  }
  ASSERT_NE(locked, nullptr);
  for (engine::TextLabel* label : {locked->monsterName, locked->monsterDexNumber}) {
    SCOPED_TRACE(label->text);
    const TextPixels text = PaintedBy(g, *label);
    ASSERT_GT(text.pixels.size(), 10u);
    // The strongest ink of the text against the paper under that very pixel.
    float best = 1;
    for (const Pixel& p : text.pixels) {
      best = std::max(best, Contrast(text.with.At(p.x, p.y), text.without.At(p.x, p.y)));
    }
    EXPECT_GE(best, 4.5f);
  }
}

// With the board's pieces, its interface and its guide out of the way, the backdrop shows
// no seam, edge or cut-off mark anywhere: only a smooth glow.
TEST(ArtworkScreenshot, TheBoardsBackdropIsSeamless) {
  for (const Size size : {Size{1080, 1920}, Size{768, 1024}, Size{1280, 800}, Size{390, 844}}) {
    SCOPED_TRACE(Name(size));
    OffscreenGame g(Options(4, size, 201));
    g.Play("frames 3\n");
    auto& engine = g.game.engine();
    for (const char* path : {"Views/Board", "Canvas", "Canvas-TipsGuide-Level2"}) {
      engine::SceneObject* object = engine.FindByPath(path);
      ASSERT_NE(object, nullptr) << path;
      object->SetActive(false);
    }
    g.Play("frames 1\n");
    const sdl::Frame frame = g.Draw();
    ASSERT_EQ(frame.width, size.width);
    // Neighbouring pixels differ by at most three steps of 8 bits per channel: a drawn
    // gradient's step, where the faintest seam the backdrop had was seven.
    auto jump = [](engine::Color a, engine::Color b) {
      return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    int seams = 0;
    std::string first;
    for (int y = 1; y < frame.height; ++y) {
      for (int x = 1; x < frame.width; ++x) {
        const engine::Color here = frame.At(x, y);
        if (jump(here, frame.At(x - 1, y)) > 3.5f / 255 ||
            jump(here, frame.At(x, y - 1)) > 3.5f / 255) {
          if (seams++ == 0) first = std::to_string(x) + "," + std::to_string(y) + " " + Hex(here);
        }
      }
    }
    EXPECT_EQ(seams, 0) << "first at " << first;
  }
}

}  // namespace
