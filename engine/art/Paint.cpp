/*
 * Keeps each kind of fill in the same few fields, and at() turns a point into a fraction between
 * the two colours.
 */
#include "engine/art/Paint.h"

#include "engine/math/MathUtil.h"

namespace sc::art {

Paint Paint::solid(Color color) {
  Paint paint;
  paint.from = color;
  paint.to = color;
  return paint;
}

Paint Paint::linear(Color from, Vec2 start, Color to, Vec2 end) {
  Paint paint;
  paint.kind = Kind::Linear;
  paint.from = from;
  paint.to = to;
  paint.start = start;
  paint.end = end;
  return paint;
}

Paint Paint::radial(Color inner, Vec2 centre, Color outer, float radius) {
  Paint paint;
  paint.kind = Kind::Radial;
  paint.from = inner;
  paint.to = outer;
  paint.start = centre;
  paint.end = Vec2(radius, 0.0f);
  return paint;
}

Color Paint::at(Vec2 point) const {
  switch (kind) {
    case Kind::Solid:
      return from;
    case Kind::Linear: {
      const Vec2 axis = end - start;
      const float lengthSquared = glm::dot(axis, axis);
      if (lengthSquared <= 0.0f) return from;
      // The projection over the squared length is 0 at start and 1 at end. From (0, 0) to (4, 0),
      // the point (1, 3) gives 4 / 16 = 0.25; its distance off the axis does not count.
      return lerp(from, to, glm::dot(point - start, axis) / lengthSquared);
    }
    case Kind::Radial:
      if (end.x <= 0.0f) return from;
      return lerp(from, to, glm::length(point - start) / end.x);
  }
  return from;
}

}  // namespace sc::art
