#pragma once

#include <cstddef>
#include <string>

#include "engine/behaviour.h"

namespace engine {

class TextLabel;

// A one-field text entry: while its object is active, what the player types (the frame's
// input string) is added to `text`, '\b' erases the last character, other control
// characters are dropped. The label, if any, shows the text.
class InputField : public Behaviour {
 public:
  std::string text;
  // In bytes of UTF-8; further typing is ignored.
  std::size_t characterLimit = 1000;
  TextLabel* textComponent = nullptr;

  // Applies typed characters as a frame does (for callers that feed it themselves).
  void Type(const std::string& typed);

 protected:
  void Update() override;
};

}  // namespace engine
