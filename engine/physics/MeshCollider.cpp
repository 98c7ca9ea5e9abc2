/*
 * Builds a static Bullet triangle mesh from a vertex and an index list. The constructor and
 * setMesh both filter the indices before storing them, and createShape relies on that when it
 * looks up vertices unchecked.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConversions.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>

namespace sc {
namespace {

// Bullet's mesh shape only points at its triangles; this one keeps them alive with it.
struct TriangleStorage {
  std::unique_ptr<btTriangleMesh> triangles;
};

// The storage is a base class listed first, because bases are built in order and before members:
// the triangles must exist when the mesh shape's constructor reads them, and they are destroyed
// after it.
class OwningMeshShape final : private TriangleStorage, public btBvhTriangleMeshShape {
 public:
  explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : TriangleStorage{std::move(mesh)}, btBvhTriangleMeshShape(triangles.get(), true) {}
};

// Keeps whole triangles whose indices all point into the vertex list.
std::vector<int> validTriangles(const std::vector<int>& indices, std::size_t vertexCount, int& dropped) {
  std::vector<int> kept;
  kept.reserve(indices.size());
  dropped = 0;
  // Comparing i + 2 avoids subtracting from an unsigned size, which would wrap for lists shorter
  // than two. With 7 indices the loop handles 0..2 and 3..5, and the leftover one counts as a
  // single dropped triangle below.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const bool inRange = std::all_of(
        indices.begin() + static_cast<std::ptrdiff_t>(i), indices.begin() + static_cast<std::ptrdiff_t>(i + 3),
        [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < vertexCount; });
    if (!inRange) {
      ++dropped;
      continue;
    }
    kept.insert(kept.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  if (indices.size() % 3 != 0) ++dropped;
  return kept;
}

}  // namespace

MeshCollider::MeshCollider(std::vector<Vec3> vertices, std::vector<int> indices) {
  int dropped = 0;
  // Must come before the move on the next line, as the vertex count is read from the list being
  // moved.
  indices_ = validTriangles(indices, vertices.size(), dropped);
  vertices_ = std::move(vertices);
  if (dropped > 0) log::warn("physics: mesh collider left out {} broken triangles", dropped);
}

void MeshCollider::setMesh(std::vector<Vec3> vertices, std::vector<int> indices) {
  int dropped = 0;
  indices_ = validTriangles(indices, vertices.size(), dropped);
  vertices_ = std::move(vertices);
  if (dropped > 0)
    log::warn("physics: mesh collider of \"{}\" left out {} broken triangles", gameObject().name(), dropped);
  shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(const Vec3& worldScale) const {
  // Also reached when the filter dropped every triangle; null keeps the collider out of the world.
  if (indices_.empty()) return nullptr;
  auto mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    const auto corner = [&](std::size_t k) {
      // The scale is baked into the points, so the shape fits only this world scale. The center is
      // left out, because the shape has to be centred on the origin.
      return bullet::toBt(vertices_[static_cast<std::size_t>(indices_[i + k])] * worldScale);
    };
    mesh->addTriangle(corner(0), corner(1), corner(2));
  }
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

Bounds MeshCollider::localBounds() const {
  if (vertices_.empty()) return {center(), Vec3(0.0f)};
  Bounds box{vertices_.front(), Vec3(0.0f)};
  // Covers vertices that no kept triangle uses too, so the box can be larger than the collision
  // surface.
  for (const Vec3& v : vertices_) box.encapsulate(v);
  box.center += center();
  return box;
}

}  // namespace sc
