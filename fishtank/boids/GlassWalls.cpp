/*
 * Reduces each usable pane to one plane and tests sweeps against those planes. FromPanes takes the
 * normal and offset from the pane's placed centre and thickness, and Blocks works from them alone.
 */
#include "fishtank/boids/GlassWalls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <glm/geometric.hpp>

namespace Kestrel::FishTank {

GlassWalls GlassWalls::FromPanes(std::span<sc::GameObject* const> panes, sc::Vec3 inside) {
  GlassWalls walls;
  for (sc::GameObject* pane : panes) {
    const sc::BoxCollider* box = pane ? pane->getComponent<sc::BoxCollider>() : nullptr;
    if (!box) continue;
    const sc::Transform& placed = pane->transform();
    const sc::Vec3 centre = placed.transformPoint(box->center());
    // Half the pane's thickness, along its own up axis, as the world sees it.
    const sc::Vec3 halfThickness = placed.transformVector({0.0f, box->size().y * 0.5f, 0.0f});
    const float half = glm::length(halfThickness);
    // A pane without thickness gives no normal, and the next line would divide by zero.
    if (!(half > 0.0f)) continue;
    sc::Vec3 inward = halfThickness / half;
    // The pane's up axis may point out of the tank, so it is turned towards the inside point.
    if (glm::dot(inside - centre, inward) < 0.0f) inward = -inward;
    walls.faces_.push_back({inward, glm::dot(centre + inward * half, inward)});
  }
  return walls;
}

bool GlassWalls::Blocks(sc::Vec3 origin, float radius, sc::Vec3 direction, float maxDistance) const {
  for (const Face& face : faces_) {
    const float approach = -glm::dot(direction, face.inward);
    if (!(approach > 0.0f)) continue;
    const float inside = glm::dot(origin, face.inward) - face.offset;
    // The sphere's gap over its approach per unit travelled is the distance to contact: 3 inside,
    // radius 0.5 and approach 0.5 give 5, which still counts when maxDistance is 5.
    if ((inside - radius) / approach <= maxDistance) return true;
  }
  return false;
}

}  // namespace Kestrel::FishTank
