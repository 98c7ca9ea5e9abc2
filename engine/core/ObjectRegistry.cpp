/*
 * Hands out handles from a table of reusable slots. Removing an object raises its slot's
 * generation, so old handles stop resolving even after the index is used again.
 */
#include "engine/core/ObjectRegistry.h"

namespace sc {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots() {
  // A function-local static is built on first use, so objects created during static initialization
  // can register too.
  static std::vector<Slot> table;
  return table;
}

std::vector<std::uint32_t>& ObjectRegistry::freeSlots() {
  static std::vector<std::uint32_t> free;
  return free;
}

Handle ObjectRegistry::add(Object* object) {
  auto& table = slots();
  auto& free = freeSlots();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.size());
    table.push_back({});
  }
  table[index].object = object;
  // If {5, 1} is removed and slot 5 reused, the new handle is {5, 2} and {5, 1} resolves to null.
  return {index, table[index].generation};
}

void ObjectRegistry::remove(Handle handle) {
  // Without this, removing a handle twice would put its index on the free list twice.
  if (resolve(handle) == nullptr) return;
  Slot& slot = slots()[handle.index];
  slot.object = nullptr;
  // Skip 0 on wrap-around so a recycled slot can never match a null handle.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots().push_back(handle.index);
}

Object* ObjectRegistry::resolve(Handle handle) {
  const auto& table = slots();
  if (handle.isNull() || handle.index >= table.size()) return nullptr;
  const Slot& slot = table[handle.index];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t ObjectRegistry::liveCount() { return slots().size() - freeSlots().size(); }

}  // namespace sc
