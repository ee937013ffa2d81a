/*
 * Looks up objects by the class names of their components, using C++ run-time type information,
 * and measures the scene tree and the process's memory. The base classes come from the type
 * records of the Itanium C++ ABI and the memory from /proc, so this needs a compiler and a system
 * that have them.
 */
#include "playtest/observations.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <span>
#include <typeinfo>

#include <cxxabi.h>
#include <unistd.h>

#include "platform/scene/scene.h"

namespace clamber::playtest {
namespace {

// Compares the end of the demangled name. The `::` in front keeps "Generator" from matching
// `a::FoodGenerator`, and also means that a class outside any namespace is not found.
bool IsNamed(const std::type_info& type, std::string_view name) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return readable && std::string_view(readable.get()).ends_with("::" + std::string(name));
}

/// Whether the class, or any that it derives from, has that name.
bool IsKindOf(const std::type_info& type, std::string_view name) {
  if (IsNamed(type, name)) return true;
  // The ABI has one record type for a class with a single public, non-virtual base and another for
  // other derived classes; a class without bases is neither and ends the search.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    return IsKindOf(*single->__base_type, name);
  }
  const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
  if (several == nullptr) return false;
  // `__base_info` is declared with one element but continues for `__base_count` of them.
  const std::span<const abi::__base_class_type_info> bases(&several->__base_info[0],
                                                           several->__base_count);
  return std::any_of(bases.begin(), bases.end(),
                     [name](const auto& base) { return IsKindOf(*base.__base_type, name); });
}

// Leaves out the object itself: two children, one with a child of its own, make 3.
int CountDescendants(const GameObject& object) {
  int count = 0;
  for (const GameObject* child : object.children()) count += 1 + CountDescendants(*child);
  return count;
}

}  // namespace

std::vector<ObjectInfo> FindObjects(std::string_view componentType) {
  std::vector<ObjectInfo> found;
  const GameObject* last = nullptr;
  Scenes::top().ForEachInChildren<Component>([&](const Component& component) {
    const GameObject& object = component.gameObject();
    // Only the last match is remembered, so listing an object once relies on its components being
    // visited in a row.
    if (&object == last || !IsKindOf(typeid(component), componentType)) return;
    last = &object;
    found.push_back({object.name(), object.position()});
  });
  return found;
}

int CountObjects() { return CountDescendants(Scenes::top()); }

double ResidentMegabytes(const std::string& process) {
  // Both start at zero, so a process whose file cannot be opened gives 0. The numbers read are
  // pages: 25600 resident ones of 4096 bytes make 100 megabytes.
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/" + process + "/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace clamber::playtest
