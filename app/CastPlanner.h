#pragma once
// Where the autoplayer throws, worked out as a player judges it by eye: the reachable spot where
// the net's catch sphere would hold the most worth for the energy the throw and the pull back cost,
// and the drag (an aim offset in world units) whose arc lands the net there. Plain geometry over plain data: the caller reads the world.
//
// The arc is the fisherman's: launched from the net in hand with velocity (x, L, z), where (x, z)
// is the horizontal aim and L its length, under gravity, landing on the water's surface.

#include "engine/math/Types.h"

#include <functional>
#include <optional>
#include <vector>

namespace sc {

struct CastCandidate {
  Vec3 position{0.0f};
  // Positive: worth catching. Negative: better left out of the net (a fish too big for it).
  float worth = 0.0f;
};

struct CastReach {
  Vec3 netStart{0.0f};
  float ropeLength = 9.0f;
  float gravity = 9.81f;  // downwards
  float waterHeight = 0.0f;
  // The water begins at this z and goes on outwards; nearer than that the net lands on the beach.
  float shoreLine = 0.0f;
  // The catch sphere, from the point where the net lands.
  Vec3 catchOffset{0.0f, -1.0f, 0.5f};
  float catchRadius = 1.25f;
  // Aims inside this box (x sideways, y forward) shrink the circle so that no throw follows.
  Vec2 hideSideways{-1.5f, 1.5f};
  Vec2 hideForward{-1.0f, 2.0f};
  // The energy of a throw, and of pulling the net back over one unit of water.
  float throwEnergy = 2.0f;
  float pullEnergyPerUnit = 0.0f;
  // Whether the circle can stand on a landing point: the game draws aims back into the view.
  // Unset: anywhere.
  std::function<bool(Vec3 landing)> inView;
};

class CastPlanner {
 public:
  explicit CastPlanner(CastReach reach) : reach_(reach) {}

  // The landing point whose catch sphere holds the most worth per energy spent, or nothing when
  // no reachable spot holds any.
  std::optional<Vec3> bestLanding(const std::vector<CastCandidate>& candidates) const;
  // A reachable landing point as far as possible from every candidate: a throw that catches nothing.
  Vec3 emptiestLanding(const std::vector<CastCandidate>& candidates) const;

  // The horizontal aim (x sideways, y forward) whose arc lands nearest to the point.
  Vec2 aimFor(Vec3 landing) const;
  // Where the arc of an aim meets the water.
  Vec3 landingOf(Vec2 aim) const;
  // How far the arc of a launch speed L carries horizontally.
  float rangeOf(float launchSpeed) const;
  bool reachable(Vec3 landing) const;

  // The worth a catch sphere placed by a landing at this point would hold.
  float worthAt(Vec3 landing, const std::vector<CastCandidate>& candidates) const;
  // What a throw there and the pull back cost.
  float energyFor(Vec3 landing) const;

 private:
  bool inHideZone(Vec2 aim) const;
  bool inView(Vec3 landing) const;
  // The centre of the positive worth around a candidate, as a landing point.
  Vec3 clusterLanding(const CastCandidate& seed, const std::vector<CastCandidate>& candidates) const;

  CastReach reach_;
};

}  // namespace sc
