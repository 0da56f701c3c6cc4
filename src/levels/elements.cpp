/*
 * Turns setup codes into elements by arithmetic on the enum's values, so the order C, H, N, O, S
 * must stay the same in the enum, the letters and the end codes.
 */
#include "levels/elements.h"

#include <array>

namespace levels {

char ElementLetter(Element element) {
  constexpr std::array<char, 5> kLetters = {'C', 'H', 'N', 'O', 'S'};
  return kLetters[static_cast<std::size_t>(element)];
}

std::optional<Element> ElementOfCode(std::int32_t code) {
  // Dropping the sign makes 3 and -3 both N.
  const std::int32_t kind = code < 0 ? -code : code;
  if (kind < 1 || kind > 5) return std::nullopt;
  return static_cast<Element>(kind - 1);
}

std::vector<Element> ElementsOfSetup(std::string_view setup_text) {
  constexpr std::array<std::string_view, 5> kEndCodes = {"-1", "-2", "-3", "-4", "-5"};
  std::vector<Element> elements;
  for (std::size_t i = 0; i < kEndCodes.size(); ++i) {
    if (setup_text.find(kEndCodes[i]) != std::string_view::npos) {
      elements.push_back(static_cast<Element>(i));
    }
  }
  return elements;
}

}  // namespace levels
