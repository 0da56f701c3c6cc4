#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace levels {

enum class Element : std::uint8_t { C, H, N, O, S };

char ElementLetter(Element element);

// Character code t (1..5) is element t - 1; end cell code -t belongs to the same element.
std::optional<Element> ElementOfCode(std::int32_t code);

// The element kinds of a level as the level book finds them: the raw Setup text is searched for
// "-1" .. "-5", giving C, H, N, O, S in that order, each at most once.
std::vector<Element> ElementsOfSetup(std::string_view setup_text);

}  // namespace levels
