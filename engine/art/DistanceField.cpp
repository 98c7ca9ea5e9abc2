/*
 * Builds functions that map a point to its signed distance from a shape. Basic shapes compute the
 * distance directly, while the combining functions wrap other fields and evaluate them anew for
 * each point. Each closure owns its parameters and inner fields, so a field can outlive whatever
 * it was made from, and deep nesting costs time at every pixel.
 */
#include "engine/art/DistanceField.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sc::art::shape {

DistanceField circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

// Scales the distance to the unit circle by the local stretch of the ellipse's implicit function.
DistanceField ellipse(Vec2 centre, Vec2 radii) {
  // The floor keeps a zero radius from causing a division by zero.
  const Vec2 r = glm::max(radii, Vec2(1e-4f));
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    const float k0 = glm::length(q / r);
    const float k1 = glm::length(q / (r * r));
    // At the centre the quotient below would be 0/0; the distance there is the smaller radius,
    // negative for inside.
    if (k1 <= 1e-6f) return -std::min(r.x, r.y);
    // With radii 4 and 2 and a point 6 to the right, k0 is 1.5 and k1 is 0.375, giving 2, which is
    // 6 - 4.
    return k0 * (k0 - 1.0f) / k1;
  };
}

DistanceField roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  // Half sizes must not be negative, as std::clamp needs its upper bound at or above the lower
  // one.
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
  return [=](Vec2 p) {
    const Vec2 q = glm::abs(p - centre) - halfSize + radius;
    // The first term counts outside the inner box, the second inside it. For half size (6, 4) and
    // radius 1.5, a point 8 to the right has q = (3.5, -2.5) and gives 3.5 - 1.5 = 2; the centre
    // gives -2.5 - 1.5 = -4.
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

DistanceField capsule(Vec2 from, Vec2 to, float radius) {
  return [=](Vec2 p) {
    const Vec2 pa = p - from;
    const Vec2 ba = to - from;
    const float lengthSquared = glm::dot(ba, ba);
    // The nearest place on the segment, from 0 to 1; clamping makes the round ends. Equal end
    // points give 0 and thus a circle.
    const float h = lengthSquared > 0.0f ? std::clamp(glm::dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - radius;
  };
}

DistanceField polygon(std::vector<Vec2> points) {
  if (points.size() < 3) return [](Vec2) { return std::numeric_limits<float>::max(); };
  return [points = std::move(points)](Vec2 p) {
    float nearestSquared = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last point, so the first edge closes the polygon.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vec2 a = points[j];
      const Vec2 b = points[i];
      const Vec2 edge = b - a;
      const Vec2 toP = p - a;
      // The floor covers repeated points: the edge is zero, h becomes 0 and the distance to the
      // point itself counts.
      const float h = std::clamp(glm::dot(toP, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
      const Vec2 gap = toP - edge * h;
      nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
      // Even-odd crossing of a ray towards +x.
      if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    const float distance = std::sqrt(nearestSquared);
    return inside ? -distance : distance;
  };
}

DistanceField ring(Vec2 centre, float radius, float thickness) {
  return outline(circle(centre, radius), thickness);
}

DistanceField star(Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees) {
  // Two tips give four corners, enough for polygon. Corners alternate between the radii, so five
  // tips make ten corners 36 degrees apart.
  const int tips = std::max(points, 2);
  std::vector<Vec2> corners;
  for (int i = 0; i < tips * 2; ++i) {
    // The first tip points up on a y-down canvas.
    const float angle = (turnDegrees - 90.0f) * kDegToRad + kPi * static_cast<float>(i) / static_cast<float>(tips);
    const float radius = i % 2 == 0 ? outerRadius : innerRadius;
    corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  return polygon(std::move(corners));
}

DistanceField unite(DistanceField a, DistanceField b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

DistanceField unite(std::vector<DistanceField> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    // An empty list keeps this value everywhere, which reads as an empty shape.
    float nearest = std::numeric_limits<float>::max();
    for (const DistanceField& part : parts) nearest = std::min(nearest, part(p));
    return nearest;
  };
}

DistanceField subtract(DistanceField from, DistanceField cut) {
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

DistanceField intersect(DistanceField a, DistanceField b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

DistanceField grow(DistanceField field, float amount) {
  return [field = std::move(field), amount](Vec2 p) { return field(p) - amount; };
}

DistanceField outline(DistanceField field, float width) {
  // A width of 2 on a circle of radius 10 covers radii 9 to 11.
  return [field = std::move(field), half = width * 0.5f](Vec2 p) { return std::fabs(field(p)) - half; };
}

DistanceField moved(DistanceField field, Vec2 offset) {
  return [field = std::move(field), offset](Vec2 p) { return field(p - offset); };
}

DistanceField turned(DistanceField field, Vec2 pivot, float degrees) {
  // The sample point is turned backwards, which makes the shape appear turned forwards.
  const float c = std::cos(-degrees * kDegToRad);
  const float s = std::sin(-degrees * kDegToRad);
  return [field = std::move(field), pivot, c, s](Vec2 p) {
    const Vec2 q = p - pivot;
    return field(pivot + Vec2(q.x * c - q.y * s, q.x * s + q.y * c));
  };
}

DistanceField scaled(DistanceField field, Vec2 pivot, float factor) {
  const float f = std::max(factor, 1e-4f);
  // Distances measured in the shrunken space are scaled back. A circle of radius 3 doubled about
  // its centre gives, 8 away, (4 - 3) * 2 = 2, which is 8 - 6.
  return [field = std::move(field), pivot, f](Vec2 p) { return field(pivot + (p - pivot) / f) * f; };
}

}  // namespace sc::art::shape
