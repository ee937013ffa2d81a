#include "platform/core/object.h"

#include <deque>
#include <typeinfo>
#include <vector>

#include "platform/core/type_name.h"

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

std::string Object::typeName() const { return TypeName(typeid(*this)); }

}  // namespace clamber
