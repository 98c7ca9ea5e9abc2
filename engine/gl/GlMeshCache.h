#pragma once
// GPU copies of the meshes being drawn, one per mesh. A mesh's arrays can only be replaced as a
// whole, so a copy is sent again when any array of the mesh is no longer the one it was made
// from; copies of meshes that no longer exist are dropped at the end of each frame.

#include "engine/gl/GlMesh.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <unordered_map>

namespace sc {

class GlMeshCache {
 public:
  // Null for a mesh without triangles.
  GlMesh* get(const std::shared_ptr<Mesh>& mesh);
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  // What identifies the arrays a copy was made from.
  struct Signature {
    const void* vertices = nullptr;
    const void* normals = nullptr;
    const void* colors = nullptr;
    const void* uvs = nullptr;
    const void* indices = nullptr;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    friend bool operator==(const Signature&, const Signature&) = default;
  };
  struct Entry {
    std::weak_ptr<Mesh> owner;
    Signature signature;
    GlMesh gpu;
  };

  static Signature signatureOf(const Mesh& mesh);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace sc
