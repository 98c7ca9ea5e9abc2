/*
 * Poses a mesh on the CPU, checks the result and uploads it into a GL mesh kept for that renderer.
 */
#include "engine/gl/GlPosedMeshes.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace sc {

const GlMesh& GlPosedMeshes::get(const MeshRenderer& renderer, const Mesh& mesh, const Animator& animator,
                                 const PoseFunction& pose, int frameIndex) {
  Entry& entry = entries_[&renderer];
  // A new entry starts at frame -1, so the first request of a frame poses and later ones return
  // early.
  if (entry.frame == frameIndex) return entry.gpu;
  entry.frame = frameIndex;
  entry.vertices = mesh.vertices();
  entry.normals = mesh.normals();
  pose(animator, mesh, entry.vertices, entry.normals);
  // Colours, uvs and indices still come from the mesh at rest, so a pose that changes either count
  // is discarded.
  if (entry.vertices.size() != mesh.vertices().size() || entry.normals.size() != mesh.normals().size()) {
    if (reported_.insert(mesh.name()).second)
      log::warn("warning: the pose of mesh '{}' changed its vertex count; drawing it at rest", mesh.name());
    entry.vertices = mesh.vertices();
    entry.normals = mesh.normals();
  }
  GlMesh::verticesOf(mesh, entry.vertices, entry.normals, entry.gpuVertices);
  entry.gpu.upload(entry.gpuVertices, mesh.indices());
  return entry.gpu;
}

void GlPosedMeshes::endFrame(int frameIndex) {
  // Needs the index that get was given this frame, or the copies just drawn are dropped.
  std::erase_if(entries_, [frameIndex](const auto& item) { return item.second.frame != frameIndex; });
}

}  // namespace sc
