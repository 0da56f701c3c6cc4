/*
 * Generates a whole typed context by expanding the same component table again and again, each time
 * with another row macro. The information and the index enum come first, because the entity,
 * matcher and context classes reach them through their Lookup alias. Entity accessors take a
 * record from MakeRecord, or the shared one for a flag, and pass it to the add and replace
 * operations of Entity. Context accessors find the one carrier through the cached single-component
 * group and then use that entity's accessors. Every expansion follows the row order, so names,
 * records and indices stay aligned.
 */
#pragma once

// Declares a context from one table of its components, one line per component:
//
//   #define MY_COMPONENTS(X)
//     X(DATA, Tile, tile, TileComponent)
//     X(FLAG, Destroyed, destroyed, DestroyedComponent)
//     X(UNIQUE, Score, score, ScoreComponent)
//     X(LISTENER, TileListener, tileListener, TileListenerComponent)
//   (each row ending in a line continuation)
//   ECS_DECLARE_CONTEXT(Game, "Game", MY_COMPONENTS)
//
// gives GameComponentsLookup (index constants, TotalComponents, componentNames,
// componentTypes), GameEntity with the named accessors (hasTile, tile, AddTile, ReplaceTile,
// RemoveTile; isDestroyed; AddTileListener(listener) ...), GameMatcher (GameMatcher::Tile(),
// AllOf, AnyOf) and GameContext with the accessors of its unique components (scoreEntity,
// score, hasScore, SetScore, ReplaceScore, RemoveScore). A row's position is its index.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/component_info.h"
#include "ecs/context.h"
#include "ecs/entity.h"
#include "ecs/error.h"
#include "ecs/matcher.h"

namespace ecs {

// The record of a component that holds listeners.
template <class TListener>
struct ListenerComponent {
  using Listener = TListener;
  // The pointers are not owned: taking a listener or the whole component away leaves the listener
  // itself alone. A listener must therefore be removed before it is destroyed if the list will
  // still be read. The same pointer may stand in the list more than once.
  std::vector<TListener*> value;
};

}  // namespace ecs

// Each row becomes one enumerator, and its trailing comma lets TotalComponents follow the last row
// and equal the number of rows. Rows Tile, Destroyed and Score give 0, 1 and 2, and
// TotalComponents is 3. A row inserted in the middle renumbers those after it, so code must use
// the enumerators and not written-out numbers.
#define ECS_LOOKUP_ENTRY(kind, Name, lower, Type) Name,
// Fills both the vector in the context information and the constexpr array in the lookup, so the
// text at position i belongs to index i in either place.
#define ECS_NAME_ENTRY(kind, Name, lower, Type) #Name,
// Gives the type exactly as the row spells it, which is the text RequireSingle puts into its error
// message. A type with a comma, such as Pair<int, int>, would be split into two macro arguments
// and no longer fit the four parameters; such a type needs an alias.
#define ECS_TYPE_ENTRY(kind, Name, lower, Type) #Type,
// The kind is used as an enumerator of ComponentKind, so a row with any other word does not
// compile. The type must be complete where the context is declared, since its size and alignment
// are taken here, and it must be default-constructible, since the stored construct function makes
// a default record.
#define ECS_INFO_ENTRY(kind, Name, lower, Type) \
  ::ecs::ComponentInfo::Of<Type, ::ecs::ComponentKind::kind>(#Name, #Type),

// ---- entity accessors ----
#define ECS_ENTITY_DATA(Name, lower, Type)                                                 \
  bool has##Name() const {                                                                 \
    return HasComponent(Lookup::Name);                                                     \
  }                                                                                        \
  const Type& lower() const {                                                              \
    return Get<Type>(Lookup::Name);                                                        \
  }                                                                                        \
  template <class... A>                                                                    \
  Self& Add##Name(A&&... a) {                                                              \
    AddComponent(Lookup::Name, MakeRecord<Type>(Lookup::Name, std::forward<A>(a)...));     \
    return *this;                                                                          \
  }                                                                                        \
  template <class... A>                                                                    \
  Self& Replace##Name(A&&... a) {                                                          \
    ReplaceComponent(Lookup::Name, MakeRecord<Type>(Lookup::Name, std::forward<A>(a)...)); \
    return *this;                                                                          \
  }                                                                                        \
  Self& Remove##Name() {                                                                   \
    RemoveComponent(Lookup::Name);                                                         \
    return *this;                                                                          \
  }

// On the entity a unique component behaves like plain data, and nothing here looks for another
// carrier. That check sits in the context's Set accessor, so code that adds the component directly
// to an entity must itself make sure that no other entity has it.
#define ECS_ENTITY_UNIQUE(Name, lower, Type) ECS_ENTITY_DATA(Name, lower, Type)

