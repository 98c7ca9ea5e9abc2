/*
 * Draws the fish to a point at the top of the tank for a limited time after food is thrown. Feed
 * sets the spawner's global target, raises the target weight of the fish and starts a timer;
 * EndFeeding undoes both when the time is up.
 */
#include "fishtank/FeedingController.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FishTank.h"
#include "fishtank/HungryFishPopupPanel.h"
#include "fishtank/Spawner.h"
#include "fishtank/boids/Boid.h"

#include <algorithm>

namespace Kestrel::FishTank {

namespace {

// Arguments are taken by value, so the coroutine keeps its own copies across the wait.
sc::Routine endAfter(float seconds, FeedingController* controller, void (FeedingController::*end)()) {
  co_await sc::waitSeconds(seconds);
  (controller->*end)();
}

}  // namespace

void FeedingController::OnCreate() {
  if (!m_Spawner) m_Spawner = gameObject().getComponent<Spawner>();
  if (!m_BoidManager) m_BoidManager = gameObject().getComponent<BoidManager>();
  listen(Brindle::UI::HungryFishPopupPanel::OnDefaultFoodThrow, [this] { Feed(m_DefaultFeedDuration); });
  listen(Brindle::UI::HungryFishPopupPanel::OnFancyFoodThrow, [this] { Feed(m_FancyFeedDuration); });
}

sc::Vec3 FeedingController::FeedPoint() const {
  const BoidManager* manager = m_BoidManager.get();
  const FishTank* tank = manager ? manager->FishTank() : nullptr;
  if (!tank) return sc::Vec3(0.0f);
  // Halving the depth share keeps the point in the front half: at full depth, 1.0, it lies midway
  // between the planes.
  const float share = std::clamp(tank->CurrentDepthPercent01 * 0.5f, 0.0f, 1.0f);
  return sc::lerp(tank->nearClipPlane.TopEdgeCenter(), tank->farClipPlane.TopEdgeCenter(), share);
}

void FeedingController::Feed(float duration) {
  if (Spawner* spawner = m_Spawner.get()) spawner->SetGlobalTargetPositionTo(FeedPoint());
  // Without this stop, a second throw would be cut short when the first one's time ran out.
  m_FeedingEnd.stop();
  m_FeedingEnd = startRoutine(endAfter(duration, this, &FeedingController::EndFeeding));
  if (const BoidManager* manager = m_BoidManager.get())
    for (const sc::Ref<Boid>& boid : manager->Boids())
      if (Boid* fish = boid.get()) fish->TargetWeight(fish->settings.maxSpeed);
}

void FeedingController::EndFeeding() {
  if (Spawner* spawner = m_Spawner.get()) spawner->ResetGlobalTargetPosition();
  if (const BoidManager* manager = m_BoidManager.get())
    for (const sc::Ref<Boid>& boid : manager->Boids())
      if (Boid* fish = boid.get()) fish->ResetTargetWeight();
}

}  // namespace Kestrel::FishTank
