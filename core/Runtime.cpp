/*
 * Answers static look-ups from two borrowed pointers that bind sets and unbind clears. While they
 * are null, the accessors that return references fall back to function-local objects, so callers
 * still receive a usable one.
 */
#include "core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace Brindle::Gameplay {

namespace {
sc::KeyValueStore& detachedStore() {
  // Built on first use and shared by later unbound calls, so values written without a world stay
  // readable there.
  static sc::KeyValueStore store;
  return store;
}
const sc::AssetDatabase& emptyAssets() {
  static const sc::AssetDatabase assets;
  return assets;
}
}  // namespace

void Runtime::bind(sc::World& world, const sc::AssetDatabase& assets) {
  world_ = &world;
  assets_ = &assets;
}

void Runtime::unbind() {
  world_ = nullptr;
  assets_ = nullptr;
}

sc::World& Runtime::world() {
  if (!world_) {
    // Static code run before the program built its world: a programming error, not bad data.
    sc::log::error("error: the game runtime was used before a world was bound");
    static sc::World fallback;
    return fallback;
  }
  return *world_;
}

sc::KeyValueStore& Runtime::store() {
  if (!world_) return detachedStore();
  return world_->system<sc::SaveStore>().values();
}

bool Runtime::flushStore() { return world_ ? world_->system<sc::SaveStore>().flush() : true; }

const sc::AssetDatabase& Runtime::assets() { return assets_ ? *assets_ : emptyAssets(); }

}  // namespace Brindle::Gameplay
