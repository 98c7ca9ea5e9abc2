#pragma once
// What a game variant adds to its game scene, for the scene builders: its own fisherman, the
// places he walks between, and its own parts of the interface. The standard variant adds nothing.

#include "core/GameVariant.h"
#include "engine/core/Ref.h"
#include "fisherman/FishermanRig.h"

namespace sc {
class Camera;
class RectTransform;
class Transform;
class World;
}  // namespace sc

namespace Brindle::UI {
class TargetAmountControllerHUB;
}

namespace Brindle::Variants {

// The fisherman of the variant, for FishermanRig::Build.
Gameplay::FishermanRig::AddFisherman fishermanOf(Gameplay::GameVariant variant);

// Where the beach meets the water: the walking variants leave the middle of the beach, where
// every level starts, dry.
float waterLineOf(Gameplay::GameVariant variant);

// The yard or the fishing spots, what the fisherman needs to walk them, and the camera that
// follows him there.
void addWorldParts(Gameplay::GameVariant variant, sc::World& world, Gameplay::PlayerController& fisherman,
                   sc::Camera& camera);

// The parts of the built interface a variant works with.
struct VariantInterface {
  sc::Ref<Gameplay::PlayerController> fisherman;
  sc::Ref<UI::TargetAmountControllerHUB> targets;
  sc::Ref<sc::RectTransform> overlay;       // what shows while a level is played
  sc::Ref<sc::Transform> upgradePanel;
  sc::Ref<sc::Transform> restartButton;
};

// The variant's parts on the built interface: the walking variants' joystick, the idle arcade's
// bucket tally, label, hint and restart control.
void addInterfaceParts(Gameplay::GameVariant variant, sc::World& world, const VariantInterface& interface);

}  // namespace Brindle::Variants
