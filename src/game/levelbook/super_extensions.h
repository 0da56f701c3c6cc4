#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "game/frame/contexts/enums.h"

namespace slidelab {

// The values of an enumeration in ascending order; specialised per enumeration.
template <class T>
struct EnumValues;

template <>
struct EnumValues<ChemicalType> {
  static constexpr std::array<ChemicalType, 20> values = [] {
    std::array<ChemicalType, 20> all{};
    for (int i = 0; i < 20; ++i)
      all[static_cast<std::size_t>(i)] = static_cast<ChemicalType>(i + 1);
    return all;
  }();
};

template <>
struct EnumValues<ElementType> {
  static constexpr std::array<ElementType, 5> values = {
      ElementType::C, ElementType::H, ElementType::N, ElementType::O, ElementType::S};
};

template <>
struct EnumValues<GameLevel> {
  static constexpr std::array<GameLevel, 40> values = [] {
    std::array<GameLevel, 40> all{};
    for (int i = 0; i < 40; ++i) {
      all[static_cast<std::size_t>(i)] = static_cast<GameLevel>((i / 5 + 1) * 100 + i % 5 + 1);
    }
    return all;
  }();
};

namespace SuperExtensions {

// The value at that position; the first value for a position outside the list.
template <class T>
T GetEnumByIndex(int index) {
  const auto& values = EnumValues<T>::values;
  if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return values.front();
  return values[static_cast<std::size_t>(index)];
}

// The value after e; after the last value (or for a value not in the list), the first.
template <class T>
T GetNextAvailableEnum(T e) {
  const auto& values = EnumValues<T>::values;
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    if (values[i] == e) return values[i + 1];
  }
  return values.front();
}

}  // namespace SuperExtensions
}  // namespace slidelab
