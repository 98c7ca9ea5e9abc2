#pragma once
// Stops drawing a fish model while it is outside the main camera's view (with a margin), checked
// every 0.1 to 0.3 s.

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <memory>
#include <vector>

namespace Brindle::Gameplay {

class HideFish : public sc::Behaviour {
 public:
  // x in (-0.2, 1.2) and y in (0.1, 1.1) of the viewport.
  static bool IsInView(sc::Vec3 viewportPoint);
  bool isVisible() const { return visible_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Check();

  std::vector<std::shared_ptr<sc::Material>> materials_;
  bool visible_ = true;
  float nextCheck_ = 0.0f;
};

}  // namespace Brindle::Gameplay
