/*
 * Holds a renderer's mesh and materials, copies the first material on demand, computes world
 * bounds, and tells the render system when the component goes live or stops being so.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

#include <cmath>

namespace sc {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  if (material) materials_.push_back(std::move(material));
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> material) {
  // The incoming material may be shared, so the next ownMaterial call has to copy it afresh.
  ownsFirstMaterial_ = false;
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

Material* MeshRenderer::ownMaterial() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!ownsFirstMaterial_) {
    materials_.front() = std::make_shared<Material>(*materials_.front());
    ownsFirstMaterial_ = true;
  }
  return materials_.front().get();
}

Bounds MeshRenderer::worldBounds() const { return worldBounds(transform().localToWorld()); }

Bounds MeshRenderer::worldBounds(const Mat4& toWorld) const {
  const Bounds local = mesh_ ? mesh_->bounds() : Bounds{};
  const Vec3 centre = Vec3(toWorld * Vec4(local.center, 1.0f));
  // Each world axis gathers the absolute contributions of the three local half-sizes.
  Vec3 extents(0.0f);
  // Half-sizes of 0.5 turned 45 degrees about y give 0.354 + 0.354, about 0.707, along x.
  for (int axis = 0; axis < 3; ++axis)
    extents += glm::abs(Vec3(toWorld[axis])) * local.extents[axis];
  return Bounds{centre, extents};
}

void MeshRenderer::onLiveChanged(bool live) {
  // placeRenderers resets the flag only for renderers it still follows, so it is cleared here.
  if (!live) visible_ = false;
  RenderSystem::follow(world(), *this, live);
}

}  // namespace sc
