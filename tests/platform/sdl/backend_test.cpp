// The desktop backend's own pieces: the window, redrawing only what changed, placeholders
// for missing files, pointer events as touches and the player's data folder.

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/log.h"
#include "offscreen.h"
#include "platform/sdl/data_folder.h"
#include "platform/sdl/touch_tracker.h"

namespace {

namespace fs = std::filesystem;
using engine::TouchPhase;

// A width and height of 0 leave the window's size to the backend. A failed Create is recorded by
// EXPECT, which does not stop the test, and null comes back; so each caller has to assert on the
// pointer before using it.
std::unique_ptr<sdl::SdlPlatform> Offscreen(std::vector<fs::path> roots, int w = 0, int h = 0) {
  sdl::WindowOptions options;
  options.offscreen = true;
  options.width = w;
  options.height = h;
  options.resourceRoots = std::move(roots);
  auto made = sdl::SdlPlatform::Create(options);
  EXPECT_TRUE(made) << made.error();
  return made ? std::move(*made) : nullptr;
}

// The sprite covers 50 to 150 both ways on a 200 x 200 screen, so the pixel (100,100) is its
// middle and the corners of the frame stay background. Tests that need another shape overwrite the
// corners and the screen size afterwards.
engine::DrawList OneSprite(const engine::Sprite& sprite, engine::Color tint) {
  engine::DrawList list;
  list.screenWidth = 200;
  list.screenHeight = 200;
  engine::DrawItem item;
  item.kind = engine::DrawKind::Sprite;
  item.space = engine::DrawSpace::Screen;
  // The corners run from the lower left to the upper left, the upper right and the lower right,
  // with y pointing up.
  item.corners[0] = {50, 50, 0};
  item.corners[1] = {50, 150, 0};
  item.corners[2] = {150, 150, 0};
  item.corners[3] = {150, 50, 0};
  // The item keeps the address of the caller's sprite, so the sprite must outlive the list and
  // every Present of it.
  item.sprite = &sprite;
  item.color = tint;
  list.items.push_back(item);
  return list;
}

TEST(SdlWindow, IsAPortraitWindowTitledSlideLabThatFollowsItsSize) {
  auto platform = Offscreen({});
  ASSERT_TRUE(platform);
  EXPECT_STREQ(SDL_GetWindowTitle(platform->window()), "Slide Lab");
  const engine::ScreenInfo screen = platform->CurrentScreen();
  // The cast keeps this from being an integer division, which would give 0 for a portrait window.
  // The tolerance leaves room for sizes rounded to whole pixels.
  EXPECT_NEAR(static_cast<double>(screen.width) / screen.height, 9.0 / 16.0, 0.01);
  // 600 x 800 is 3:4, not 9:16, so this passes only if the size is read from the window again and
  // the opening shape is not forced on it.
  SDL_SetWindowSize(platform->window(), 600, 800);
  EXPECT_EQ(platform->CurrentScreen().width, 600);
  EXPECT_EQ(platform->CurrentScreen().height, 800);
}

TEST(SdlWindow, DrawsAFrameOnlyWhenItsListChanged) {
  auto platform = Offscreen({sdltest::kFixtureAssets}, 200, 200);
  ASSERT_TRUE(platform);
  const engine::Sprite sprite{"player-o", 64, 64, 100};
  engine::DrawList list = OneSprite(sprite, engine::Color::White());
  platform->Present(list);
  EXPECT_TRUE(platform->drewLastFrame());
  platform->Present(list);
  EXPECT_FALSE(platform->drewLastFrame());
  // The same text at another address is the same frame; another text is not.
  std::string text = "3/7";
  engine::DrawItem label;
  label.kind = engine::DrawKind::Text;
  label.space = engine::DrawSpace::Screen;
  label.text = text;
  label.fontSize = 20;
  list.items.push_back(label);
  platform->Present(list);
  EXPECT_TRUE(platform->drewLastFrame());
  std::string copy = text;
  list.items.back().text = copy;
  platform->Present(list);
  EXPECT_FALSE(platform->drewLastFrame());
  // The new text has the same length and is written into the same string. A backend that
  // remembered only a view of the old text would compare the string with itself and miss the
  // change, so it has to keep the characters it drew.
  copy = "4/7";
  list.items.back().text = copy;
  platform->Present(list);
  EXPECT_TRUE(platform->drewLastFrame());
  list.items.front().corners[0].x += 1;
  platform->Present(list);
  EXPECT_TRUE(platform->drewLastFrame());
  // Of the six calls to Present, the second and the fourth brought nothing new: the first list,
  // the added label, the changed text and the moved corner make four.
  EXPECT_EQ(platform->framesDrawn(), 4);
}

TEST(SdlWindow, DrawsSpritesTintedAndAPlaceholderForOneThatIsMissingOrBroken) {
  const fs::path broken = fs::temp_directory_path() / "slidelab-broken-sprites";
  // A folder where a sprite's file should be.
  fs::create_directories(broken / "sprites" / "player-x.svg");
  auto platform = Offscreen({broken, sdltest::kFixtureAssets}, 200, 200);
  ASSERT_TRUE(platform);
  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);
  // The log is attached before the first Present, so that the warnings about sprites loaded while
  // drawing reach the sink.
  platform->SetLog(&log);

