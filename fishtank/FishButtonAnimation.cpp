/*
 * Plays a short jump of a fish model in front of the main camera, into the water or out of it, and
 * then calls back. AnimateFish3D picks the direction from the saved record, has MakeModel build
 * the fish and Jump start its tweens, and leaves the clean-up to a delayed call. The static
 * IsAnimationInProgress is raised for that time and lowered by the delayed call, by OnDestroy or
 * by the static reset. Callers test it before starting a jump, as AnimateFish3D sets it without
 * looking.
 */
#include "fishtank/FishButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "fishtank/FishData.h"
#include "fishtank/boids/Boid.h"

namespace Kestrel::FishTank {

namespace {

void setLayerBelow(sc::GameObject& object, int layer) {
  object.setLayer(layer);
  for (sc::Transform* child : object.transform().children()) setLayerBelow(child->gameObject(), layer);
}

sc::ParticleSettings splashSettings() {
  sc::ParticleSettings splash;
  splash.playOnAwake = true;
  splash.looping = false;
  splash.duration = 0.3f;
  splash.emissionRate = 0.0f;
  splash.burstCount = 24;
  splash.startSize = {0.05f, 0.15f};
  splash.startSpeed = {1.5f, 3.5f};
  splash.startLifetime = {0.4f, 0.8f};
  splash.spreadAngle = 50.0f;
  splash.gravityScale = 0.8f;
  splash.startColor = {0.85f, 0.95f, 1.0f, 0.9f};
  return splash;
}

}  // namespace

void FishButtonAnimation::OnCreate() {
  if (!m_Camera) m_Camera = sc::Camera::findMain(world());
}

// The flag is static and outlives this component; left raised by a jump cut off here, it would
// block later ones.
void FishButtonAnimation::OnDestroy() { IsAnimationInProgress = false; }

sc::GameObject* FishButtonAnimation::MakeModel(const FishData& species, sc::Vec3 position, sc::Vec3 angles) {
  sc::GameObject* model = world().instantiate(species.BoidSpawnData.m_Prefab);
  if (!model) return nullptr;
  model->setName("FishJump_" + species.assetName);
  // Only shown: it must not join the tank's fish.
  if (Boid* swimming = model->getComponent<Boid>()) world().destroy(*swimming);
  model->transform().setPosition(position);
  model->transform().setLocalScale(sc::Vec3(0.5f));
  model->transform().setRotation(sc::rotationFromEuler(angles));
  setLayerBelow(*model, kAboveInterfaceLayer);
  return model;
}

// The height term 4t(1 - t) is 0 at both ends and 1 halfway, so the arc peaks at height above the
// straight line. The easing acts on t itself, so the fish starts fast and slows down along the
// whole path.
void FishButtonAnimation::Jump(sc::GameObject& model, sc::Vec3 from, sc::Vec3 to, float height, sc::Vec3 endAngles) {
  sc::TweenSystem& tweens = world().system<sc::TweenSystem>();
  const sc::Ref<sc::GameObject> jumper(model);
  tweens
      .tweenBetween<float>(model.transform(), 0.0f, 1.0f, kSeconds,
                           [jumper, from, to, height](float t) {
                             if (sc::GameObject* shown = jumper.get())
                               shown->transform().setPosition(sc::lerpUnclamped(from, to, t) +
                                                              sc::Vec3(0.0f, height * 4.0f * t * (1.0f - t), 0.0f));
                           })
      .setEase(sc::Ease::OutQuad);
  tweens.rotateToEuler(model.transform(), endAngles, kSeconds);
}

void FishButtonAnimation::Splash(sc::Vec3 at) {
  sc::GameObject& splash = world().createObject("Splash");
  splash.transform().setPosition(at);
  splash.transform().setRotation(sc::rotationFromEuler(-90.0f, 0.0f, 0.0f));
  splash.addComponent<sc::ParticleEffect>(splashSettings());
  setLayerBelow(splash, kAboveInterfaceLayer);
  // A droplet lives at most 0.8 seconds, which fits within this second.
  world().destroy(splash, 1.0f);
}

// onComplete runs in every early exit too, at once and without raising the flag, so a caller
// waiting for it is not left hanging.
void FishButtonAnimation::AnimateFish3D(const std::shared_ptr<FishData>& species, std::function<void()> onComplete) {
  const sc::Camera* camera = m_Camera.get();
  if (!species || !camera) {
    if (onComplete) onComplete();
    return;
  }
  IsAnimationInProgress = true;
  const sc::Vec3 eye = camera->transform().position();
  const sc::Vec3 below = eye + sc::Vec3(world().random().range(-1.0f, 1.0f), -2.0f, 1.0f);
  const sc::Vec3 water = eye + sc::Vec3(0.0f, 0.0f, 5.0f);
  const bool goingIn = species->SaveInfo().IsInTank;
  sc::GameObject* model = goingIn ? MakeModel(*species, below, {-45.0f, 0.0f, -25.0f})
                                  : MakeModel(*species, water, {0.0f, 180.0f, 25.0f});
  // The delayed call holds a Ref instead of the raw pointer, because the model may be gone by
  // then. A null model still goes through the wait and the callback.
  const sc::Ref<sc::GameObject> shown(model);
  if (model) {
    if (goingIn)
      Jump(*model, below, water, 1.0f, {0.0f, 0.0f, 25.0f});
    else {
      Splash(water);
      Jump(*model, water, below, 2.0f, {-45.0f, 180.0f, -25.0f});
    }
  }
  // Comes at 0.8 of the 1 second jump and removes the model before its tweens end. By then the
  // eased t is 1 - 0.2 * 0.2 = 0.96, so a fish going in is almost at the water, and its splash
  // appears where it vanishes.
  world().system<sc::TweenSystem>().delayedCall(*this, kSplashAfter, [this, shown, goingIn, onComplete] {
    if (sc::GameObject* jumper = shown.get()) {
      if (goingIn) Splash(jumper->transform().position());
      world().destroy(*jumper);
    }
    // Lowered before the callback, so that onComplete may start the next jump.
    IsAnimationInProgress = false;
    if (onComplete) onComplete();
  });
}

namespace {
[[maybe_unused]] const bool kFishButtonAnimationStaticsOwned = sc::StaticState::registerReset(
    "FishButtonAnimation", [] { FishButtonAnimation::IsAnimationInProgress = false; });
}  // namespace

}  // namespace Kestrel::FishTank
