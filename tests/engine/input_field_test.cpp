/*
 * Tests the text field from both ends. The first test calls Type directly and checks which bytes
 * stay in the field; the others queue text or a composition on the headless platform, run a frame,
 * and compare the field's own text, the label that displays it and the keyboard request the
 * platform received. Changes made between frames, such as deactivating the object, are checked
 * after frames have run.
 */
#include "engine/input_field.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

class InputFieldTest : public EngineTest {
 protected:
  // Makes a new object on every call, so a case starts with a fresh field; the limit counts bytes,
  // not characters.
  engine::InputField& Field(std::size_t limit) {
    auto* field = engine().CreateObject("Field")->AddComponent<engine::InputField>();
    field->characterLimit = limit;
    return *field;
  }
};

// What typing leaves in a field: whole characters of well-formed UTF-8 only, within the
// limit in bytes.
TEST_F(InputFieldTest, KeepsWholeWellFormedCharactersWithinItsLimit) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string before;
    std::string typed;
    std::size_t limit;
    std::string after;
  };
  // Room is judged by a character's full length: "abc" plus two bytes is 5, over the limit of 4,
  // so nothing is added. Typing stops at the first character that does not fit: with limit 3, the
  // x after the refused two-byte character would have had room, yet only "ab" stays. A replacement
  // needs three bytes like any other character of that length.
  const Case cases[] = {
      {"a two-byte character one byte short of room", "abc", "\xC3\xA9", 4, "abc"},
      {"a three-byte character two bytes short", "ab", "\xE2\x82\xAC", 4, "ab"},
      {"a four-byte character that fits exactly", "a", "\xF0\x9F\x98\x80", 5, "a\xF0\x9F\x98\x80"},
      {"the limit reached in the middle of the typing", "", "ab\xC3\xA9x", 3, "ab"},
      {"a byte that is never UTF-8", "",
       "a\xFF"
       "b",
       10, "a" + fffd + "b"},
      {"a lone continuation byte", "", "\x80", 10, fffd},
      {"a sequence cut short, then a letter", "", "\xE2\x82x", 10, fffd + "x"},
      {"an overlong encoding", "", "\xC0\xAF", 10, fffd + fffd},
      {"an encoded surrogate", "", "\xED\xA0\x80", 10, fffd + fffd + fffd},
      {"a code point past U+10FFFF", "", "\xF4\x90\x80\x80", 20, fffd + fffd + fffd + fffd},
      {"a replacement with no room for it", "ab", "\xFF", 4, "ab"},
      {"control characters, DEL and C1 controls", "",
       "a\tb\x7F\xC2\x85"
       "c\r",
       10, "abc"},
      {"backspace erases a whole character", "a\xC3\xA9", "\b", 10, "a"},
      {"backspace on an empty field", "", "\b\bz", 10, "z"},
  };
  for (const Case& c : cases) {
    engine::InputField& field = Field(c.limit);
    // Set directly, without going through Type, so that only the typed part is under test.
    field.text = c.before;
    field.Type(c.typed);
    EXPECT_EQ(field.text, c.after) << c.what;
  }
}

// The backend's keyboard follows the field: on while it is active, with where it is and what
// it holds, off once it is not; Enter submits once, and a composition is shown, not typed.
TEST_F(InputFieldTest, HoldsTheKeyboardWhileActiveAndSubmitsOnEnter) {
  engine::SceneObject& object = *engine().CreateObject("Field");
  object.localPosition = {100, 40, 0};
  object.AddComponent<engine::RectTransform>()->sizeDelta = {200, 50};
  auto* label = object.AddComponent<engine::TextLabel>();
  label->fontSize = 20;
  auto* field = object.AddComponent<engine::InputField>();
  field->textComponent = label;
  int submitted = 0;
  field->onSubmit.AddListener([&] { ++submitted; });
  EXPECT_EQ(platform_.textInput(), nullptr);

  RunFrames(1);
  ASSERT_NE(platform_.textInput(), nullptr);
  // The area is given by its corner: the object stands at {100, 40}, and taking off half its size,
  // {100, 25}, gives {0, 15}.
  EXPECT_EQ(platform_.textInput()->area, (engine::Rect{0, 15, 200, 50}));
  platform_.QueueText("hi");
  RunFrames(1);
  EXPECT_EQ(platform_.textInput()->text, "hi");

  platform_.SetComposition("\xE3\x81\x8B");
  RunFrames(1);
  EXPECT_EQ(field->text, "hi");
  // The unfinished composition appears in the label only; the field's text stays "hi" until
  // something is really typed.
  EXPECT_EQ(label->text, "hi\xE3\x81\x8B");
  platform_.SetComposition("");
  // The first newline submits and the rest of that input is dropped: "more" is not added, and the
  // second newline does not submit again.
  platform_.QueueText("\nmore\n");
  RunFrames(1);
  EXPECT_EQ(submitted, 1);
  EXPECT_EQ(field->text, "hi");
  EXPECT_EQ(label->text, "hi");

  object.SetActive(false);
  RunFrames(1);
  // The keyboard request is withdrawn when the field's object becomes inactive, and must return
  // once it is active again.
  EXPECT_EQ(platform_.textInput(), nullptr);
  object.SetActive(true);
  RunFrames(1);
  ASSERT_NE(platform_.textInput(), nullptr);
  object.Destroy();
  RunFrames(2);
  EXPECT_EQ(platform_.textInput(), nullptr);
}

// The caret stands after the text, the composition too, steady while the player types and
// blinking (half a second on, half off) once they stop.
TEST_F(InputFieldTest, ItsCaretFollowsTheTextAndBlinksWhenTypingStops) {
  engine::SceneObject& object = *engine().CreateObject("Field");
  object.AddComponent<engine::RectTransform>()->sizeDelta = {400, 50};
  auto* label = object.AddComponent<engine::TextLabel>();
  label->fontSize = 20;
  auto* field = object.AddComponent<engine::InputField>();
  field->textComponent = label;
  field->caret = "|";

  RunFrames(1);
  EXPECT_EQ(label->text, "|");
  platform_.QueueText("hi");
  RunFrames(1);
  EXPECT_EQ(label->text, "hi|");
  platform_.SetComposition("\xE3\x81\x8B");
  RunFrames(1);
  EXPECT_EQ(label->text, "hi\xE3\x81\x8B|");
  // Ending the composition is the last change before the blink test, so the steady half second is
  // measured from about here.
  platform_.SetComposition("");
  struct Moment {
    int frames;  // at 60 a second
    const char* shown;
  };
  // Half a second is 30 frames. The checks fall 20, 35, 55 and 65 frames after the last change: on
  // before 30, off from 30 to 60, then on again. They keep about five frames away from a switch,
  // so a frame of difference does not matter.
  const Moment moments[] = {{20, "hi|"}, {15, "hi"}, {20, "hi"}, {10, "hi|"}};
  for (const Moment& m : moments) {
    RunFrames(m.frames);
    EXPECT_EQ(label->text, m.shown);
  }
  platform_.QueueText("!");
  RunFrames(1);
  EXPECT_EQ(label->text, "hi!|") << "typing shows it at once";
}

}  // namespace
}  // namespace enginetest
