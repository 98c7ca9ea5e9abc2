/*
 * Turns camera-facing shapes into vertices and indices on the CPU. A ViewPoint taken from the view
 * matrix supplies the axes and eye direction; billboards reduce to a quad, while ribbons compute a
 * sideways direction at each point. Each add appends to the same two lists and offsets its indices
 * by the vertex count on entry, so ranges handed out earlier hold until clear().
 */
#include "engine/gl/FacingGeometry.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace sc {

namespace {

// Lengths at or below this count as zero, so no direction is divided by them.
constexpr float kTiny = 1e-6f;

Vec4 toVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

Color mixColors(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Vec3 ViewPoint::towardEye(const Vec3& point) const {
  if (orthographic) return -forward;
  const Vec3 toward = eye - point;
  const float length = glm::length(toward);
  return length > kTiny ? toward / length : -forward;
}

// The inverse view matrix maps camera space to world space: its first three columns are the
// camera's axes and the fourth its position. Normalizing drops any scale in the matrix.
ViewPoint ViewPoint::fromViewMatrix(const Mat4& view, bool orthographic) {
  const Mat4 toWorld = glm::inverse(view);
  ViewPoint point;
  point.eye = Vec3(toWorld[3]);
  point.right = glm::normalize(Vec3(toWorld[0]));
  point.up = glm::normalize(Vec3(toWorld[1]));
  point.forward = glm::normalize(Vec3(toWorld[2]));
  point.orthographic = orthographic;
  return point;
}

void FacingGeometry::clear() {
  vertices_.clear();
  indices_.clear();
}

IndexRange FacingGeometry::addQuad(const Vec3& center, const Vec3& halfRight, const Vec3& halfUp, const Color& color,
                                   const Vec3& normal) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  const Vec4 tint = toVec4(color);
  vertices_.push_back({center - halfRight - halfUp, normal, tint, {0.0f, 0.0f}});
  vertices_.push_back({center + halfRight - halfUp, normal, tint, {1.0f, 0.0f}});
  vertices_.push_back({center + halfRight + halfUp, normal, tint, {1.0f, 1.0f}});
  vertices_.push_back({center - halfRight + halfUp, normal, tint, {0.0f, 1.0f}});
  const IndexRange range{static_cast<int>(indices_.size()), 6};
  // Both triangles share the diagonal 0-2 and wind the same way, clockwise when halfRight points
  // right and halfUp points up.
  for (std::uint32_t corner : {0u, 2u, 1u, 0u, 3u, 2u}) indices_.push_back(base + corner);
  return range;
}

IndexRange FacingGeometry::addBillboard(const Vec3& center, Vec2 size, const Color& color, const ViewPoint& view) {
  return addQuad(center, view.right * (0.5f * size.x), view.up * (0.5f * size.y), color, view.towardEye(center));
}

IndexRange FacingGeometry::addRibbon(std::span<const Vec3> points, bool loop, const RibbonStyle& style,
                                     const ViewPoint& view) {
  path_.assign(points.begin(), points.end());
  // Two points already form the whole strip; closing them would only lay a second segment over the
  // first.
  if (loop && path_.size() > 2) path_.push_back(path_.front());
  const std::size_t count = path_.size();
  if (count < 2) return {static_cast<int>(indices_.size()), 0};

  float total = 0.0f;
  for (std::size_t i = 1; i < count; ++i) total += glm::length(path_[i] - path_[i - 1]);

  const auto base = static_cast<std::uint32_t>(vertices_.size());
  // Stands in if the very first point has no usable side.
  Vec3 lastSide = view.right;
  float along = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) along += glm::length(path_[i] - path_[i - 1]);
    // If all points coincide there is no distance to measure, so the gradient runs by point index
    // instead.
    const float fraction = total > kTiny ? along / total : static_cast<float>(i) / static_cast<float>(count - 1);
    const Vec3& point = path_[i];
    // Inner points use the line between both neighbours, which smooths the bend; the two ends use
    // their single segment.
    const Vec3 tangent = path_[std::min(i + 1, count - 1)] - path_[i > 0 ? i - 1 : 0];
    const Vec3 toEye = view.towardEye(point);
    Vec3 side = glm::cross(tangent, toEye);
    const float sideLength = glm::length(side);
    // Seen end on, a segment has no side of its own: keep the last one.
    side = sideLength > kTiny ? side / sideLength : lastSide;
    lastSide = side;
    const float halfWidth = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * fraction);
    const Vec4 tint = toVec4(mixColors(style.startColor, style.endColor, fraction));
    vertices_.push_back({point - side * halfWidth, toEye, tint, {fraction, 0.0f}});
    vertices_.push_back({point + side * halfWidth, toEye, tint, {fraction, 1.0f}});
  }
  // Every segment takes six indices: a loop of 4 points becomes a path of 5, giving 10 vertices
  // and 24 indices.
  const IndexRange range{static_cast<int>(indices_.size()), static_cast<int>((count - 1) * 6)};
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    const std::uint32_t a = base + 2 * i;
    for (std::uint32_t corner : {0u, 1u, 2u, 1u, 3u, 2u}) indices_.push_back(a + corner);
  }
  return range;
}

}  // namespace sc
