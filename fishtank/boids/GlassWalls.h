#pragma once
// The tank's panes seen from inside, as the planes of their inner faces: what the fish's sphere
// casts meet. The panes are wider than the box they close, so a sphere swept from inside the box
// touches a pane exactly when it crosses that pane's inner plane, and a cast is a few dot products
// rather than a sweep through the physics world. Made anew each frame from the panes' box
// colliders, so a glass box refitted to a new capacity is seen at once.

#include "engine/math/Types.h"

#include <span>
#include <vector>

namespace sc {
class GameObject;
}

namespace Kestrel::FishTank {

class GlassWalls {
 public:
  // The faces of the panes' box colliders that look towards `inside`; a missing pane, or one
  // without a box collider, is left out.
  static GlassWalls FromPanes(std::span<sc::GameObject* const> panes, sc::Vec3 inside);

  bool Empty() const { return faces_.empty(); }
  // Whether a sphere of that radius swept from origin along direction (of length 1) meets a pane
  // within maxDistance; a sphere already touching a pane it moves towards meets it at once.
  bool Blocks(sc::Vec3 origin, float radius, sc::Vec3 direction, float maxDistance) const;

 private:
  struct Face {
    // Points into the box; dot(point, inward) - offset is how far inside the face a point lies.
    sc::Vec3 inward;
    float offset;
  };
  std::vector<Face> faces_;
};

}  // namespace Kestrel::FishTank
