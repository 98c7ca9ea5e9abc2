#pragma once
// The world's save store: owns the KeyValueStore and decides when it reaches the disk — a few
// seconds after a change, at every scene change, on flush() and when the world shuts down.

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/storage/KeyValueStore.h"

#include <filesystem>

namespace sc {

class World;

class SaveStore final : public WorldSystem {
 public:
  explicit SaveStore(World& world);
  ~SaveStore() override;

  bool open(const std::filesystem::path& saveDirectory);
  KeyValueStore& values() { return store_; }
  const KeyValueStore& values() const { return store_; }
  // Writes pending changes now; false when they could not be written.
  bool flush();

  void beforeCleanup(World& world) override;
  void sceneUnloaded(World& world, Scene& scene) override;

 private:
  KeyValueStore store_;
};

}  // namespace sc
