#pragma once
// A smooth curve through a list of points (Catmull-Rom), walked at an even speed: fraction 0 is
// the first point, 1 the last, and equal steps of fraction cover equal lengths of curve.

#include "engine/math/Types.h"

#include <vector>

namespace sc {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  // Fewer than two points give a path that stays at the only point (or at the origin).
  explicit CatmullRomPath(std::vector<Vec3> points);

  Vec3 positionAt(float fraction) const;
  // The unit direction of travel at fraction; zero on a path of no length.
  Vec3 directionAt(float fraction) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  struct Place {
    int segment;
    float t;
  };
  Place placeAt(float fraction) const;
  Vec3 segmentPoint(int segment, float t) const;
  Vec3 segmentTangent(int segment, float t) const;
  Vec3 control(int index) const;
  int segmentCount() const { return static_cast<int>(points_.size()) - 1; }

  std::vector<Vec3> points_;
  // Length of curve from the start to each sample; samples are evenly spaced in segment parameter.
  std::vector<float> lengths_;
};

}  // namespace sc
