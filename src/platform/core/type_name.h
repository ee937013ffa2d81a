// How logs and tools name a class.
#pragma once

#include <string>
#include <typeindex>

namespace clamber {

/// As it is written in the source, without namespaces.
std::string TypeName(std::type_index type);

}  // namespace clamber
