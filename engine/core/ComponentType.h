#pragma once
// ComponentType: what core knows of a component class registered by name: the name, and how to call one of its
// operations without an argument (Component::invoke). The content registry describes the rest (fields, typed
// operations, how scene files set them) in TypeInfo, which extends this.
//
// Lookup by C++ type goes through one function that the registry installs when its first type is added; with
// no registry (or an unregistered class) of() is nullptr.
#include <string>
#include <typeindex>

namespace eng {

class Component;

struct ComponentType {
  using Lookup = const ComponentType* (*)(std::type_index type);

  std::string name;

  virtual ~ComponentType() = default;
  // Calls the operation named `operation`; false when there is none of that name or it needs an argument.
  virtual bool callWithoutArgument(Component& target, const std::string& operation) const = 0;

  static void setLookup(Lookup lookup);
  static const ComponentType* of(std::type_index type);
};

}  // namespace eng
