// The game drawn by the window's renderer off screen, read back pixel by pixel.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/ui.h"
#include "offscreen.h"

namespace {

using sdltest::Hex;
using sdltest::Near;
using sdltest::OffscreenGame;
using sdltest::Rgb;

replay::ReplayOptions Options(int scene, int width = 540, int height = 960) {
  replay::ReplayOptions options;
  options.assetsDir = sdltest::kFixtureAssets;
  options.scene = scene;
  options.level = 101;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

int DistinctColours(const sdl::Frame& frame) {
  std::set<std::uint32_t> seen;
  for (std::size_t i = 0; i + 3 < frame.rgba.size() && seen.size() < 50; i += 4 * 7) {
    seen.insert(frame.rgba[i] | frame.rgba[i + 1] << 8 | frame.rgba[i + 2] << 16);
  }
  return static_cast<int>(seen.size());
}

struct SceneCase {
  const char* name;
  int scene;
};

class SceneScreenshot : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneScreenshot, IsNotBlank) {
  OffscreenGame g(Options(GetParam().scene));
  g.Play("frames 3\n");
  const sdl::Frame frame = g.Draw();
  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  // A background, its pattern, buttons, art and text: a scene drawn as a few flat fields
  // means sprites or labels went missing.
  EXPECT_GE(DistinctColours(frame), 12) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshot,
                         testing::Values(SceneCase{"consent", 0}, SceneCase{"menu", 1},
                                         SceneCase{"lab", 2}, SceneCase{"book", 3},
                                         SceneCase{"board", 4}, SceneCase{"splash", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The colour of each fixture sprite by the piece template that draws it.
engine::Color FixtureColour(const std::string& asset) {
  static const std::map<std::string, engine::Color> colours = {
      {"PlayerC", Rgb(0x3A, 0x3A, 0x3A)}, {"PlayerH", Rgb(0xFF, 0xFF, 0xFF)},
      {"PlayerN", Rgb(0x35, 0x63, 0xE9)}, {"PlayerO", Rgb(0xE5, 0x38, 0x3B)},
      {"PlayerS", Rgb(0xF2, 0xC9, 0x4C)}, {"EndC", Rgb(0x9C, 0x9C, 0x9C)},
      {"EndH", Rgb(0xF0, 0xF0, 0xF0)},    {"EndN", Rgb(0xA8, 0xB9, 0xF2)},
      {"EndO", Rgb(0xF2, 0xA5, 0xA6)},    {"EndS", Rgb(0xF6, 0xE2, 0xA0)},
  };
  if (auto it = colours.find(asset); it != colours.end()) return it->second;
  if (asset.rfind("Obstacle", 0) == 0) return Rgb(0x4A, 0x55, 0x68);
  return Rgb(0xE8, 0xEE, 0xF4);  // floor cubes
}

// Characters over end cells over obstacles over the floor.
int Layer(const std::string& asset) {
  if (asset.rfind("Player", 0) == 0) return 3;
  if (asset.rfind("End", 0) == 0) return 2;
  if (asset.rfind("Obstacle", 0) == 0) return 1;
  return 0;
}

// Per cell, the asset drawn on top.
std::map<std::pair<int, int>, std::string> TopPieces(replay::Replay& game) {
  std::map<std::pair<int, int>, std::string> top;
  const auto dump = game.Dump();
  for (const auto& piece : dump["pieces"]) {
    if (!piece.contains("tile")) continue;
    const std::pair<int, int> cell{piece["tile"][0], piece["tile"][1]};
    const std::string asset = piece["asset"];
    auto [it, added] = top.emplace(cell, asset);
    if (!added && Layer(asset) > Layer(it->second)) it->second = asset;
  }
  return top;
}

TEST(BoardScreenshot, CellsShowTheFloorCharactersAndEndCellsWhereTheFittingPutsThem) {
  // A phone taller than 9:16 too, where the fitting shrinks the board.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1200}}) {
    OffscreenGame g(Options(4, w, h));
    g.Play("frames 3\n");
    const sdl::Frame frame = g.Draw();
    std::set<int> layersSeen;
    for (const auto& [cell, asset] : TopPieces(g.game)) {
      const auto [px, py] = g.CellPixel(cell.first, cell.second);
      // The guide's box and the buttons cover the top and bottom of the screen.
      if (py < h / 5 || py > h * 4 / 5) continue;
      EXPECT_TRUE(Near(frame.At(px, py), FixtureColour(asset)))
          << w << "x" << h << " cell (" << cell.first << ", " << cell.second << ") " << asset
          << ": " << Hex(frame.At(px, py)) << ", not " << Hex(FixtureColour(asset));
      layersSeen.insert(Layer(asset));
    }
    EXPECT_TRUE(layersSeen.count(0) && layersSeen.count(2) && layersSeen.count(3))
        << "floor, end cells and characters all checked";
  }
}

// The bottom overlay is stretched across the whole width: its picture fills the box it is
// drawn in rather than keeping its square shape. On a wide screen, where the buttons stand
// beside the grid, it is gone, so as not to dim the grid's bottom row.
TEST(BoardScreenshot, BottomOverlaySpansTheScreen) {
  for (auto [w, h] : {std::pair{960, 540}, std::pair{1266, 585}}) {
    OffscreenGame g(Options(4, w, h));
    g.Play("frames 3\n");
    EXPECT_EQ(g.game.engine().Find("OverlayGradient"), nullptr) << w << "x" << h;
  }
  for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1200}}) {
    OffscreenGame g(Options(4, w, h));
    g.Play("frames 3\n");
    const sdl::Frame with = g.Draw();
    engine::SceneObject* overlay = g.game.engine().Find("OverlayGradient");
    ASSERT_NE(overlay, nullptr);
    overlay->SetActive(false);
    g.Play("frames 1\n");
    const sdl::Frame without = g.Draw();
    for (int x : {2, w / 2, w - 3}) {
      const engine::Color a = with.At(x, h - 2), b = without.At(x, h - 2);
      EXPECT_LT(a.r + a.g + a.b, b.r + b.g + b.b)
          << w << "x" << h << " at x " << x << ": " << Hex(a) << " with the overlay, " << Hex(b)
          << " without";
    }
  }
}

