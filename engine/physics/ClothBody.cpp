/*
 * Describes a cloth sheet as numbered particles joined by triangles, either as a rectangular grid
 * or as a disc of rings around a centre. The constructor corrects the layout and builds the
 * triangle list once; localLayout gives the flat rest positions, and createSoftBody joins
 * positions and triangles into a Bullet soft body. All of these share one numbering: row by row
 * for rectangles, centre first and then ring by ring for discs. Changing it in one place means
 * changing it everywhere.
 */
#include "engine/physics/ClothBody.h"

#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"

#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>

#include <cmath>

namespace sc {

ClothLayout ClothLayout::rectangle(Vec2 size, int columns, int rows) {
  ClothLayout layout;
  layout.shape = Shape::Rectangle;
  layout.size = size;
  layout.columns = columns;
  layout.rows = rows;
  return layout;
}

ClothLayout ClothLayout::disc(float radius, int rings, int segments) {
  ClothLayout layout;
  layout.shape = Shape::Disc;
  layout.radius = radius;
  layout.rings = rings;
  layout.segments = segments;
  return layout;
}

ClothBody::ClothBody(const ClothLayout& layout) : layout_(checked(layout)) {
  // Both builders read layout_, which the initializer list has already filled with corrected
  // values.
  triangles_ = layout_.shape == ClothLayout::Shape::Rectangle ? rectangleTriangles() : discTriangles();
}

ClothLayout ClothBody::checked(ClothLayout layout) {
  const auto atLeast = [](int& value, int minimum, const char* what) {
    if (value >= minimum) return;
    log::warn("physics: cloth with {} {} cannot be made; it gets {}", value, what, minimum);
    value = minimum;
  };
  const auto positive = [](float& value, float fallback, const char* what) {
    if (std::isfinite(value) && value > 0.0f) return;
    log::warn("physics: cloth {} {} is not positive; it gets {}", what, value, fallback);
    value = fallback;
  };
  // Only the fields of the chosen shape are checked. Two columns and two rows are the least that
  // form a cell, and they keep localLayout from dividing by zero at columns - 1 or rows - 1.
  if (layout.shape == ClothLayout::Shape::Rectangle) {
    atLeast(layout.columns, 2, "columns");
    atLeast(layout.rows, 2, "rows");
    positive(layout.size.x, 1.0f, "width");
    positive(layout.size.y, 1.0f, "depth");
  } else {
    atLeast(layout.rings, 1, "rings");
    atLeast(layout.segments, 3, "segments");
    positive(layout.radius, 0.5f, "radius");
  }
  return layout;
}

int ClothBody::particleCount() const {
  if (layout_.shape == ClothLayout::Shape::Rectangle) return layout_.columns * layout_.rows;
  return 1 + layout_.rings * layout_.segments;
}

int ClothBody::particleAt(int column, int row) const {
  // A disc has no columns or rows, so it answers -1, just as a position off the grid does. With 5
  // columns, column 2 of row 1 is particle 7.
  if (layout_.shape != ClothLayout::Shape::Rectangle) return -1;
  if (column < 0 || column >= layout_.columns || row < 0 || row >= layout_.rows) return -1;
  return row * layout_.columns + column;
}

int ClothBody::centerParticle() const {
  if (layout_.shape == ClothLayout::Shape::Disc) return 0;
  // An even count has no middle line, so the higher of the two is used: column 2 of 4.
  return particleAt(layout_.columns / 2, layout_.rows / 2);
}

int ClothBody::discParticle(int ring, int segment) const {
  // Rings count from 1, since the centre is particle 0. The remainder closes the ring: with 8
  // segments, segment 8 of ring 2 is segment 0 again, particle 9.
  return 1 + (ring - 1) * layout_.segments + segment % layout_.segments;
}

std::vector<int> ClothBody::rimParticles() const {
  std::vector<int> rim;
  if (layout_.shape == ClothLayout::Shape::Disc) {
    for (int s = 0; s < layout_.segments; ++s) rim.push_back(discParticle(layout_.rings, s));
    return rim;
  }
  const int lastColumn = layout_.columns - 1;
  const int lastRow = layout_.rows - 1;
  // Walks once around the edge, each side leaving out corners already added, so no particle
  // appears twice. A 3 by 3 grid gives 0, 1, 2, 5, 8, 7, 6, 3.
  for (int c = 0; c <= lastColumn; ++c) rim.push_back(particleAt(c, 0));
  for (int r = 1; r <= lastRow; ++r) rim.push_back(particleAt(lastColumn, r));
  for (int c = lastColumn - 1; c >= 0; --c) rim.push_back(particleAt(c, lastRow));
  for (int r = lastRow - 1; r >= 1; --r) rim.push_back(particleAt(0, r));
  return rim;
}

std::vector<Vec3> ClothBody::localLayout() const {
  std::vector<Vec3> layout;
  layout.reserve(static_cast<std::size_t>(particleCount()));
  if (layout_.shape == ClothLayout::Shape::Rectangle) {
    // Subtracting 0.5 centres the sheet on the origin: a width of 2 with 3 columns puts x at -1, 0
    // and 1.
    for (int r = 0; r < layout_.rows; ++r)
      for (int c = 0; c < layout_.columns; ++c)
        layout.emplace_back(layout_.size.x * (static_cast<float>(c) / static_cast<float>(layout_.columns - 1) - 0.5f),
                            0.0f,
                            layout_.size.y * (static_cast<float>(r) / static_cast<float>(layout_.rows - 1) - 0.5f));
    return layout;
  }
  layout.emplace_back(0.0f);
  for (int ring = 1; ring <= layout_.rings; ++ring) {
    // Starts at ring 1, so no ring collapses onto the centre, and the last ring lies exactly at
    // the radius.
    const float distance = layout_.radius * static_cast<float>(ring) / static_cast<float>(layout_.rings);
    for (int s = 0; s < layout_.segments; ++s) {
      const float turn = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(layout_.segments);
      layout.emplace_back(distance * std::cos(turn), 0.0f, distance * std::sin(turn));
    }
  }
  return layout;
}

std::vector<int> ClothBody::rectangleTriangles() const {
  std::vector<int> triangles;
  for (int r = 0; r + 1 < layout_.rows; ++r)
    for (int c = 0; c + 1 < layout_.columns; ++c) {
      const int a = particleAt(c, r);
      const int b = particleAt(c + 1, r);
      const int d = particleAt(c, r + 1);
      const int e = particleAt(c + 1, r + 1);
      // Splits the cell along its b-d diagonal. Both triangles are wound so that the cross product
      // of their edges, taken in order, points to +y; the disc follows the same rule.
      triangles.insert(triangles.end(), {a, d, b, b, d, e});
    }
  return triangles;
}

std::vector<int> ClothBody::discTriangles() const {
  std::vector<int> triangles;
  for (int s = 0; s < layout_.segments; ++s)
    triangles.insert(triangles.end(), {0, discParticle(1, s + 1), discParticle(1, s)});
  // Each further ring adds two triangles per segment; a disc with one ring is just the fan.
  for (int ring = 1; ring < layout_.rings; ++ring)
    for (int s = 0; s < layout_.segments; ++s) {
      const int inner = discParticle(ring, s);
      const int innerNext = discParticle(ring, s + 1);
      const int outer = discParticle(ring + 1, s);
      const int outerNext = discParticle(ring + 1, s + 1);
      triangles.insert(triangles.end(), {inner, innerNext, outer, innerNext, outerNext, outer});
    }
  return triangles;
}

// Positions must follow the particle numbering and cover every particle, because the triangle
// indices look them up directly. Bullet copies the coordinates into its nodes, so the local buffer
// may go away on return. The caller owns the returned body.
btSoftBody* ClothBody::createSoftBody(btSoftBodyWorldInfo& info, const std::vector<Vec3>& positions) const {
  std::vector<btScalar> coordinates;
  coordinates.reserve(positions.size() * 3);
  for (const Vec3& p : positions) coordinates.insert(coordinates.end(), {p.x, p.y, p.z});
  return btSoftBodyHelpers::CreateFromTriMesh(info, coordinates.data(), triangles_.data(),
                                              static_cast<int>(triangles_.size() / 3));
}

}  // namespace sc
