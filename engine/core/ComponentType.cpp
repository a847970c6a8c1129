/*
 * Keeps one process-wide function that maps a C++ type to its ComponentType.
 */
#include "engine/core/ComponentType.h"

namespace eng {
namespace {

ComponentType::Lookup gLookup = nullptr;

}  // namespace

void ComponentType::setLookup(Lookup lookup) { gLookup = lookup; }

const ComponentType* ComponentType::of(std::type_index type) { return gLookup ? gLookup(type) : nullptr; }

}  // namespace eng
