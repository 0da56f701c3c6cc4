/*
 * Checks the script parser on its own, without running a game: script text goes into ParseScript,
 * which gives either a list of numbered commands or one error message. The good scripts are read
 * back through std::get, which throws if a line became another kind of command. The bad ones are
 * compared with the full message, so a change of wording or of a limit in the parser has to be
 * made here too.
 */
#include <gtest/gtest.h>

#include "replay/script.h"

namespace replay {
namespace {

TEST(ReplayScript, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  auto script = ParseScript(
      "# a comment\n\nframes 3\nwait 0.5\ntap 2 5\nswipe 2 5 left  # trailing comment\n"
      "touch began 10.5 20\nback\nclick Canvas/SafeArea/GameUiView/BtnReset\nscreen 1080 2400\n"
      "  type  Two  spaces kept, a comment not # like this\r\n");
  ASSERT_TRUE(script.ok()) << script.error();
  // Eleven lines go in and nine commands come out, as the comment line and the blank line give
  // none. Both still count for numbering, so the first command carries number 3. The key command
  // has a test of its own below.
  ASSERT_EQ(script->size(), 9u);
  EXPECT_EQ((*script)[0].number, 3);
  EXPECT_EQ(std::get<RunFrames>((*script)[0].command).count, 3);
  EXPECT_EQ(std::get<SwipeCell>((*script)[3].command).direction, Direction::Left);
  EXPECT_EQ(std::get<RawTouch>((*script)[4].command).px, 10.5f);
  EXPECT_EQ(std::get<ClickButton>((*script)[6].command).path,
            "Canvas/SafeArea/GameUiView/BtnReset");
  EXPECT_EQ(std::get<ResizeScreen>((*script)[7].command).height, 2400);
  // The indentation and one space after the word type are dropped, and the second space belongs to
  // the text. The cut at # also takes the space before it, and no carriage return is left at the
  // end.
  EXPECT_EQ(std::get<TypeText>((*script)[8].command).text, " Two  spaces kept, a comment not");
}

TEST(ReplayScript, ReadsKeysWithTheirModifiers) {
  using engine::Key;
  using engine::KeyPress;
  // The first flag after the key is shift and the second is ctrl, so ctrl+z has to spell out false
  // for shift.
  const std::pair<const char*, KeyPress> cases[] = {
      {"left", {Key::Left}},
      {"right", {Key::Right}},
      {"up", {Key::Up}},
      {"down", {Key::Down}},
      {"tab", {Key::Tab}},
      {"shift+tab", {Key::Tab, true}},
      {"enter", {Key::Enter}},
      {"space", {Key::Space}},
      {"u", {Key::U}},
      {"ctrl+z", {Key::Z, false, true}},
      {"shift+ctrl+z", {Key::Z, true, true}},
      {"r", {Key::R}},
      {"h", {Key::H}},
  };
  for (const auto& [name, press] : cases) {
    SCOPED_TRACE(name);
    auto script = ParseScript(std::string("key ") + name);
    ASSERT_TRUE(script.ok()) << script.error();
    ASSERT_EQ(script->size(), 1u);
    EXPECT_EQ(std::get<PressKey>((*script)[0].command).key, press);
  }
}

TEST(ReplayScript, FramesAndWaitRunUpToAnHourOfGameTime) {
  // Both limits are inclusive and describe the same hour: 216000 frames are 3600 seconds at 60
  // frames a second. Zero is allowed although a wait between 0 and 0.001 is not.
  auto script = ParseScript("frames 0\nframes 216000\nwait 0\nwait 0.001\nwait 3600\nwait 1e-3\n");
  ASSERT_TRUE(script.ok()) << script.error();
  EXPECT_EQ(std::get<RunFrames>((*script)[1].command).count, 216000);
  EXPECT_EQ(std::get<WaitSeconds>((*script)[4].command).seconds, 3600.0f);
  EXPECT_EQ(std::get<WaitSeconds>((*script)[5].command).seconds, 0.001f);
}

TEST(ReplayScript, TheFirstBadLineStopsTheScriptWithItsNumber) {
  static constexpr const char* kBadWait =
      "script line 1: wait needs a number of seconds: 0, or from 0.001 to 3600 (an hour of game "
      "time)";
  static const std::string kBadScreen =
      ": screen needs a width and a height in pixels, each from 1 to 100000";
  static const std::string kBadKey =
      ": key must be left, right, up, down, tab, enter, space, u, z, r or h, after any of shift+ "
      "and ctrl+, not ";
  struct Case {
    const char* text;
    std::string error;
  };
  const Case cases[] = {
      {"frames 1\njump 2 3\n", "script line 2: unknown command 'jump'"},
      {"frames -1",
       "script line 1: frames needs a whole number of frames from 0 to 216000 (an hour of game "
       "time)"},
      {"frames 1\nframes 216001",
       "script line 2: frames needs a whole number of frames from 0 to 216000 (an hour of game "
       "time)"},
      {"frames 99999999999",
       "script line 1: frames needs a whole number of frames from 0 to 216000 (an hour of game "
       "time)"},
      {"wait 3e38", kBadWait},
      {"wait 3600.5", kBadWait},
      {"wait 1e-40", kBadWait},
      {"wait 0.0009", kBadWait},
      {"wait -1", kBadWait},
      {"wait nan", kBadWait},
      {"wait inf", kBadWait},
      {"wait 1s", kBadWait},
      {"swipe 1 2 sideways",
       "script line 1: swipe direction must be up, down, left or right, not 'sideways'"},
      {"tap 1", "script line 1: expected 'tap X Y'"},
      {"type", "script line 1: expected 'type TEXT'"},
      {"type   # only a comment", "script line 1: expected 'type TEXT'"},
      {"typed hello", "script line 1: unknown command 'typed'"},
      {"touch pressed 1 2",
       "script line 1: touch phase must be began, moved, stationary, ended or cancelled"},
      {"frames 1\nfoo\x1b[31m\x01\xff",
       "script line 2: unknown command 'foo\\u001b[31m\\u0001\xEF\xBF\xBD'"},
      {"swipe 1 2 \x07",
       "script line 1: swipe direction must be up, down, left or right, not '\\u0007'"},
      {"\n\nscreen 0 100", "script line 3" + kBadScreen},
      {"frames 1\nscreen 200000000 400000000", "script line 2" + kBadScreen},
      {"screen 100001 100", "script line 1" + kBadScreen},
      {"screen 100 -5", "script line 1" + kBadScreen},
      {"key", "script line 1: expected 'key NAME'"},
      {"key q", "script line 1" + kBadKey + "'q'"},
      {"key alt+tab", "script line 1" + kBadKey + "'alt+tab'"},
      {"key ctrl+", "script line 1" + kBadKey + "'ctrl+'"},
  };
  for (const Case& c : cases) {
    auto script = ParseScript(c.text);
    // The text is printed on failure because the rows have no names, and the error may be read
    // only once the parse is known to have failed.
    ASSERT_FALSE(script.ok()) << c.text;
    EXPECT_EQ(script.error(), c.error);
  }
}

}  // namespace
}  // namespace replay
