#pragma once
// The autoplayer's hand on the saga map: while the map is shown it drags the boat to the first
// unfinished island of the current stage (the bonus island once it has risen), past the stage's
// arrow once the whole stage is won, and lets go while the loading ring fills. Opened with the
// boat already in that island's zone, it sails out and back in, as the ring asks.

#include "engine/math/Types.h"

#include <optional>

namespace Brindle::Gameplay {
class MapController;
class MapLevelIsland;
class MapStage;
}  // namespace Brindle::Gameplay

namespace sc {

class World;

class MapSailor {
 public:
  // Reference-window pixels of drag for full speed, and the point the drag starts from.
  static constexpr float kDragPixels = 120.0f;
  static constexpr Vec2 kPressPoints[] = {{270.0f, 480.0f}, {270.0f, 620.0f}, {150.0f, 480.0f}, {390.0f, 480.0f}};
  // Sailed this far out of a zone before turning back in (world units).
  static constexpr float kBackOutDistance = 3.5f;

  // Call before each frame; true while the map is shown (the map has the player's attention).
  bool sail(World& world);

 private:
  struct Goal {
    Vec3 position{0.0f};
    int level = 0;  // 0 for the arrow
    float reach = 0.0f;
  };

  std::optional<Goal> goalOn(const Brindle::Gameplay::MapStage& stage) const;
  Vec3 waypoint(const Brindle::Gameplay::MapStage& stage, Vec3 from, const Goal& goal) const;
  void steer(World& world, Vec3 from, Vec3 to);
  void letGo(World& world);

  bool fingerDown_ = false;
  Vec2 pressPoint_{0.0f};
  bool mapWasShown_ = false;
  bool backingOut_ = false;
  int lastLevelAnnounced_ = 0;
};

}  // namespace sc
