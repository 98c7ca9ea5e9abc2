/*
 * Sells the bucket's fish through one routine that a visit to the zone starts. Each turn takes a
 * fish out, launches its flight and waits sellDelay; stepping out just clears isInTrigger, which
 * the routine reads before the next fish. Flights run apart from the routine, so several can be in
 * the air at once, and each raises its payment when it lands.
 */
#include "variants/ShopTableController.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "fishtank/FishData.h"
#include "goals/CatchIconSprite.h"
#include "goals/StatusMoneyController.h"
#include "variants/BucketController.h"

namespace Brindle::IdleArcade {

namespace {

constexpr float kPopSeconds = 0.1f;

}  // namespace

void ShopTableController::ListenPlayerEntered(PlayerMovementController& fisherman) {
  isInTrigger = true;
  // Coming back during the wait between two fish finds the routine still running, and the flag set
  // above keeps it going. A second routine would sell at double pace.
  if (selling_.running()) return;
  selling_ = startRoutine(sell(sc::Ref<BucketController>(fisherman.GetBucketController())));
}

void ShopTableController::ListenPlayerExited(PlayerMovementController&) { isInTrigger = false; }

sc::Routine ShopTableController::sell(sc::Ref<BucketController> bucketRef) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  // The reference is resolved again after each wait, because the bucket may be destroyed
  // meanwhile.
  for (BucketController* bucket = bucketRef.get(); bucket && bucket->HasFish() && isInTrigger; bucket = bucketRef.get()) {
    const auto [name, price] = bucket->TryTakeFish();
    flyToCounter(*bucket, name, price);
    co_await tweens.delay(*this, sellDelay);
  }
}

void ShopTableController::flyToCounter(BucketController& bucket, const std::string& fishName, int price) {
  const sc::Transform* target = fishFlyTarget.get();
  sc::GameObject* fish = world().instantiate(bucket.FishIconParticles(), nullptr);
  if (!fish || !target) {
    // Nowhere to fly: the fish pays where it stands.
    if (fish) world().destroy(*fish);
    // The fish has already left the bucket, so its price must still be raised here or it would be
    // lost.
    UI::StatusMoneyController::OnVisualizeMoney.raise(sc::Vec3(0.0f), price);
    return;
  }
  if (sc::SpriteRenderer* picture = fish->getComponent<sc::SpriteRenderer>())
    picture->setSprite(UI::CatchIconSprite(iconOf(fishName)).name);
  const sc::Vec3 from = bucket.transform().position();
  const sc::Vec3 to = target->position();
  // The middle of the path is the midpoint raised by fishMoveUpHeight: from height 1 to height 2
  // with 1.5 added, the fish passes through 3.
  const sc::Vec3 over = (from + to) * 0.5f + sc::Vec3(0.0f, fishMoveUpHeight, 0.0f);
  sc::Transform& flying = fish->transform();
  flying.setPosition(from);
  flying.setLocalScale(sc::Vec3(0.0f));
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  tweens.scaleTo(flying, sc::Vec3(1.0f), kPopSeconds);
  // Shrinking starts at nine tenths of the flight, 0.54 s into the default 0.6 s.
  tweens.scaleTo(flying, sc::Vec3(0.0f), kPopSeconds).setDelay(fishFlyDuration * 0.9f);
  sc::Ref<sc::GameObject> fishRef(fish);
  sc::Ref<sc::Transform> targetRef(fishFlyTarget);
  tweens.followPath(flying, {from, over, to}, fishFlyDuration)
      .onComplete(*this, [this, fishRef, targetRef, price] {
        // Camera and counter are looked up on landing, since either may have gone during the
        // flight; without them the price is still raised, from the zero point.
        const sc::Camera* camera = sc::Camera::findMain(world());
        const sc::Transform* counter = targetRef.get();
        const sc::Vec3 screen = camera && counter ? camera->worldToScreenPoint(counter->position()) : sc::Vec3(0.0f);
        UI::StatusMoneyController::OnVisualizeMoney.raise(screen, price);
        if (sc::GameObject* arrived = fishRef.get()) world().destroy(*arrived);
      });
}

std::string ShopTableController::iconOf(const std::string& fishName) const {
  const std::shared_ptr<Kestrel::FishTank::FishData> species = Kestrel::FishTank::FishData::Find(Gameplay::Runtime::assets(), fishName);
  return species ? species->Icon() : std::string();
}

}  // namespace Brindle::IdleArcade
