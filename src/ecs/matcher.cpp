/*
 * Builds matchers from sets of component indices and tests, prints and hashes them. The factories
 * and the chained calls that add indices end in Refresh, which sorts each set and rebuilds the
 * combined list. Equality, hash and text therefore do not depend on the order or repetition in
 * which indices were given. The names serve the text only and take no part in equality or the
 * hash.
 */
#include "ecs/matcher.h"

#include <algorithm>

#include "ecs/entity.h"

namespace ecs {
namespace {

void SortUnique(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  // std::unique drops only neighbouring repeats, hence the sort first: {3, 1, 3} becomes {1, 3,
  // 3}, then {1, 3}.
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

std::vector<int> Merge(std::initializer_list<Matcher> matchers) {
  std::vector<int> out;
  for (const Matcher& m : matchers) {
    // Only simple all-of matchers combine; their indices are the ones that count.
    out.insert(out.end(), m.allOf().begin(), m.allOf().end());
  }
  SortUnique(out);
  return out;
}

// The first matcher that has names supplies them for the combined one. The pointer is not owned,
// so the info must outlive the matchers that print with it.
const ContextInfo* NamesOf(std::initializer_list<Matcher> matchers) {
  for (const Matcher& m : matchers) {
    if (m.names()) return m.names();
  }
  return nullptr;
}

void AppendPart(std::string& out, const char* label, const std::vector<int>& indices,
                const ContextInfo* names) {
  if (indices.empty()) return;
  if (!out.empty()) out += '.';
  out += label;
  out += '(';
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) out += ", ";
    const int index = indices[i];
    // An index past the known names is printed as its number, so a part may read "AllOf(Position,
    // 7)".
    if (names && index < static_cast<int>(names->componentNames.size())) {
      out += names->componentNames[static_cast<std::size_t>(index)];
    } else {
      out += std::to_string(index);
    }
  }
  out += ')';
}

}  // namespace

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
  Matcher m;
  m.allOf_.assign(indices);
  m.Refresh();
  return m;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
  Matcher m;
  m.allOf_ = Merge(matchers);
  m.names_ = NamesOf(matchers);
  m.Refresh();
  return m;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
  Matcher m;
  m.anyOf_.assign(indices);
  m.Refresh();
  return m;
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
  Matcher m;
  m.anyOf_ = Merge(matchers);
  m.names_ = NamesOf(matchers);
  m.Refresh();
  return m;
}

Matcher& Matcher::WithAnyOf(std::initializer_list<int> indices) {
  // Adds to the set already there instead of replacing it, and changes this matcher in place.
  anyOf_.insert(anyOf_.end(), indices);
  Refresh();
  return *this;
}

Matcher& Matcher::NoneOf(std::initializer_list<int> indices) {
  noneOf_.insert(noneOf_.end(), indices);
  Refresh();
  return *this;
}

Matcher& Matcher::WithNames(const ContextInfo* info) {
  names_ = info;
  return *this;
}

bool Matcher::Matches(const Entity& entity) const {
  // An empty set imposes no condition, so a matcher with three empty sets matches every entity.
  return (allOf_.empty() || entity.HasComponents(allOf_)) &&
         (anyOf_.empty() || entity.HasAnyComponent(anyOf_)) &&
         (noneOf_.empty() || !entity.HasAnyComponent(noneOf_));
}

std::string Matcher::ToString() const {
  std::string out;
  AppendPart(out, "AllOf", allOf_, names_);
  AppendPart(out, "AnyOf", anyOf_, names_);
  AppendPart(out, "NoneOf", noneOf_, names_);
  return out;
}

std::size_t Matcher::Hash() const {
  std::size_t h = 17;
  auto mix = [&h](const std::vector<int>& v, std::size_t salt) {
    // The salt differs by set, so index 1 adds 3 as an all-of but 647 as an any-of. The size mixed
    // in afterwards marks where one set ends.
    for (int i : v) h = h * 31 + static_cast<std::size_t>(i) * salt;
    h = h * 31 + v.size();
  };
  mix(allOf_, 3);
  mix(anyOf_, 647);
  mix(noneOf_, 2053);
  return h;
}

// Must follow every change to the three sets. Group reads the front and back of indices_ as the
// lowest and highest index, and operator== compares the sets element by element. An index named in
// two sets appears once in indices_.
void Matcher::Refresh() {
  SortUnique(allOf_);
  SortUnique(anyOf_);
  SortUnique(noneOf_);
  indices_ = allOf_;
  indices_.insert(indices_.end(), anyOf_.begin(), anyOf_.end());
  indices_.insert(indices_.end(), noneOf_.begin(), noneOf_.end());
  SortUnique(indices_);
}

}  // namespace ecs
