#include "platform/core/object.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include <cxxabi.h>

namespace clamber {
namespace {

struct SlotTable {
  std::deque<std::uint32_t> generations;  // A deque, because handles point into it.
  std::vector<std::uint32_t*> free;
};

// Never destroyed: a static handle may be tested at any point of the process's life.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

std::uint32_t* TakeSlot() {
  SlotTable& table = Slots();
  if (table.free.empty()) return &table.generations.emplace_back(0);
  std::uint32_t* slot = table.free.back();
  table.free.pop_back();
  return slot;
}

}  // namespace

Object::Object() : _lifetime(TakeSlot()) {}

Object::~Object() { EndLifetime(); }

void Object::EndLifetime() {
  if (!_lifetime.alive()) return;
  ++*_lifetime._slot;
  Slots().free.push_back(_lifetime._slot);
}

std::string Object::typeName() const {
  const char* mangled = typeid(*this).name();
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
  const std::string full = readable ? readable.get() : mangled;
  const std::size_t scope = full.rfind(':', full.find('<'));
  return scope == std::string::npos ? full : full.substr(scope + 1);
}

}  // namespace clamber
