#include "engine/input_field.h"

#include "engine/engine.h"
#include "engine/ui.h"

namespace engine {

void InputField::Type(const std::string& typed) {
  const std::string before = text;
  for (const char c : typed) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\b') {
      // Whole UTF-8 characters: continuation bytes go with their lead byte.
      while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
      }
      if (!text.empty()) text.pop_back();
    } else if (u >= 0x20 && u != 0x7f && text.size() < characterLimit) {
      text.push_back(c);
    }
  }
  // A limit that cut a character in two drops the rest of it.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80 &&
         text.size() == characterLimit) {
    std::size_t lead = text.size() - 1;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) --lead;
    const auto b = static_cast<unsigned char>(text[lead]);
    const std::size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (text.size() - lead >= need) break;
    text.resize(lead);
  }
  if (textComponent && text != before) textComponent->text = text;
}

void InputField::Update() {
  const std::string& typed = engine().input().inputString();
  if (!typed.empty()) Type(typed);
}

}  // namespace engine
