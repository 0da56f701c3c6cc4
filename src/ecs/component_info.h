#pragma once

#include <cstddef>
#include <new>
#include <string_view>
#include <vector>

namespace ecs {

// A component record is a plain struct. The framework stores records type-erased and
// keeps, per component index, what it needs to make, recycle and free them.
enum class ComponentKind { DATA, FLAG, UNIQUE, LISTENER };

// The one record a flag type shares between all entities.
template <class T>
inline T sharedFlagRecord{};

struct ComponentInfo {
  std::string_view name;
  std::string_view typeName;
  ComponentKind kind;
  std::size_t size;
  std::size_t alignment;
  // Make and end a default record in memory the context provides.
  void (*construct)(void* where);
  void (*destruct)(void* record);
  // Flags carry no data: one shared record serves every entity.
  void* sharedRecord;

  bool isFlag() const { return kind == ComponentKind::FLAG; }

  // Only a flag instantiates its shared record: an unused record of every data type would
  // cost each program a guarded initialisation and an exit handler per source file.
  template <class T, ComponentKind Kind>
  static ComponentInfo Of(std::string_view name, std::string_view typeName) {
    void* shared = nullptr;
    if constexpr (Kind == ComponentKind::FLAG) shared = &sharedFlagRecord<T>;
    return ComponentInfo{name,
                         typeName,
                         Kind,
                         sizeof(T),
                         alignof(T),
                         [](void* where) { ::new (where) T(); },
                         [](void* record) { static_cast<T*>(record)->~T(); },
                         shared};
  }
};

// What a context knows about its components: its name and, in index order, the names,
// type names and record handling of every component kind.
struct ContextInfo {
  std::string_view name;
  std::vector<std::string_view> componentNames;
  std::vector<std::string_view> componentTypes;
  std::vector<ComponentInfo> components;

  int totalComponents() const { return static_cast<int>(components.size()); }
};

}  // namespace ecs
