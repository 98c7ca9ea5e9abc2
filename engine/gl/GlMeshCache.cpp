/*
 * Looks up a mesh's GPU copy by address and uploads it again when the signature of array addresses
 * and counts differs.
 */
#include "engine/gl/GlMeshCache.h"

namespace sc {

GlMeshCache::Signature GlMeshCache::signatureOf(const Mesh& mesh) {
  return {mesh.vertices().data(), mesh.normals().data(), mesh.colors().data(), mesh.uvs().data(),
          mesh.indices().data(),  mesh.vertices().size(), mesh.indices().size()};
}

// The returned pointer survives later calls, since unordered_map does not move its elements, until
// endFrame drops the entry of a destroyed mesh.
GlMesh* GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->indices().empty()) return nullptr;
  const Signature signature = signatureOf(*mesh);
  auto [it, created] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A new mesh may sit where a destroyed one was.
  const bool stale = created || entry.owner.expired() || !(entry.signature == signature);
  if (stale) {
    entry.owner = mesh;
    entry.signature = signature;
    entry.gpu.upload(*mesh);
  }
  return &entry.gpu;
}

void GlMeshCache::endFrame() {
  std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
}

}  // namespace sc
