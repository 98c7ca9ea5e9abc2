#pragma once
// A triangle mesh collider for static geometry (ground, piers, hulls). It follows its Transform
// like any static collider but never joins a RigidBody: Bullet cannot simulate concave shapes.
// Indices come in threes, one triangle each, into the vertex list (local coordinates).

#include "engine/physics/Collider.h"

#include <vector>

namespace sc {

class MeshCollider final : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices);

  // Triangles with an index out of range (and a trailing incomplete one) are logged and left out.
  void setMesh(std::vector<Vec3> vertices, std::vector<int> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 protected:
  std::unique_ptr<btCollisionShape> createShape(const Vec3& worldScale) const override;
  Bounds localBounds() const override;
  bool joinsBodies() const override { return false; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> indices_;
};

}  // namespace sc
