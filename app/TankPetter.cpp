/*
 * Pets fish by holding the pointer down across frames. pet waits for a fish, presses on it and
 * notes how many pets were left; keepHolding then owns each frame until the release and judges the
 * hold by that count. If the PetFishAction disappears, forgetVisit lifts the finger and clears the
 * visit's state.
 */
#include "app/TankPetter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "fishtank/FishButtonAnimation.h"
#include "fishtank/FishTankPopup.h"
#include "fishtank/PetFishAction.h"
#include "fishtank/boids/Boid.h"

namespace sc {

using Kestrel::FishTank::PetFishAction;

void TankPetter::forgetVisit(World& world) {
  // The tank went with the finger still down.
  if (holding_) world.input().queuePointerUp();
  holding_ = false;
  waitSince_ = -1.0;
  failedHolds_ = 0;
}

bool TankPetter::pet(World& world) {
  PetFishAction* petting = world.findObjectOfType<PetFishAction>();
  if (!petting) {
    forgetVisit(world);
    return false;
  }
  const double now = world.time().time;
  // Comes before the other checks, so a hold once begun runs its full time even if a popup opens
  // or the fish changes.
  if (holding_) return keepHolding(world, now);
  if (!petting->CanPet() || failedHolds_ >= kMostFailedHolds) return false;
  const Kestrel::FishTank::FishTankPopup* popup = Kestrel::FishTank::FishTankPopup::Instance();
  if ((popup && popup->IsShown()) || Kestrel::FishTank::FishButtonAnimation::IsAnimationInProgress) return false;
  const Kestrel::FishTank::Boid* fish = petting->m_CurrentPettedBoid.get();
  const Camera* camera = Camera::findMain(world);
  if (!fish || !camera) return false;
  if (now - lastRelease_ < kBetweenPetsSeconds) return true;
  // Starts the wait once for each pet; the release sets it back to -1.
  if (waitSince_ < 0.0) waitSince_ = now;
  // It stands still once it waits at the glass.
  if (fish->IsMovingAllowed() && now - waitSince_ < kLongestWaitSeconds) return true;
  const Vec3 onScreen = camera->worldToScreenPoint(fish->position);
  world.input().queuePointerDown({onScreen.x, onScreen.y});
  holding_ = true;
  holdSince_ = now;
  petsAtHold_ = petting->NbPetRemaining();
  return true;
}

bool TankPetter::keepHolding(World& world, double now) {
  if (now - holdSince_ < kHoldSeconds) return true;
  world.input().queuePointerUp();
  holding_ = false;
  waitSince_ = -1.0;
  lastRelease_ = now;
  const PetFishAction* petting = world.findObjectOfType<PetFishAction>();
  const int left = petting ? petting->NbPetRemaining() : 0;
  // Fewer pets than at the press means success: 3 before and 2 now counts, 3 and 3 is a failed
  // hold. Failures add up over the visit, and a success does not clear them.
  if (left < petsAtHold_) {
    log::info("Autoplay: petted a fish in the tank ({} pets left)", left);
  } else {
    ++failedHolds_;
    log::info("Autoplay: a hold in the tank petted no fish");
  }
  return true;
}

}  // namespace sc
