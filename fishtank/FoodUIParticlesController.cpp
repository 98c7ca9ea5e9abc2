/*
 * Replays the matching food effect from the feed point each time the hungry-fish popup announces a
 * throw.
 */
#include "fishtank/FoodUIParticlesController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "fishtank/FeedingController.h"
#include "fishtank/HungryFishPopupPanel.h"

namespace Brindle::UI {

void FoodUIParticlesController::OnCreate() {
  listen(HungryFishPopupPanel::OnDefaultFoodThrow, [this] { Pour(m_DefaultFoodFx.get()); });
  listen(HungryFishPopupPanel::OnFancyFoodThrow, [this] { Pour(m_FancyFoodFx.get()); });
}

void FoodUIParticlesController::Pour(sc::ParticleEffect* effect) {
  if (!effect) return;
  if (const Kestrel::FishTank::FeedingController* feeding = m_FeedingController.get())
    effect->gameObject().transform().setPosition(feeding->FeedPoint());
  // Stopping and clearing first makes a throw during a running pour start over, with no particles
  // left from the one before.
  effect->stop();
  effect->clear();
  effect->play();
}

}  // namespace Brindle::UI
