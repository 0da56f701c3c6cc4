#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "ecs/component_info.h"

namespace ecs {

class Entity;

// Matches entities by component indices: all of one set, any of another, none of a third.
class Matcher {
 public:
  static Matcher AllOf(std::initializer_list<int> indices);
  static Matcher AllOf(std::initializer_list<Matcher> matchers);
  static Matcher AnyOf(std::initializer_list<int> indices);
  static Matcher AnyOf(std::initializer_list<Matcher> matchers);

  Matcher& WithAnyOf(std::initializer_list<int> indices);
  Matcher& NoneOf(std::initializer_list<int> indices);
  // The component names used by the text form, e.g. "AllOf(Position, Piece)".
  Matcher& WithNames(const ContextInfo* info);

  bool Matches(const Entity& entity) const;

  const std::vector<int>& allOf() const { return allOf_; }
  const std::vector<int>& anyOf() const { return anyOf_; }
  const std::vector<int>& noneOf() const { return noneOf_; }
  // Every index the matcher looks at, sorted and without repeats.
  const std::vector<int>& indices() const { return indices_; }
  const ContextInfo* names() const { return names_; }

  std::string ToString() const;
  std::size_t Hash() const;
  bool operator==(const Matcher& other) const {
    return allOf_ == other.allOf_ && anyOf_ == other.anyOf_ && noneOf_ == other.noneOf_;
  }

 private:
  void Refresh();

  std::vector<int> allOf_;
  std::vector<int> anyOf_;
  std::vector<int> noneOf_;
  std::vector<int> indices_;
  const ContextInfo* names_ = nullptr;
};

struct MatcherHash {
  std::size_t operator()(const Matcher& m) const { return m.Hash(); }
};

}  // namespace ecs