// Setting a flag to the value it has does nothing at all, not even a notification.
#define ECS_ENTITY_FLAG(Name, lower, Type)                          \
  bool is##Name() const {                                           \
    return HasComponent(Lookup::Name);                              \
  }                                                                 \
  Self& is##Name(bool value) {                                      \
    if (value != is##Name()) {                                      \
      if (value) {                                                  \
        AddComponent(Lookup::Name, &::ecs::sharedFlagRecord<Type>); \
      } else {                                                      \
        RemoveComponent(Lookup::Name);                              \
      }                                                             \
    }                                                               \
    return *this;                                                   \
  }

// Adding or removing one listener edits a copy of the list and stores it with Replace, so groups
// hear of the change, and a first listener also creates the component. Removal needs the component
// to be present and erases only the first match; an unknown listener still causes a replacement.
// From a, b, removing a leaves b; removing b then drops the component if removeComponentWhenEmpty
// is true, and otherwise keeps it with an empty list.
#define ECS_ENTITY_LISTENER(Name, lower, Type)                                           \
  using Name##List = std::vector<typename Type::Listener*>;                              \
  bool has##Name() const {                                                               \
    return HasComponent(Lookup::Name);                                                   \
  }                                                                                      \
  const Type& lower() const {                                                            \
    return Get<Type>(Lookup::Name);                                                      \
  }                                                                                      \
  Self& Add##Name(Name##List value) {                                                    \
    AddComponent(Lookup::Name, MakeRecord<Type>(Lookup::Name, std::move(value)));        \
    return *this;                                                                        \
  }                                                                                      \
  Self& Replace##Name(Name##List value) {                                                \
    ReplaceComponent(Lookup::Name, MakeRecord<Type>(Lookup::Name, std::move(value)));    \
    return *this;                                                                        \
  }                                                                                      \
  Self& Remove##Name() {                                                                 \
    RemoveComponent(Lookup::Name);                                                       \
    return *this;                                                                        \
  }                                                                                      \
  Self& Add##Name(typename Type::Listener* listener) {                                   \
    Name##List list = has##Name() ? lower().value : Name##List{};                        \
    list.push_back(listener);                                                            \
    return Replace##Name(std::move(list));                                               \
  }                                                                                      \
  Self& Remove##Name(typename Type::Listener* listener, bool removeComponentWhenEmpty) { \
    Name##List list = lower().value;                                                     \
    auto it = std::find(list.begin(), list.end(), listener);                             \
    if (it != list.end()) list.erase(it);                                                \
    if (removeComponentWhenEmpty && list.empty()) return Remove##Name();                 \
    return Replace##Name(std::move(list));                                               \
  }

// Picks the accessor set by pasting the kind onto the macro name: (DATA, Tile, tile,
// TileComponent) becomes ECS_ENTITY_DATA(Tile, tile, TileComponent). A new kind needs a macro of
// this family, one of the ECS_CONTEXT_ family and an enumerator in ComponentKind.
#define ECS_ENTITY_ACCESSORS(kind, Name, lower, Type) ECS_ENTITY_##kind(Name, lower, Type)

// ---- context accessors (unique components only) ----
#define ECS_CONTEXT_DATA(Name, lower, Type)
// Many entities may carry the same flag, so the context has no single one to offer. The empty
// macro must still exist, or the row would leave an unexpanded name in the class body and break
// the build.
#define ECS_CONTEXT_FLAG(Name, lower, Type)
// Listener lists belong to individual entities and are reached through them, so these rows add
// nothing to the context either.
#define ECS_CONTEXT_LISTENER(Name, lower, Type)
// The lookup goes through GroupOf, which makes the group on first use, so even the reading
// accessors are not const. With no carrier, the Entity accessor returns null, while reading the
// value or removing it throws. Set throws if a carrier exists and otherwise creates a fresh
// entity; Replace falls back to Set, or changes the existing entity and keeps its other
// components. Comments inside the body must use the block form, because a line comment would
// swallow the continued lines after it.
#define ECS_CONTEXT_UNIQUE(Name, lower, Type)                                                 \
  EntityType* lower##Entity() {                                                               \
    return SingleEntity(Lookup::Name);                                                        \
  }                                                                                           \
  const Type& lower() {                                                                       \
    return RequireSingle(Lookup::Name).lower();                                               \
  }                                                                                           \
  bool has##Name() {                                                                          \
    return lower##Entity() != nullptr;                                                        \
  }                                                                                           \
  template <class... A>                                                                       \
  EntityType& Set##Name(A&&... a) {                                                           \
    if (has##Name()) {                                                                        \
      throw ::ecs::EcsError(std::string("Could not set " #Name "!\n") + std::string(name()) + \
                                " already has an entity with " #Type "!",                     \
                            "You should check if the context already has a " #lower           \
                            "Entity before setting it or use context.Replace" #Name "().");   \
    }                                                                                         \
    EntityType& e = CreateEntity();                                                           \
    e.Add##Name(std::forward<A>(a)...);                                                       \
    return e;                                                                                 \
  }                                                                                           \
  template <class... A>                                                                       \
  EntityType& Replace##Name(A&&... a) {                                                       \
    EntityType* e = lower##Entity();                                                          \
    if (!e) return Set##Name(std::forward<A>(a)...);                                          \
    e->Replace##Name(std::forward<A>(a)...);                                                  \
    return *e;                                                                                \
  }                                                                                           \
  /* Destroys the whole entity that carries the component. */                                 \
  void Remove##Name() {                                                                       \
    RequireSingle(Lookup::Name).Destroy();                                                    \
  }

