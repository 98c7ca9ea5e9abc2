#pragma once
// A cloth patch: a grid of particles joined by springs along the edges of its triangles, laid out
// flat in the object's local x-z plane and centred on it. Either a rectangle (columns along x,
// rows along z) or a disc (a centre particle and rings of segments around it, like a net).

#include "engine/physics/ParticleBody.h"

namespace sc {

struct ClothLayout {
  enum class Shape { Rectangle, Disc };

  Shape shape = Shape::Rectangle;
  // Rectangle: width along x and depth along z; particles per row and per column (at least 2).
  Vec2 size{1.0f, 1.0f};
  int columns = 10;
  int rows = 10;
  // Disc: outer radius, rings around the centre (at least 1), particles per ring (at least 3).
  float radius = 0.5f;
  int rings = 4;
  int segments = 16;

  static ClothLayout rectangle(Vec2 size, int columns, int rows);
  static ClothLayout disc(float radius, int rings, int segments);
};

class ClothBody final : public ParticleBody {
 public:
  // Counts below the minimum are logged and raised to it; sizes that are not positive are logged
  // and replaced by the defaults.
  explicit ClothBody(const ClothLayout& layout = ClothLayout{});

  const ClothLayout& layout() const { return layout_; }
  int particleCount() const override;
  // Rectangle: the particle at a grid position, or -1 outside the grid (and for a disc).
  int particleAt(int column, int row) const;
  // The particle in the middle (a disc's centre).
  int centerParticle() const;
  // The particles along the edge, in order around it (a disc's outer ring).
  std::vector<int> rimParticles() const;
  // Three particle indices per triangle, for drawing; the cross product of each triangle's first
  // two edges points along the layout's +y.
  const std::vector<int>& triangles() const { return triangles_; }

 protected:
  std::vector<Vec3> localLayout() const override;
  btSoftBody* createSoftBody(btSoftBodyWorldInfo& info, const std::vector<Vec3>& positions) const override;

 private:
  static ClothLayout checked(ClothLayout layout);
  std::vector<int> rectangleTriangles() const;
  std::vector<int> discTriangles() const;
  int discParticle(int ring, int segment) const;

  ClothLayout layout_;
  std::vector<int> triangles_;
};

}  // namespace sc
