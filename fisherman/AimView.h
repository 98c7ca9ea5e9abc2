#pragma once
// The part of the screen where the target circle may stand: clear of the screen's sides and of the
// band at the top where the header and the level's target cards sit. An aim whose net would come
// down outside it is drawn back toward the fisherman, along the same direction, until the landing
// is inside; the reach of the rope still limits the aim first.

#include "engine/math/Types.h"

#include <functional>
#include <optional>

namespace sc {
class Camera;
}

namespace Brindle::Gameplay {

class AimView {
 public:
  // Where the net lands for a horizontal aim (x sideways, y forward); nothing when it finds no water.
  using LandingOf = std::function<std::optional<sc::Vec3>(sc::Vec2 aim)>;

  // Fractions of the viewport: kept clear on each side, and at the top.
  float sideMargin = 0.07f;
  float topMargin = 0.26f;

  bool Contains(const sc::Camera& camera, sc::Vec3 point) const;
  // The aim itself when its landing is in view (or finds no water), else the longest aim along it
  // whose landing is.
  sc::Vec2 Clamp(sc::Vec2 aim, const sc::Camera& camera, const LandingOf& landingOf) const;
};

}  // namespace Brindle::Gameplay
