/*
 * Turns element and chemical texts into enum values by searching short name lists, and element
 * values back into texts.
 */
#include "game/config/asset_configs.h"

#include <array>

namespace slidelab {
namespace {

// The index serves as the ElementType value, so the order must follow the enum: "N" parses to 2.
constexpr std::array<std::string_view, 5> kElementNames = {"C", "H", "N", "O", "S"};

}  // namespace

std::string_view ElementTypeNames::Name(ElementType type) {
  // A negative value becomes a huge index in this cast, so it also gives "?".
  const auto v = static_cast<std::size_t>(type);
  return v < kElementNames.size() ? kElementNames[v] : std::string_view("?");
}

bool ElementTypeNames::Parse(std::string_view text, ElementType& out) {
  for (std::size_t i = 0; i < kElementNames.size(); ++i) {
    if (kElementNames[i] == text) {
      out = static_cast<ElementType>(i);
      return true;
    }
  }
  return false;
}

bool ChemicalTypeNames::Parse(std::string_view text, ChemicalType& out) {
  // Chemical values start at 1, not 0. Without a match, out keeps its old value.
  for (int v = 1; v <= 20; ++v) {
    if (ChemicalTypeName(static_cast<ChemicalType>(v)) == text) {
      out = static_cast<ChemicalType>(v);
      return true;
    }
  }
  return false;
}

}  // namespace slidelab
