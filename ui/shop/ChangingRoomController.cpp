/*
 * Changes the podium's figure in answer to OnSkinEquipped. OnCreate subscribes and OnStart raises
 * that event with the stored skin, so the opening figure takes the same path as a later choice.
 * The events are static and outlive a controller, which is why ResetStaticState is registered to
 * clear them.
 */
#include "ui/shop/ChangingRoomController.h"

#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "ui/shop/CharacterPodiumController.h"
#include "ui/skins/SkinRules.h"

namespace Brindle::Shop {

void ChangingRoomController::OnCreate() {
  listen(OnSkinEquipped, [this](int skinIndex, bool withFX) { ListenSkinEquipped(skinIndex, withFX); });
}

void ChangingRoomController::OnStart() {
  OnSkinEquipped.raise(UI::SkinRules::EquippedIndex(Gameplay::Runtime::store()), false);
}

void ChangingRoomController::OnDestroy() { delayTween.kill(); }

void ChangingRoomController::ListenSkinEquipped(int skinIndex, bool withFX) {
  // The field starts at -1, so the first skin passes; raising the event again for the skin already
  // worn does nothing.
  if (skinIndex == currentEquippedSkin) return;
  const Data::SkinData* skin = skinsData.At(skinIndex);
  CharacterPodiumController* podium = _podiumController.get();
  // Checked before anything is stored or destroyed, so an unknown index leaves the saved choice
  // and the current figure alone.
  if (!skin || !podium) {
    sc::log::warn("warning: no skin {} to put on in the changing room", skinIndex);
    return;
  }
  Gameplay::Runtime::store().setInt(Data::PrefsKeys::SkinIndex, skinIndex);
  currentEquippedSkin = skinIndex;
  if (sc::GameObject* old = character_.get()) {
    // Gone from sight at once; the object itself goes at the end of the frame.
    old->setActive(false);
    world().destroy(*old);
  }
  if (withFX)
    if (sc::ParticleEffect* particles = equipSkinParticles.get()) particles->play();
  // Ends a wait begun for the previous figure before a new one can start.
  delayTween.kill();
  sc::GameObject* figure = world().instantiate(skin->Visual, &podium->transform());
  character_ = figure;
  sc::Animator* animator = figure ? figure->getComponent<sc::Animator>() : nullptr;
  lastSkinAnimator = animator;
  if (!withFX || !animator) return;
  animator->setBool("LevelCompleted", true);
  // The callback holds its own Ref and tests it when it runs, because the figure may be gone by
  // then.
  const sc::Ref<sc::Animator> dancer = lastSkinAnimator;
  delayTween = world().system<sc::TweenSystem>().delayedCall(
      *this, danceDuration,
      [dancer] {
        if (sc::Animator* figureAnimator = dancer.get()) figureAnimator->setBool("LevelCompleted", false);
      },
      true);
}

void ChangingRoomController::ResetStaticState() {
  OnSkinEquipped.clear();
  OnSkinBought.clear();
}

namespace {
[[maybe_unused]] const bool kChangingRoomControllerStaticsOwned =
    sc::StaticState::registerReset("ChangingRoomController", &ChangingRoomController::ResetStaticState);
}  // namespace

}  // namespace Brindle::Shop
