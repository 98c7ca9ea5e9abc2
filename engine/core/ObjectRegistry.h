#pragma once
// The slot table behind Ref<T>: every live Object has a slot; destroying the object bumps the
// slot's generation so every handle to it reads as null from then on. Main thread only.

#include "engine/core/Handle.h"

#include <cstdint>
#include <vector>

namespace sc {

class Object;

class ObjectRegistry {
 public:
  static Handle add(Object* object);
  static void remove(Handle handle);
  static Object* resolve(Handle handle);
  static std::size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<std::uint32_t>& freeSlots();
};

}  // namespace sc