  const engine::Sprite red{"player-o", 64, 64, 100};
  platform->Present(OneSprite(red, engine::Color::FromRGBA8(255, 255, 255, 255)));
  EXPECT_TRUE(sdltest::Near(platform->ReadFrame()->At(100, 100), sdltest::Rgb(0xE5, 0x38, 0x3B)));
  // Half the green away, and blended half over the black background.
  platform->Present(OneSprite(red, engine::Color::FromRGBA8(255, 0, 255, 128)));
  // Each channel is sprite times tint times alpha: red 0xE5 is 229, and 229 * 128 / 255 is about
  // 115, or 0x73; green is multiplied by 0; blue 0x3B is 59, which gives about 30, or 0x1E. The
  // black background adds nothing.
  EXPECT_TRUE(sdltest::Near(platform->ReadFrame()->At(100, 100), sdltest::Rgb(0x73, 0, 0x1E)))
      << sdltest::Hex(platform->ReadFrame()->At(100, 100));

  // Two ways to fail: the first name has no file, the second finds a folder at the file's path.
  // Both must end in the same placeholder.
  for (const char* name : {"no-such-sprite", "player-x"}) {
    const engine::Sprite missing{name, 64, 64, 100};
    for (int frame = 0; frame < 3; ++frame) {
      engine::DrawList list = OneSprite(missing, engine::Color::White());
      // Without this shift the second and third lists would equal the one before and be skipped,
      // and the test could not tell whether a repeated draw warns again.
      list.items[0].corners[0].x -= static_cast<float>(frame);  // drawn anew each time
      platform->Present(list);
    }
    const engine::Color shown = platform->ReadFrame()->At(100, 100);
    // Red above 0.3 rules out the black background, and red close to blue rules out a strong tint:
    // the fixture's red sprite would differ by 0xE5 - 0x3B, about 0.67.
    EXPECT_GT(shown.r, 0.3f) << name << " is drawn as a plain grey box";
    EXPECT_LT(std::abs(shown.r - shown.b), 0.15f) << name << ": " << sdltest::Hex(shown);
  }
  // Six frames were drawn with a missing picture, yet there is one warning per name, not one per
  // frame.
  EXPECT_EQ(sink->Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "sprites/no-such-sprite.svg"));
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "sprites/player-x.svg"));
  fs::remove_all(broken);
}

