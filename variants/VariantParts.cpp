#include "variants/VariantParts.h"

#include "engine/core/GameObject.h"
#include "goals/TargetAmountControllerHUB.h"
#include "variants/IdleArcadeTally.h"
#include "variants/PlayerDynamicMovement.h"
#include "variants/WalkingFisherman.h"

namespace Brindle::Variants {

namespace {

template <typename Fisherman>
Gameplay::PlayerController& add(sc::GameObject& object) {
  return object.addComponent<Fisherman>();
}

}  // namespace

Gameplay::FishermanRig::AddFisherman fishermanOf(Gameplay::GameVariant variant) {
  switch (variant) {
    case Gameplay::GameVariant::IdleArcade:
      return add<Gameplay::WalkingFisherman>;
    case Gameplay::GameVariant::DynamicControl:
      return add<Kestrel::DynamicControl::PlayerDynamicMovement>;
    case Gameplay::GameVariant::Standard:
      break;
  }
  return add<Gameplay::PlayerController>;
}

void addInterfaceParts(Gameplay::GameVariant variant, UI::TargetAmountControllerHUB& targets) {
  if (variant != Gameplay::GameVariant::IdleArcade) return;
  targets.variantTally = targets.gameObject().addComponent<IdleArcade::IdleArcadeTally>();
}

}  // namespace Brindle::Variants
