/*
 * Demangles a type's runtime name and cuts off its namespaces, or works on the mangled name if
 * demangling fails.
 */
#include "platform/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace clamber {

std::string TypeName(std::type_index type) {
  const char* mangled = type.name();
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string full = readable ? readable.get() : mangled;
  // Searching back from the first '<' keeps template arguments whole: a::B<c::D> gives B<c::D>.
  const std::size_t scope = full.rfind(':', full.find('<'));
  return scope == std::string::npos ? full : full.substr(scope + 1);
}

}  // namespace clamber
