/*
 * Builds the tank from two cross-sections of the camera's view, one at the near distance and one
 * at the far. Init has to run first: it places the camera, takes the cross-sections, and then
 * calls FitGlass and MakeDecorations, which depend on them. FitGlass also stores the depth of the
 * forward pane, which Contains uses as the back limit. GetSpawningArea works from the
 * cross-sections alone, so the upgrade level does not move it.
 */
#include "fishtank/FishTank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FishTankDecoration.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Kestrel::FishTank {

namespace {

using Brindle::Gameplay::UsefulExtensions;

// A pane model is 10 units square at scale 1; its thickness axis (local up) keeps a scale of 0.1.
constexpr float kPaneSide = 10.0f;
constexpr float kPaneThickness = 0.1f;

float heightOf(const FishTank::ClipPoints& plane) { return plane.Size().y; }

// Panes are square, and a side of 20 gives a scale of 2 on the two wide axes. A pane that is not
// set is skipped.
void placePane(sc::GameObject* pane, float side, sc::Vec3 position, sc::Quat rotation) {
  if (!pane) return;
  pane->transform().setLocalScale({side / kPaneSide, kPaneThickness, side / kPaneSide});
  pane->transform().setPosition(position);
  pane->transform().setRotation(rotation);
}

// The roll is applied first, about the pane's own forward axis, and the result is then turned to
// run from front to back. The rolls used in FitGlass turn each pane's local up towards the inside.
// The two points must differ, as a zero vector cannot be normalized.
sc::Quat along(sc::Vec3 from, sc::Vec3 to, sc::Vec3 roll) {
  return sc::lookRotation(glm::normalize(to - from)) * sc::rotationFromEuler(roll);
}

}  // namespace

void FishTank::Init() {
  sc::Camera* camera = sc::Camera::findMain(world());
  if (!camera) return;
  sc::Transform& eye = camera->transform();
  eye.setPosition(sc::Vec3(0.0f));
  // The root sits in the middle of the full depth: 10 + 20 * 0.5 = 20 in front of the camera by
  // default.
  transform().setPosition(eye.position() + eye.forward() * (m_DistFromCam + m_TankDepthMax * 0.5f));
  nearClipPlane = UsefulExtensions::GetClipPoints(*camera, m_DistFromCam);
  farClipPlane = UsefulExtensions::GetClipPoints(*camera, m_DistFromCam + m_TankDepthMax);
  const int level = FTD_WaterCleaner::StoredUpgradeLevel();
  m_FishDepthMax = static_cast<float>(level);
  CurrentDepthPercent01 = sc::clamp01(static_cast<float>(level) / 100.0f);
  FitGlass(CurrentDepthPercent01);
  MakeDecorations();
}

void FishTank::FitGlass(float x) {
  const ClipPoints& n = nearClipPlane;
  const ClipPoints& f = farClipPlane;
  const float far = heightOf(f);
  // The pane moves through the back half of the frustum only. With planes at 10 and 30, x = 0
  // gives 20, x = 0.5 gives 25 and x = 1 gives 30.
  const float forwardZ = sc::lerp(sc::lerp(n.TopEdgeCenter().z, f.TopEdgeCenter().z, 0.5f), f.TopEdgeCenter().z, x);
  forwardPaneZ_ = forwardZ;
  placePane(ForwardGlass(), far, {0.0f, 0.0f, forwardZ}, sc::rotationFromEuler(-90.0f, 0.0f, 0.0f));
  placePane(BackwardGlass(), heightOf(n), {0.0f, 0.0f, n.UpperLeft.z}, sc::rotationFromEuler(90.0f, 0.0f, 0.0f));
  placePane(TopGlass(), far, (n.TopEdgeCenter() + f.TopEdgeCenter()) * 0.5f,
            along(n.TopEdgeCenter(), f.TopEdgeCenter(), {0.0f, 0.0f, 180.0f}));
  placePane(BotGlass(), far, (n.BotEdgeCenter() + f.BotEdgeCenter()) * 0.5f,
            along(n.BotEdgeCenter(), f.BotEdgeCenter(), {0.0f, 0.0f, 0.0f}));
  placePane(LeftGlass(), far, (n.LeftEdgeCenter() + f.LeftEdgeCenter()) * 0.5f,
            along(n.LeftEdgeCenter(), f.LeftEdgeCenter(), {0.0f, 0.0f, 270.0f}));
  placePane(RightGlass(), far, (n.RightEdgeCenter() + f.RightEdgeCenter()) * 0.5f,
            along(n.RightEdgeCenter(), f.RightEdgeCenter(), {0.0f, 0.0f, 90.0f}));
  TankSize = {(n.Size().x + f.Size().x) * 0.5f, (heightOf(n) + far) * 0.5f, (n.UpperLeft.z + f.UpperLeft.z) * 0.5f};
}

void FishTank::MakeDecorations() {
  FishTankDecorations.clear();
  for (const std::string& slotTemplate : m_FishTankDecoration) {
    sc::GameObject* made = world().instantiate(slotTemplate, &transform());
    FishTankDecoration* slot = made ? made->getComponent<FishTankDecoration>() : nullptr;
    // A null slot is kept, so indexes still match m_FishTankDecoration; GetDecorationOfType passes
    // over it.
    FishTankDecorations.emplace_back(slot);
    if (slot) slot->Init(nearClipPlane, farClipPlane);
  }
}

// The camera stands at the origin looking along +z (Init puts it there).
bool FishTank::Contains(sc::Vec3 point, float margin) const {
  const float nearZ = nearClipPlane.UpperLeft.z;
  // Written as a negation so that a NaN depth is refused too, and a near plane at zero never
  // reaches the division below.
  if (!(nearZ > 0.0f) || !(point.z > nearZ + margin && point.z < forwardPaneZ_ - margin)) return false;
  // The side panes follow the view, so the box widens in proportion to the depth.
  const float widening = point.z / nearZ;
  // With the near plane at 10, a point at depth 20 is tested against a cross-section twice as wide
  // and high. The margin is taken along x and y.
  const sc::Vec2 half = nearClipPlane.Size() * 0.5f * widening;
  const sc::Vec3 centre = (nearClipPlane.UpperLeft + nearClipPlane.LowerRight) * 0.5f * widening;
  return std::abs(point.x - centre.x) < half.x - margin && std::abs(point.y - centre.y) < half.y - margin;
}

// Both points lie a quarter of the way back, a on the top edge and b at 40% of the far plane's
// height. With planes at 10 and 30 and heights 10 and 30, a is at y 7.5 and b at y -3, which gives
// a centre at y 2.25, z 15 and a radius of 0.4 * 10.5 = 4.2. The sphere therefore ends short of
// both points.
std::pair<sc::Vec3, float> FishTank::GetSpawningArea() const {
  const ClipPoints& n = nearClipPlane;
  const ClipPoints& f = farClipPlane;
  const sc::Vec3 a = sc::lerp(n.TopEdgeCenter(), f.TopEdgeCenter(), 0.25f);
  const sc::Vec3 b{sc::lerp(f.LowerLeft.x, f.LowerRight.x, 0.5f), sc::lerp(f.LowerLeft.y, f.UpperLeft.y, 0.4f),
                   sc::lerp(n.UpperLeft.z, f.UpperLeft.z, 0.25f)};
  return {sc::lerp(b, a, 0.5f), 0.4f * sc::distance(a, b)};
}

}  // namespace Kestrel::FishTank
