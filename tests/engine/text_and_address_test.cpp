/*
 * Checks two places where outside text enters the engine: addresses passed to OpenURL and
 * characters typed into an input field. A fake platform records opened addresses and supplies the
 * typed text.
 */
#include <gmock/gmock.h>

#include "engine/input_field.h"
#include "engine/ui.h"
#include "engine_fixture.h"

namespace enginetest {
namespace {

using ::testing::ElementsAre;

class TextAndAddressTest : public EngineTest {};

TEST_F(TextAndAddressTest, OnlyPlainHttpAndHttpsAddressesReachThePlatform) {
  for (const char* url : {"https://example.org/terms", "HTTP://example.org/", "file:///etc/passwd",
                          "javascript:alert(1)", "https://example.org/a b", "https://x\n--flag",
                          "-https://x", "https://", "mailto:me@example.org", ""}) {
    // Two of the ten addresses pass, and the other eight log one error each. The scheme is matched
    // regardless of case, and the address is handed on unchanged.
    engine().OpenURL(url);
  }
  EXPECT_THAT(platform_.openedUrls(),
              ElementsAre("https://example.org/terms", "HTTP://example.org/"));
  EXPECT_EQ(logSink_->Count(engine::LogLevel::Error), 8);
}

TEST_F(TextAndAddressTest, AFieldTakesTypedTextErasesWholeCharactersAndKeepsItsLimit) {
  auto* object = engine().CreateObject("Field");
  auto* label = object->AddComponent<engine::TextLabel>();
  auto* field = object->AddComponent<engine::InputField>();
  field->textComponent = label;
  platform_.QueueText("Héllo\tthere\x01");
  RunFrames(1);
  EXPECT_EQ(field->text, "Héllothere");
  EXPECT_EQ(label->text, "Héllothere");
  // The field holds ten characters in eleven bytes, so nine erasures leave "H" only if é goes as
  // one.
  field->Type(std::string(9, '\b'));
  EXPECT_EQ(field->text, "H");
  field->characterLimit = 3;
  // The limit counts bytes: H takes 1 and é takes 2, which fills all 3.
  field->Type("ééé");  // two bytes each: the second would be cut in half
  EXPECT_EQ(field->text, "H\xc3\xa9");
  RunFrames(1);  // nothing typed
  EXPECT_EQ(field->text, "H\xc3\xa9");
}

}  // namespace
}  // namespace enginetest