// A backdrop that covers a wide window keeps its shape and reaches far past the window's
// edges; only the part that shows is rasterised, and it shows the right part.
TEST(SdlWindow, DrawsOnlyTheShownPartOfASpriteFarLargerThanTheScreen) {
  auto platform = Offscreen({sdltest::kFixtureAssets}, 400, 200);
  ASSERT_TRUE(platform);
  // Four colours meeting in the picture's middle.
  const engine::Sprite quadrants{"quadrants", 90, 160, 100};
  const engine::Color red = sdltest::Rgb(0xE5, 0x38, 0x3B), green = sdltest::Rgb(0x2A, 0x9D, 0x8F),
                      blue = sdltest::Rgb(0x1D, 0x4E, 0xD8),
                      yellow = sdltest::Rgb(0xF4, 0xC4, 0x30);
  struct Case {
    float centreX, centreY;  // of the picture, y up
    int middleX, middleY;    // where its colours meet on the frame, y down
  };
  // The frame is 200 high and its y points down, so middleY is 200 - centreY: 160 becomes 40, and
  // 50 becomes 150. The three cases put the meeting point in the middle, near the top left and
  // near the bottom right.
  for (const Case c :
       {Case{200, 100, 200, 100}, Case{100, 160, 100, 40}, Case{330, 50, 330, 150}}) {
    engine::DrawList list = OneSprite(quadrants, engine::Color::White());
    list.screenWidth = 400;
    list.screenHeight = 200;
    // The picture is as wide as the window and keeps its 90:160 shape, so it is about 711 high.
    // Centred at y = 100 it runs from about -256 to 456, far beyond the 200 rows that show.
    const float w = 400, h = 400 * 16.0f / 9;
    engine::DrawItem& item = list.items[0];
    item.corners[0] = {c.centreX - w / 2, c.centreY - h / 2, 0};
    item.corners[1] = {c.centreX - w / 2, c.centreY + h / 2, 0};
    item.corners[2] = {c.centreX + w / 2, c.centreY + h / 2, 0};
    item.corners[3] = {c.centreX + w / 2, c.centreY - h / 2, 0};
    platform->Present(list);
    auto frame = platform->ReadFrame();
    ASSERT_TRUE(frame) << frame.error();
    // One sample is taken in each quadrant, 20 pixels from the meeting point both ways, clear of
    // the blended edge. The limits keep samples inside the frame for a case close to an edge; none
    // of the present cases reaches them.
    const int left = std::max(c.middleX - 20, 2), right = std::min(c.middleX + 20, 397);
    const int top = std::max(c.middleY - 20, 2), bottom = std::min(c.middleY + 20, 197);
    const std::pair<engine::Color, engine::Color> at[] = {{frame->At(left, top), red},
                                                          {frame->At(right, top), green},
                                                          {frame->At(left, bottom), blue},
                                                          {frame->At(right, bottom), yellow}};
    for (const auto& [shown, expected] : at)
      EXPECT_TRUE(sdltest::Near(shown, expected))
          << "centre " << c.centreX << "," << c.centreY << ": " << sdltest::Hex(shown) << " where "
          << sdltest::Hex(expected) << " belongs";
  }
  // That is 80,000 pixels, the window's own area. Rasterising the whole picture at this scale
  // would take about 400 * 711, or 284,000.
  EXPECT_LE(platform->sprites().largestRaster(), 400 * 200);
}

TEST(SdlWindow, AMissingSoundOrFontIsLoggedOnceAndTheGamePlaysOn) {
  // SDL reads this variable when its audio starts, so it must be set before the platform is made.
  // The dummy driver lets the test run on a machine without a sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path empty = fs::temp_directory_path() / "slidelab-no-assets";
  fs::create_directories(empty);
  auto platform = Offscreen({empty}, 200, 200);
  ASSERT_TRUE(platform);
  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);
  platform->SetLog(&log);
  // The rounds ask for game, menu and game music, and the label alternates between two texts so
  // that each Present differs from the last and really draws. Everything but the menu music is
  // thus asked for more than once.
  for (int i = 0; i < 3; ++i) {
    platform->PlaySound("click-sfx", 1);
    platform->PlayMusic(i % 2 ? "menu-bgm-loop" : "game-bgm-loop");
    engine::DrawList list;
    engine::DrawItem label;
    label.kind = engine::DrawKind::Text;
    label.space = engine::DrawSpace::Screen;
    label.text = i % 2 ? "odd" : "even";
    label.fontSize = 20;
    list.items.push_back(label);
    platform->Present(list);
  }
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "audio/click-sfx"));
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "audio/menu-bgm-loop"));
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "fonts/DejaVuSans.ttf"));
  // One each for the click, the two pieces of music and the font, however often they were asked
  // for.
  EXPECT_EQ(sink->Count(engine::LogLevel::Warning), 4);
  fs::remove_all(empty);
}

