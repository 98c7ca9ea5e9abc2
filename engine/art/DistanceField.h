#pragma once
// Two-dimensional signed distance fields: negative inside a shape, positive outside, in the units
// of the canvas they are drawn on. Small shapes combine into pictures through the set operations
// below; ShapeCanvas turns a field into anti-aliased pixels.

#include "engine/math/Types.h"

#include <functional>
#include <vector>

namespace sc::art {

using DistanceField = std::function<float(Vec2)>;

namespace shape {

DistanceField circle(Vec2 centre, float radius);
// Close to exact near the outline, which is all anti-aliasing needs.
DistanceField ellipse(Vec2 centre, Vec2 radii);
DistanceField roundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
// A thick line with round ends.
DistanceField capsule(Vec2 from, Vec2 to, float radius);
// A closed polygon through the points, in either winding; fewer than three points is empty.
DistanceField polygon(std::vector<Vec2> points);
DistanceField ring(Vec2 centre, float radius, float thickness);
DistanceField star(Vec2 centre, float outerRadius, float innerRadius, int points, float turnDegrees = 0.0f);

DistanceField unite(DistanceField a, DistanceField b);
DistanceField unite(std::vector<DistanceField> parts);
DistanceField subtract(DistanceField from, DistanceField cut);
DistanceField intersect(DistanceField a, DistanceField b);
// Grows the shape by amount (shrinks it for a negative amount), rounding its corners.
DistanceField grow(DistanceField field, float amount);
// The band of the given width centred on the outline.
DistanceField outline(DistanceField field, float width);
DistanceField moved(DistanceField field, Vec2 offset);
// Turned about pivot; positive degrees turn clockwise on a y-down canvas.
DistanceField turned(DistanceField field, Vec2 pivot, float degrees);
DistanceField scaled(DistanceField field, Vec2 pivot, float factor);

}  // namespace shape
}  // namespace sc::art
