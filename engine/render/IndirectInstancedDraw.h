#pragma once
// One request to draw a mesh many times with per-instance data read from a structured buffer
// (typically filled by a compute kernel). Requests last one frame: submit them every frame the
// instances should show.

#include "engine/math/Bounds.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace sc {

struct IndirectInstancedDraw {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  std::shared_ptr<ComputeBuffer> instances;
  int instanceCount = 0;
  // World-space box around every instance, for culling.
  Bounds bounds;
  int layer = 0;
  bool castsShadows = true;
};

}  // namespace sc