// Pixels lit by a white text drawn in the middle of a black 400 x 200 frame.
int LitPixels(sdl::SdlPlatform& platform, const char* text, bool bold,
              engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
  engine::DrawList list;
  engine::DrawItem label;
  label.kind = engine::DrawKind::Text;
  label.space = engine::DrawSpace::Screen;
  // The label's box is the whole frame, so the alignment alone decides where the text lands.
  label.corners[0] = {0, 0, 0};
  label.corners[1] = {0, 200, 0};
  label.corners[2] = {400, 200, 0};
  label.corners[3] = {400, 0, 0};
  label.text = text;
  label.fontSize = 40;
  label.bold = bold;
  label.alignment = alignment;
  label.color = engine::Color::White();
  list.items.push_back(label);
  platform.Present(list);
  const sdl::Frame frame = *platform.ReadFrame();
  int lit = 0;
  for (int y = 0; y < frame.height; ++y) {
    // Each comparison adds 0 or 1. The threshold leaves out the dim half of the smoothed edges, so
    // the count follows the width of the strokes.
    for (int x = 0; x < frame.width; ++x) lit += frame.At(x, y).r > 0.5f;
  }
  return lit;
}

TEST(SdlWindow, DrawsTextsWithTheBuildsDejaVuSansInBothWeightsWhereTheyAreAligned) {
  auto platform = Offscreen({SLIDELAB_BUILD_ASSETS_DIR}, 400, 200);
  ASSERT_TRUE(platform);
  const int regular = LitPixels(*platform, "Slide Lab 12/20", false);
  const int bold = LitPixels(*platform, "Slide Lab 12/20", true);
  EXPECT_GT(regular, 500);
  // Bold must light over a quarter more pixels: with 1000 for regular, at least 1251. A bold that
  // fell back to the regular font would give equal counts and fail.
  EXPECT_GT(bold, regular * 5 / 4) << "bold strokes are wider";
  // Left-aligned text starts at the box's left edge; right-aligned text ends at its right.
  LitPixels(*platform, "Lab", false, engine::TextAlignment::UpperLeft);
  sdl::Frame frame = *platform->ReadFrame();
  // These start values describe an empty range. If no pixel is lit, first stays at 400 and the
  // check below fails.
  int first = frame.width, last = -1;
  // Only the top 60 rows are searched, so text placed lower down is not found and fails too: this
  // checks the upper part of UpperLeft.
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.At(x, y).r > 0.5f) first = std::min(first, x), last = std::max(last, x);
    }
  }
  EXPECT_LT(first, 10);
  EXPECT_LT(last, 200);
}

// A short silent WAV file.
void WriteWav(const fs::path& file) {
  // 4410 samples at 44100 a second last a tenth of a second; at two bytes each they take 8820
  // bytes.
  const std::uint32_t samples = 4410, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // The numbers are written in the machine's own byte order, which matches the little-endian order
  // of WAV on a little-endian machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data chunk's header, then the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  // The byte rate below follows from this: 44100 samples of one channel at 2 bytes each are 88200
  // a second. Change the rate, channels or sample width, and the dependent fields must change with
  // it.
  u32(44100);
  u32(88200);
  u16(2);
  u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
}

TEST(SdlWindow, PlaysSoundsAndMusicFromAudioAndMutesMusicAtOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path assets = fs::temp_directory_path() / "slidelab-audio-test";
  fs::create_directories(assets / "audio");
  WriteWav(assets / "audio" / "click-sfx.wav");
  WriteWav(assets / "audio" / "menu-bgm-loop.wav");
  auto platform = Offscreen({assets}, 200, 200);
  ASSERT_TRUE(platform);
  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);
  platform->SetLog(&log);
  platform->PlaySound("click-sfx", 0.5f);
  // Passing -1 counts the channels playing. The click lasts only a tenth of a second, so this
  // check has to come straight after the start.
  EXPECT_EQ(Mix_Playing(-1), 1);
  platform->PlayMusic("menu-bgm-loop");
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  // Passing -1 as the volume asks for the current one without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  platform->SetMusicMuted(true);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "muted music plays on silently";
  platform->SetMusicMuted(false);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  platform->StopMusic();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(sink->Count(engine::LogLevel::Warning), 0);
  // The platform is closed before its folder is removed, so that it no longer uses the audio files
  // when they go.
  platform.reset();
  fs::remove_all(assets);
}

