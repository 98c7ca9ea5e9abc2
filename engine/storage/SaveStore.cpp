#include "engine/storage/SaveStore.h"

#include "engine/core/World.h"

namespace sc {

SaveStore::SaveStore(World&) {}

// The world destroys its systems after its objects, so whatever their last hooks wrote is kept.
SaveStore::~SaveStore() { flush(); }

bool SaveStore::open(const std::filesystem::path& saveDirectory) { return store_.open(saveDirectory); }

bool SaveStore::flush() { return !store_.hasPendingChanges() || store_.save(); }

void SaveStore::beforeCleanup(World& world) { store_.saveIfDue(world.time().unscaledDeltaTime); }

void SaveStore::sceneUnloaded(World&, Scene&) { flush(); }

}  // namespace sc
