#pragma once
// Posed copies of meshes on the GPU, one per renderer drawn under an animator with a pose. A
// copy is posed at most once a frame, however many cameras draw it, and dropped once its
// renderer goes a frame without being drawn.

#include "engine/gl/GlMesh.h"
#include "engine/gl/PoseLibrary.h"

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace sc {

class Animator;
class MeshRenderer;

class GlPosedMeshes {
 public:
  // The mesh as `pose` leaves it for `animator` in frame `frameIndex`.
  const GlMesh& get(const MeshRenderer& renderer, const Mesh& mesh, const Animator& animator, const PoseFunction& pose,
                    int frameIndex);
  void endFrame(int frameIndex);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    int frame = -1;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<GlVertex> gpuVertices;
    GlMesh gpu;
  };

  std::unordered_map<const MeshRenderer*, Entry> entries_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace sc
