#pragma once
// What the game's static code reaches without an object at hand: the running world, its save
// store and the designer data. The program binds them once the world is built and unbinds them
// before it goes; behaviours prefer their own world() and use this only from static code.

#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/KeyValueStore.h"

namespace Brindle::Gameplay {

class Runtime {
 public:
  static void bind(sc::World& world, const sc::AssetDatabase& assets);
  static void unbind();
  static bool isBound() { return world_ != nullptr; }

  static sc::World& world();
  // The save store of the bound world; an in-memory store when nothing is bound, so static code
  // called from tests without a world still gets defaults instead of a crash.
  static sc::KeyValueStore& store();
  // Writes pending store changes to disk now.
  static bool flushStore();
  static const sc::AssetDatabase& assets();

 private:
  static inline sc::World* world_ = nullptr;
  static inline const sc::AssetDatabase* assets_ = nullptr;
};

// Binds for the lifetime of a scope; tests use it around a world of their own.
class RuntimeBinding {
 public:
  RuntimeBinding(sc::World& world, const sc::AssetDatabase& assets) { Runtime::bind(world, assets); }
  ~RuntimeBinding() { Runtime::unbind(); }
  RuntimeBinding(const RuntimeBinding&) = delete;
  RuntimeBinding& operator=(const RuntimeBinding&) = delete;
};

}  // namespace Brindle::Gameplay
