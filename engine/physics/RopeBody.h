#pragma once
// A rope: a chain of particles from `start` to `end` (points in the object's local space),
// particle 0 at the start. Attach its ends (or any particle) to hold it up.

#include "engine/physics/ParticleBody.h"

namespace sc {

class RopeBody final : public ParticleBody {
 public:
  // At least two particles; fewer are logged and raised to two.
  RopeBody(Vec3 localStart, Vec3 localEnd, int particleCount);

  Vec3 start() const { return start_; }
  Vec3 end() const { return end_; }
  int particleCount() const override { return particleCount_; }
  // Lays the rope out again along a new line (dropping its motion).
  void setPath(Vec3 localStart, Vec3 localEnd, int particleCount);

 protected:
  std::vector<Vec3> localLayout() const override;
  btSoftBody* createSoftBody(btSoftBodyWorldInfo& info, const std::vector<Vec3>& positions) const override;

 private:
  static int checkedCount(int particleCount);

  Vec3 start_;
  Vec3 end_;
  int particleCount_;
};

}  // namespace sc
