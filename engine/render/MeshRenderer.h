#pragma once
// Draws a mesh at its object's Transform with one material per sub-mesh (the engine's meshes have
// one, so usually one material). Meshes and materials are shared; the property block holds this
// renderer's own overrides.

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace sc {

class MeshRenderer final : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void setMaterials(std::vector<std::shared_ptr<Material>> materials) { materials_ = std::move(materials); }
  // The first material; null when there is none.
  Material* material() const { return materials_.empty() ? nullptr : materials_.front().get(); }
  void setMaterial(std::shared_ptr<Material> material);
  // The first material copied for this renderer alone (once), so changing it leaves the other
  // users of the shared one as they were. Null when there is no material.
  Material* ownMaterial();

  MaterialProperties& propertyBlock() { return propertyBlock_; }
  const MaterialProperties& propertyBlock() const { return propertyBlock_; }

  bool castsShadows() const { return castsShadows_; }
  void setCastsShadows(bool casts) { castsShadows_ = casts; }
  bool receivesShadows() const { return receivesShadows_; }
  void setReceivesShadows(bool receives) { receivesShadows_ = receives; }

  // Whether some camera drew it in the last rendered frame.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }

  // The mesh's bounds carried into world space (a box around the turned box).
  Bounds worldBounds() const;
  // The same, for callers that already hold the object's local-to-world matrix.
  Bounds worldBounds(const Mat4& localToWorld) const;

 protected:
  void onLiveChanged(bool live) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsFirstMaterial_ = false;
  MaterialProperties propertyBlock_;
  bool castsShadows_ = true;
  bool receivesShadows_ = true;
  bool visible_ = false;
};

}  // namespace sc
