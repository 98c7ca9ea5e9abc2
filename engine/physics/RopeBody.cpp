/*
 * Lays a rope out as evenly spaced particles on a straight line and builds the matching Bullet
 * soft body. The count is forced to at least two before it is stored, and both the layout and the
 * Bullet call rely on that.
 */
#include "engine/physics/RopeBody.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BulletConversions.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>

namespace sc {

RopeBody::RopeBody(Vec3 localStart, Vec3 localEnd, int particleCount)
    : start_(localStart), end_(localEnd), particleCount_(checkedCount(particleCount)) {}

// The new ends and count must be stored before relayout(), since localLayout() reads them.
void RopeBody::setPath(Vec3 localStart, Vec3 localEnd, int particleCount) {
  start_ = localStart;
  end_ = localEnd;
  particleCount_ = checkedCount(particleCount);
  relayout();
}

int RopeBody::checkedCount(int particleCount) {
  if (particleCount >= 2) return particleCount;
  log::warn("physics: a rope of {} particles cannot be made; it gets 2", particleCount);
  return 2;
}

// Five particles from x = 0 to x = 8 land at 0, 2, 4, 6 and 8. Dividing by count - 1 puts the last
// one exactly on the end.
std::vector<Vec3> RopeBody::localLayout() const {
  std::vector<Vec3> layout;
  layout.reserve(static_cast<std::size_t>(particleCount_));
  for (int i = 0; i < particleCount_; ++i)
    layout.push_back(lerpUnclamped(start_, end_, static_cast<float>(i) / static_cast<float>(particleCount_ - 1)));
  return layout;
}

// Only the first and last positions are used. The final 0 pins neither end.
btSoftBody* RopeBody::createSoftBody(btSoftBodyWorldInfo& info, const std::vector<Vec3>& positions) const {
  // Bullet counts the particles between the two ends.
  return btSoftBodyHelpers::CreateRope(info, bullet::toBt(positions.front()), bullet::toBt(positions.back()),
                                       particleCount_ - 2, 0);
}

}  // namespace sc
