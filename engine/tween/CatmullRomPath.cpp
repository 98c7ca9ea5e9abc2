/*
 * Draws a smooth curve through a list of points and lets callers travel along it by distance. The
 * constructor samples the segments and stores the running length in lengths_. placeAt searches
 * that table to turn a fraction of the length into a segment and a parameter, which positionAt and
 * directionAt feed to the cubic and its derivative.
 */
#include "engine/tween/CatmullRomPath.h"

#include "engine/math/MathUtil.h"

#include <algorithm>

namespace sc {

namespace {
constexpr int kSamplesPerSegment = 16;
}

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  // Entry s * 16 + i holds the length from the start to parameter i / 16 of segment s, so entry 20
  // belongs to segment 1 at 0.25. The lengths are sums of straight chords and never decrease, as
  // the search in placeAt requires.
  lengths_.reserve(static_cast<std::size_t>(segmentCount() * kSamplesPerSegment + 1));
  lengths_.push_back(0.0f);
  Vec3 previous = points_.front();
  for (int s = 0; s < segmentCount(); ++s)
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vec3 p = segmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
      lengths_.push_back(lengths_.back() + glm::length(p - previous));
      previous = p;
    }
}

// The ends are mirrored so the curve leaves the first point and reaches the last one heading
// along the first and last legs.
Vec3 CatmullRomPath::control(int index) const {
  const int last = static_cast<int>(points_.size()) - 1;
  // Mirroring reads two points, so this needs at least two; callers deal with shorter lists first.
  if (index < 0) return 2.0f * points_[0] - points_[1];
  if (index > last) return 2.0f * points_[static_cast<std::size_t>(last)] - points_[static_cast<std::size_t>(last - 1)];
  return points_[static_cast<std::size_t>(index)];
}

Vec3 CatmullRomPath::segmentPoint(int segment, float t) const {
  // The curve runs from p1 at t = 0 to p2 at t = 1, with p0 and p3 only shaping it, so
  // neighbouring segments meet exactly at the points.
  const Vec3 p0 = control(segment - 1), p1 = control(segment), p2 = control(segment + 1), p3 = control(segment + 2);
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// This is the derivative of segmentPoint by t, so the coefficients in both must change together.
Vec3 CatmullRomPath::segmentTangent(int segment, float t) const {
  const Vec3 p0 = control(segment - 1), p1 = control(segment), p2 = control(segment + 1), p3 = control(segment + 2);
  return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                 3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

CatmullRomPath::Place CatmullRomPath::placeAt(float fraction) const {
  const float total = length();
  if (total <= 0.0f) return {0, clamp01(fraction)};
  const float wanted = clamp01(fraction) * total;
  // Skips the leading 0 so that sample - 1 stays a valid index even when wanted is 0.
  const auto upper = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  const int sample = std::min(static_cast<int>(upper - lengths_.begin()), static_cast<int>(lengths_.size()) - 1);
  const float before = lengths_[static_cast<std::size_t>(sample - 1)];
  const float span = lengths_[static_cast<std::size_t>(sample)] - before;
  const float within = span > 0.0f ? (wanted - before) / span : 0.0f;
  // Assumes even speed between two samples. Sample 20 reached halfway gives 19.5 / 16 = 1.21875,
  // which is segment 1 at t = 0.21875.
  const float parameter = (static_cast<float>(sample - 1) + within) / kSamplesPerSegment;
  // At the end of the path the parameter can equal segmentCount(). The limit keeps the last
  // segment, and t becomes 1.
  const int segment = std::min(static_cast<int>(parameter), segmentCount() - 1);
  return {segment, parameter - static_cast<float>(segment)};
}

Vec3 CatmullRomPath::positionAt(float fraction) const {
  if (points_.empty()) return Vec3(0.0f);
  if (points_.size() == 1) return points_.front();
  const Place place = placeAt(fraction);
  return segmentPoint(place.segment, place.t);
}

Vec3 CatmullRomPath::directionAt(float fraction) const {
  if (length() <= 0.0f) return Vec3(0.0f);
  const Place place = placeAt(fraction);
  const Vec3 tangent = segmentTangent(place.segment, place.t);
  const float size = glm::length(tangent);
  // The tangent can vanish where control points coincide, so a zero vector is returned instead of
  // dividing by zero.
  return size > 0.0f ? tangent / size : Vec3(0.0f);
}

}  // namespace sc
