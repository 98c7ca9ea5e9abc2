/*
 * Swaps the renderer's materials for an empty list while the object's position lies outside the
 * widened viewport, and puts the saved list back on return. The list is taken once at creation, so
 * a material set later does not survive a trip out of view.
 */
#include "flock/HideFish.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace Brindle::Gameplay {

namespace {
constexpr float kMinInterval = 0.1f;
constexpr float kMaxInterval = 0.3f;
}  // namespace

bool HideFish::IsInView(sc::Vec3 viewportPoint) {
  return viewportPoint.x > -0.2f && viewportPoint.x < 1.2f && viewportPoint.y > 0.1f && viewportPoint.y < 1.1f;
}

void HideFish::OnCreate() {
  if (sc::MeshRenderer* renderer = gameObject().getComponent<sc::MeshRenderer>()) materials_ = renderer->materials();
  nextCheck_ = static_cast<float>(world().time().time);
}

void HideFish::OnUpdate() {
  const float now = static_cast<float>(world().time().time);
  if (now < nextCheck_) return;
  // A fresh random delay per check keeps many fish from all checking in the same frame.
  nextCheck_ = now + world().random().range(kMinInterval, kMaxInterval);
  Check();
}

void HideFish::Check() {
  sc::Camera* camera = sc::Camera::findMain(world());
  // Without a main camera the model counts as in view and stays drawn.
  const bool inView = !camera || IsInView(camera->worldToViewportPoint(transform().position()));
  if (inView == visible_) return;
  visible_ = inView;
  if (sc::MeshRenderer* renderer = gameObject().getComponent<sc::MeshRenderer>())
    renderer->setMaterials(inView ? materials_ : std::vector<std::shared_ptr<sc::Material>>{});
}

}  // namespace Brindle::Gameplay
