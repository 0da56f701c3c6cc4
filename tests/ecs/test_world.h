/*
 * Declares the components, listener interface and context that the tests use, with one component
 * list expanded by the framework's macro into the typed entity and context.
 */
#pragma once

// A small context for testing the framework on its own.

#include <string>

#include "ecs/declare.h"

namespace ecs_test {

struct Cell {
  int x = 0;
  int y = 0;
  bool operator==(const Cell&) const = default;
};

struct CellHash {
  std::size_t operator()(const Cell& c) const {
    // Each coordinate is cast before it is multiplied, so negative or large values wrap as
    // unsigned numbers instead of overflowing an int.
    return static_cast<std::size_t>(c.x) * 73856093u ^ static_cast<std::size_t>(c.y) * 19349663u;
  }
};

class ICellListener {
 public:
  virtual ~ICellListener() = default;
  virtual void OnCell(ecs::Entity& entity, Cell value) = 0;
};

struct CellComponent {
  Cell value;
};
struct NameComponent {
  std::string value;
};
struct ScoreComponent {
  int current = 0;
  int best = 0;
};
struct MarkedComponent {};
using CellListenerComponent = ecs::ListenerComponent<ICellListener>;

// Each row gives the kind of component, its name in both spellings, and the type that stores it.
#define TEST_COMPONENTS(X)                 \
  X(DATA, Cell, cell, CellComponent)       \
  X(DATA, Name, name, NameComponent)       \
  X(FLAG, Marked, marked, MarkedComponent) \
  X(UNIQUE, Score, score, ScoreComponent)  \
  X(LISTENER, CellListener, cellListener, CellListenerComponent)

ECS_DECLARE_CONTEXT(Test, "Test", TEST_COMPONENTS)

}  // namespace ecs_test
