#pragma once

#include "engine/art/NetMesh.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace sc {
class Transform;
}

namespace sc::art {

// Keeps a net's mesh and rim balls on the cloth's particles. The game hands it the particle
// positions in the net object's own space each frame.
class NetShape final : public Component {
 public:
  NetShape(NetLayout layout, std::shared_ptr<Mesh> mesh, std::vector<Transform*> rimBalls);

  const NetLayout& layout() const { return layout_; }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  int rimBallCount() const { return static_cast<int>(rimBalls_.size()); }

  // Refused (with a log line) unless there is exactly one position per particle.
  bool follow(const std::vector<Vec3>& particlePositions);

 private:
  NetLayout layout_;
  std::shared_ptr<Mesh> mesh_;
  std::vector<Ref<Transform>> rimBalls_;
  std::vector<int> rim_;
};

}  // namespace sc::art