TEST(BoardScreenshot, MoveCountIsDrawnAndChangesAfterASwipe) {
  OffscreenGame g(Options(4));
  g.Play("frames 3\n");
  // The label's colour is scene styling; white shows on any background.
  engine::SceneObject* score = g.game.engine().Find("TextViewScoreStep");
  ASSERT_NE(score, nullptr);
  auto* label = score->GetComponent<engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  label->color = engine::Color::White();
  g.Play("frames 1\n");
  const std::string before = label->text;
  const sdl::Frame first = g.Draw();
  g.Play("swipe 5 6 left\nframes 20\n");
  const std::string after = label->text;
  const sdl::Frame second = g.Draw();
  EXPECT_NE(before, after);

  // Around the middle of the label's box, where its centred text is, from the draw list.
  const engine::DrawItem* item = nullptr;
  for (const auto& i : g.game.platform().lastDrawList().items) {
    if (i.objectId == score->id() && i.kind == engine::DrawKind::Text) item = &i;
  }
  ASSERT_NE(item, nullptr);
  const int cx = static_cast<int>((item->corners[0].x + item->corners[2].x) / 2);
  const int cy = first.height - static_cast<int>((item->corners[0].y + item->corners[2].y) / 2);
  const int half = static_cast<int>(item->fontSize);
  int white = 0, changed = 0;
  for (int y = cy - half; y <= cy + half; ++y) {
    for (int x = cx - 3 * half; x <= cx + 3 * half; ++x) {
      white += Near(second.At(x, y), engine::Color::White());
      changed += !Near(first.At(x, y), second.At(x, y));
    }
  }
  EXPECT_GT(white, 20) << "the count '" << after << "' is drawn";
  EXPECT_GT(changed, 10) << "'" << before << "' became '" << after << "'";
}

// Every chemical's name and description is drawn inside its box on the level book's card,
// clear of the title above it and of the rows below, however long the phrase.
TEST(LevelBookScreenshot, TheCardsTextsStayInsideTheirBoxes) {
  std::ifstream file(std::string(SLIDELAB_TEST_DATA_DIR) + "/../../assets/text/en.json");
  const nlohmann::json phrases = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(phrases.is_object());
  OffscreenGame g(Options(3));
  g.Play("frames 30\n");
  const std::string card = "Canvas/SafeArea/LevelBookView/FrontCard/PaperCard/";
  for (const bool description : {false, true}) {
    engine::SceneObject* object = g.game.engine().FindByPath(
        card + (description ? "TvChemicalShortDescription" : "TvChemicalName"));
    ASSERT_NE(object, nullptr);
    auto* label = object->GetComponent<engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    int checked = 0;
    for (const auto& [key, value] : phrases.items()) {
      if (key.rfind("chemical/", 0) != 0 || key.ends_with("/description") != description) continue;
      label->text.clear();
      g.Play("frames 1\n");
      const sdl::Frame without = g.Draw();
      label->text = value.get<std::string>();
      g.Play("frames 1\n");
      const sdl::Frame with = g.Draw();
      const engine::DrawItem* item = nullptr;
      for (const auto& i : g.game.platform().lastDrawList().items) {
        if (i.objectId == object->id() && i.kind == engine::DrawKind::Text) item = &i;
      }
      ASSERT_NE(item, nullptr) << key;
      // The box in pixels from the top-left corner, a pixel wider for smoothing.
      const float left = item->corners[0].x - 1, right = item->corners[2].x + 1;
      const float top = static_cast<float>(with.height) - item->corners[2].y - 1;
      const float bottom = static_cast<float>(with.height) - item->corners[0].y + 1;
      int inside = 0, outside = 0;
      for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
          if (Near(with.At(x, y), without.At(x, y))) continue;
          const bool in = x >= left && x <= right && y >= top && y <= bottom;
          (in ? inside : outside) += 1;
        }
      }
      EXPECT_GT(inside, 0) << key << " is drawn";
      EXPECT_EQ(outside, 0) << key << ": \"" << label->text << "\" reaches past its box";
      ++checked;
    }
    EXPECT_GE(checked, 8);
  }
}

}  // namespace
