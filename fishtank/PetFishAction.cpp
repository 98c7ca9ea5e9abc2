/*
 * Runs petting as a cycle around one drawn fish. AfterAllowanceChanged is the hinge: it asks
 * CanPet, connects or drops the hold listeners, and draws a fish or lets it go. OnUpdate stops the
 * fish at its target, and PetFish starts, steers and completes the pet as hold events come in.
 * StopPetFish and FishConfigUpdated end the round and draw again. m_CurrentPettedBoid and
 * m_IsPetting carry the state between these calls.
 */
#include "fishtank/PetFishAction.h"

#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "fishtank/BoidManager.h"
#include "fishtank/FTInput_Hold.h"
#include "fishtank/FishTank.h"
#include "fishtank/PetFishData.h"
#include "fishtank/boids/Boid.h"

#include <glm/geometric.hpp>

namespace Kestrel::FishTank {

namespace {

// The effects show a little above the fish's middle.
constexpr sc::Vec3 kEffectOffset{0.0f, 0.7f, 0.0f};
// How far behind the front glass the finger's point lies.
constexpr float kFingerDepthBehindGlass = 3.0f;

}  // namespace

int PetFishAction::NbPetRemaining() const {
  const PetFishData* data = PetFishData::Instance();
  return data ? data->NbPetRemaining : 0;
}

void PetFishAction::NbPetRemaining(int remaining) {
  if (PetFishData* data = PetFishData::Instance()) data->NbPetRemaining = remaining;
  AfterAllowanceChanged();
}

bool PetFishAction::CanPet() const {
  const BoidManager* manager = m_BoidManager.get();
  return NbPetRemaining() > 0 && Brindle::Gameplay::RemoteConfigLoader::HappinessConfig.IsEnabled && manager &&
         manager->NbSpeciesInTank() > 0;
}

sc::Vec3 PetFishAction::PetSpot() const {
  const BoidManager* manager = m_BoidManager.get();
  const Kestrel::FishTank::FishTank* tank = manager ? manager->FishTank() : nullptr;
  if (!tank) return sc::Vec3(0.0f);
  const auto& n = tank->nearClipPlane;
  const auto& f = tank->farClipPlane;
  // Across and up are measured on the near plane: with x from -10 to 10 the spot is at -10 + 20 *
  // 0.85 = 7, and with y from -4 to 4 at -4 + 8 * 0.45 = -0.4.
  return {sc::lerp(n.UpperLeft.x, n.UpperRight.x, 0.85f), sc::lerp(n.LowerRight.y, n.UpperRight.y, 0.45f),
          sc::lerp(n.LowerRight.z, f.LowerRight.z, 0.15f)};
}

void PetFishAction::OnCreate() {
  if (!m_BoidManager) m_BoidManager = gameObject().getComponent<BoidManager>();
  if (BoidManager* manager = m_BoidManager.get()) manager->PetFishAction = sc::Ref<sc::Behaviour>(this);
  listen(BoidManager::OnFishConfigUpdated, [this] { FishConfigUpdated(); });
}

void PetFishAction::OnStart() { AfterAllowanceChanged(); }

void PetFishAction::OnDestroy() {
  ListenToHold(false);
  dropListeners();
}

float PetFishAction::Now() const { return static_cast<float>(world().time().time); }

void PetFishAction::ListenToHold(bool listening) {
  if (!listening) {
    holdTriggered_.disconnect();
    holdEnding_.disconnect();
    return;
  }
  // At most once, however often the allowance changes.
  if (IsListeningToHold()) return;
  holdTriggered_ = FTInput_Hold::IsTriggered.subscribe([this](FTInput_Hold& hold) { PetFish(hold); });
  holdEnding_ = FTInput_Hold::IsEnding.subscribe([this](FTInput_Hold&) { StopPetFish(); });
}

void PetFishAction::AfterAllowanceChanged() {
  const bool canPet = CanPet();
  ListenToHold(canPet);
  if (canPet)
    DefineBoidToPet();
  else
    ResetPettedBoid();
}

void PetFishAction::DefineBoidToPet() {
  // A fish already drawn is kept, so repeated calls do not switch fish; ResetPettedBoid has to
  // come first to get another.
  if (!CanPet() || m_CurrentPettedBoid) return;
  const BoidManager* manager = m_BoidManager.get();
  if (!manager || manager->Boids().empty()) return;
  const auto& boids = manager->Boids();
  Boid* fish = boids[static_cast<std::size_t>(world().random().range(0, static_cast<int>(boids.size())))].get();
  if (!fish) return;
  m_CurrentPettedBoid = fish;
  fish->TargetWeight(fish->settings.maxSpeed);
  fish->localTarget = PetSpot();
}

void PetFishAction::ResetPettedBoid() {
  if (Boid* fish = m_CurrentPettedBoid.get()) {
    fish->ResetTargetWeight();
    fish->localTarget.reset();
    // The fish may be standing still at its target; without this it would stay there after being
    // let go.
    fish->IsMovingAllowed(true);
  }
  m_CurrentPettedBoid.reset();
}

void PetFishAction::OnUpdate() {
  Boid* fish = m_CurrentPettedBoid.get();
  if (!fish || !fish->localTarget) return;
  const bool arrived = glm::distance(fish->position, *fish->localTarget) < kStopDistance;
  // This also runs during a pet, on the target FollowFinger set last, so the fish moves on as soon
  // as that target is far enough away.
  fish->IsMovingAllowed(!arrived);
  if (arrived && !m_IsPetting) WhileWaitForPetStart.raise(*fish);
}

void PetFishAction::PetFish(FTInput_Hold& hold) {
  if (!CanPet()) return;
  Boid* fish = m_CurrentPettedBoid.get();
  if (!fish) return;
  // The first hold event only starts the clock and the exclamation. Following and counting need
  // further events, since nothing else moves the pet forward.
  if (!m_IsPetting) {
    m_IsPetting = true;
    m_PetStartTime = Now();
    ShowEffect(m_ExclamationFx, *fish, true);
    return;
  }
  FollowFinger(*fish, hold.RunningPos());
  // The limit itself does not count yet: with the default 3 seconds, a pet begun at 10.0 is still
  // running at 13.0 and completes on the first event after that.
  if (Now() - m_PetStartTime <= m_PettingDurationToIncreaseHappiness) return;
  ShowEffect(m_LoveBurstFx, *fish, false);
  m_IsPetting = false;
  // The setter also runs AfterAllowanceChanged. Going from 2 to 1 keeps the listeners and this
  // fish, which is let go below; going from 1 to 0 drops both at once. The next fish is drawn when
  // the finger lifts, through StopPetFish, so one long hold cannot count twice.
  NbPetRemaining(NbPetRemaining() - 1);
  OnPetCompleted.raise(NbPetRemaining());
  ResetPettedBoid();
}

void PetFishAction::FollowFinger(Boid& fish, sc::Vec2 screenPoint) {
  const sc::Camera* camera = sc::Camera::findMain(world());
  const BoidManager* manager = m_BoidManager.get();
  const Kestrel::FishTank::FishTank* tank = manager ? manager->FishTank() : nullptr;
  if (!camera || !tank) return;
  const float depth = tank->nearClipPlane.LowerLeft.z + kFingerDepthBehindGlass;
  fish.localTarget = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, depth});
  fish.IsMovingAllowed(glm::distance(fish.position, *fish.localTarget) >= kStopDistance);
}

void PetFishAction::StopPetFish() {
  m_IsPetting = false;
  ResetPettedBoid();
  DefineBoidToPet();
}

void PetFishAction::FishConfigUpdated() {
  m_IsPetting = false;
  // Let go before the redraw, or DefineBoidToPet would hold on to the fish chosen from the former
  // population.
  ResetPettedBoid();
  // The first species thrown into an empty tank makes petting possible: listen from then on.
  AfterAllowanceChanged();
}

void PetFishAction::ShowEffect(const std::string& effect, Boid& fish, bool followsFish) {
  if (effect.empty()) return;
  sc::GameObject* shown = world().instantiate(effect, fish.position + kEffectOffset, sc::identityRotation());
  if (!shown) return;
  if (followsFish) shown->transform().setParent(&fish.transform(), true);
  world().destroy(*shown, kEffectSeconds);
}

namespace {
[[maybe_unused]] const bool kPetFishActionStaticsOwned = sc::StaticState::registerReset("PetFishAction", [] {
  PetFishAction::OnPetCompleted.clear();
  PetFishAction::WhileWaitForPetStart.clear();
});
}  // namespace

}  // namespace Kestrel::FishTank