// Pointer events within frames, and the touches the frames report.
struct TouchCase {
  const char* name;
  // Called once per frame, before the frame's touches are collected, with the frame's number to
  // choose what happens in it.
  std::function<void(sdl::TouchTracker&, int frame)> events;
  // The length of the outer list sets how many frames are run; an empty inner list expects a frame
  // without touches. Touches are compared in order.
  std::vector<std::vector<std::pair<TouchPhase, engine::Vec2>>> frames;
};

class TouchTracking : public testing::TestWithParam<TouchCase> {};

TEST_P(TouchTracking, ReportsOneTouchPerFingerPerFrame) {
  sdl::TouchTracker tracker;
  const TouchCase& c = GetParam();
  for (std::size_t f = 0; f < c.frames.size(); ++f) {
    c.events(tracker, static_cast<int>(f));
    std::vector<engine::Touch> touches;
    tracker.Emit(touches);
    // This must stop the test on a mismatch, since the loop below indexes the expected touches by
    // the reported ones.
    ASSERT_EQ(touches.size(), c.frames[f].size()) << c.name << " frame " << f;
    for (std::size_t i = 0; i < touches.size(); ++i) {
      EXPECT_EQ(touches[i].phase, c.frames[f][i].first) << c.name << " frame " << f;
      EXPECT_EQ(touches[i].position, c.frames[f][i].second) << c.name << " frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, TouchTracking,
    testing::Values(
        TouchCase{"click within one frame",
                  [](sdl::TouchTracker& t, int f) {
                    // Pressed and released before a single Emit: the release is held back a frame,
                    // so the game sees Began, then Ended, then nothing. Reporting both at once
                    // would break the rule of one touch per finger per frame.
                    if (f == 0) t.Down(-1, {10, 10}), t.Up(-1, {10, 10});
                  },
                  {{{TouchPhase::Began, {10, 10}}}, {{TouchPhase::Ended, {10, 10}}}, {}}},
        TouchCase{"drag: moves join, a still finger is stationary, a release elsewhere moves",
                  [](sdl::TouchTracker& t, int f) {
                    if (f == 0) t.Down(-1, {0, 0});
                    // Two moves before one Emit become a single Moved at the last position, (9,0).
                    // Frame 2 has no events and so repeats that position as Stationary.
                    if (f == 1) t.Move(-1, {5, 0}), t.Move(-1, {9, 0});
                    // The release comes 21 pixels from the last known position, so frame 3 reports
                    // the move to (30,0) and frame 4 the end at the same place. That is why five
                    // frames are expected from events in three.
                    if (f == 3) t.Up(-1, {30, 0});
                  },
                  {{{TouchPhase::Began, {0, 0}}},
                   {{TouchPhase::Moved, {9, 0}}},
                   {{TouchPhase::Stationary, {9, 0}}},
                   {{TouchPhase::Moved, {30, 0}}},
                   {{TouchPhase::Ended, {30, 0}}}}},
        TouchCase{"two fingers, and focus lost",
                  [](sdl::TouchTracker& t, int f) {
                    if (f == 0) t.Down(7, {1, 1}), t.Down(9, {2, 2});
                    // Each finger still down ends as Cancelled at its last position, and the frame
                    // after that is empty.
                    if (f == 1) t.CancelAll();
                  },
                  {{{TouchPhase::Began, {1, 1}}, {TouchPhase::Began, {2, 2}}},
                   {{TouchPhase::Cancelled, {1, 1}}, {TouchPhase::Cancelled, {2, 2}}},
                   {}}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
  EXPECT_EQ(sdl::DefaultDataFolder("/x/data", "/home/p"), fs::path("/x/data/slidelab"));
  EXPECT_EQ(sdl::DefaultDataFolder("", "/home/p"), fs::path("/home/p/.local/share/slidelab"));
  // A relative XDG_DATA_HOME counts as unset, as an empty one does; otherwise the folder would
  // depend on where the game was started.
  EXPECT_EQ(sdl::DefaultDataFolder("relative", "/home/p"),
            fs::path("/home/p/.local/share/slidelab"));
  // With neither variable there is no folder to name, and the caller gets nothing rather than a
  // guess.
  EXPECT_EQ(sdl::DefaultDataFolder(nullptr, nullptr), std::nullopt);
}

// Made when the game opens it, so that the game can hold it from the start.
TEST(DataFolder, IsMadeWhenOpenedAndAnUnusableOneKeepsPreferencesInMemory) {
  const fs::path base = fs::temp_directory_path() / "slidelab-data-folder-test";
  // Clears what an interrupted run may have left; an old prefs.json would let the checks below
  // pass without anything being written.
  fs::remove_all(base);
  fs::create_directories(base);
  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);

  // Neither share nor slidelab exists yet, so opening has to make the parent folder as well.
  const fs::path folder = base / "share" / "slidelab";
  {
    auto store = sdl::OpenDataFolderPreferences(folder, log);
    EXPECT_TRUE(fs::is_directory(folder));
    store->SetInt("audio_music_muted", 1);
    // The store is still open here, so the file was written by SetInt itself and not on closing.
    EXPECT_TRUE(fs::exists(folder / "prefs.json"));
  }
  // The first store went out of scope above and gave the folder up, so this one can take it, and
  // its value can only come from the file.
  EXPECT_EQ(sdl::OpenDataFolderPreferences(folder, log)->GetInt("audio_music_muted"), 1);
  EXPECT_EQ(sink->Count(engine::LogLevel::Warning), 0);

  // The temporary stream closes at the end of the statement, which leaves an ordinary file. No
  // folder can be made beneath a file, whatever the user's rights.
  std::ofstream(base / "a-file") << "not a folder";
  auto memory = sdl::OpenDataFolderPreferences(base / "a-file" / "slidelab", log);
  memory->SetInt("audio_music_muted", 1);
  EXPECT_EQ(memory->GetInt("audio_music_muted"), 1);
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning, "kept in memory"));
  EXPECT_FALSE(fs::exists(base / "a-file" / "slidelab"));
  fs::remove_all(base);
}

// Two windows opened by mistake on one folder: the second would write its whole list over
// the first's progress.
TEST(DataFolder, ASecondWindowOnItReadsThePreferencesAndKeepsItsOwnInMemory) {
  const fs::path folder = fs::temp_directory_path() / "slidelab-data-folder-second-test";
  fs::remove_all(folder);
  engine::Log log;
  auto sink = std::make_shared<engine::MemoryLogSink>();
  log.AddSink(sink);

  auto first = sdl::OpenDataFolderPreferences(folder, log);
  first->SetString("pref_game_save", "first");
  // Opened while first is still alive, which is what makes the folder count as in use.
  auto second = sdl::OpenDataFolderPreferences(folder, log);
  EXPECT_TRUE(sink->Contains(engine::LogLevel::Warning,
                             "cannot keep preferences in the data folder " + folder.string() +
                                 " (another game is using it); they are kept in memory and "
                                 "lost when the game ends"));
  // Being refused the folder does not stop it from reading: it starts from what first has already
  // written.
  EXPECT_EQ(second->GetString("pref_game_save"), "first");
  second->SetString("pref_game_save", "second");
  EXPECT_EQ(second->GetString("pref_game_save"), "second");
  // Gives the folder up while second is still open. The next opening then reads "first", so
  // second's change never reached the file.
  first.reset();
  EXPECT_EQ(sdl::OpenDataFolderPreferences(folder, log)->GetString("pref_game_save"), "first");
  // Still only second's warning: the third opening got the folder, so second never held it.
  EXPECT_EQ(sink->Count(engine::LogLevel::Warning), 1);
  fs::remove_all(folder);
}

}  // namespace