// Works on every row, but only unique ones produce code: (UNIQUE, Score, score, ScoreComponent)
// yields scoreEntity, SetScore and the rest, while a DATA row expands to nothing.
#define ECS_CONTEXT_ACCESSORS(kind, Name, lower, Type) ECS_CONTEXT_##kind(Name, lower, Type)

// The matcher is built on the first call and shared by later ones, so it can be used while other
// static objects are still being initialised. The names it points to live in a function-local
// static and stay valid for callers. The index must be written as Lookup::Name, since the bare
// name would mean this function itself.
#define ECS_MATCHER_ENTRY(kind, Name, lower, Type)                        \
  static const ::ecs::Matcher& Name() {                                   \
    static const ::ecs::Matcher m =                                       \
        ::ecs::Matcher::AllOf({Lookup::Name}).WithNames(&Lookup::info()); \
    return m;                                                             \
  }

// The context information is made at namespace scope, where a component type that shares
// its name with a component (BoardStatus) still names the type.
#define ECS_DECLARE_CONTEXT(Prefix, NameText, TABLE)                                          \
  inline const ::ecs::ContextInfo& Prefix##ContextInfo() {                                    \
    static const ::ecs::ContextInfo info{                                                     \
        NameText, {TABLE(ECS_NAME_ENTRY)}, {TABLE(ECS_TYPE_ENTRY)}, {TABLE(ECS_INFO_ENTRY)}}; \
    return info;                                                                              \
  }                                                                                           \
                                                                                              \
  struct Prefix##ComponentsLookup {                                                           \
    enum : int { TABLE(ECS_LOOKUP_ENTRY) TotalComponents };                                   \
    static constexpr std::array<std::string_view, TotalComponents> componentNames{            \
        TABLE(ECS_NAME_ENTRY)};                                                               \
    static constexpr std::array<std::string_view, TotalComponents> componentTypes{            \
        TABLE(ECS_TYPE_ENTRY)};                                                               \
    static const ::ecs::ContextInfo& info() { return Prefix##ContextInfo(); }                 \
  };                                                                                          \
                                                                                              \
  class Prefix##Entity : public ::ecs::Entity {                                               \
   public:                                                                                    \
    using Lookup = Prefix##ComponentsLookup;                                                  \
    using Self = Prefix##Entity;                                                              \
    TABLE(ECS_ENTITY_ACCESSORS)                                                               \
  };                                                                                          \
                                                                                              \
  struct Prefix##Matcher {                                                                    \
    using Lookup = Prefix##ComponentsLookup;                                                  \
    TABLE(ECS_MATCHER_ENTRY)                                                                  \
    static ::ecs::Matcher AllOf(std::initializer_list<int> indices) {                         \
      return ::ecs::Matcher::AllOf(indices).WithNames(&Lookup::info());                       \
    }                                                                                         \
    static ::ecs::Matcher AllOf(std::initializer_list<::ecs::Matcher> matchers) {             \
      return ::ecs::Matcher::AllOf(matchers).WithNames(&Lookup::info());                      \
    }                                                                                         \
    static ::ecs::Matcher AnyOf(std::initializer_list<int> indices) {                         \
      return ::ecs::Matcher::AnyOf(indices).WithNames(&Lookup::info());                       \
    }                                                                                         \
    static ::ecs::Matcher AnyOf(std::initializer_list<::ecs::Matcher> matchers) {             \
      return ::ecs::Matcher::AnyOf(matchers).WithNames(&Lookup::info());                      \
    }                                                                                         \
  };                                                                                          \
                                                                                              \
  class Prefix##Context : public ::ecs::TypedContext<Prefix##Entity> {                        \
   public:                                                                                    \
    using Lookup = Prefix##ComponentsLookup;                                                  \
    using EntityType = Prefix##Entity;                                                        \
    Prefix##Context() : ::ecs::TypedContext<Prefix##Entity>(Lookup::info()) {}                \
    TABLE(ECS_CONTEXT_ACCESSORS)                                                              \
  };
