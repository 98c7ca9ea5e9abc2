/*
 * Assembles a variant in stages: fishermanOf picks which fisherman component to create,
 * addWorldParts gives him a body, a following camera and his surroundings, and addInterfaceParts
 * adds the controls on screen. The standard variant returns early from the last two. Those stages
 * tell the idle arcade from the other walking variant by the fisherman's actual type, so the
 * component chosen first decides which yard and interface are built.
 */
#include "variants/VariantParts.h"

#include "core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fisherman/PlayerController.h"
#include "goals/TargetAmountControllerHUB.h"
#include "ui/widgets/ScreenWidgets.h"
#include "engine/render/Camera.h"
#include "variants/BucketController.h"
#include "variants/CameraController.h"
#include "variants/DynamicControlBeach.h"
#include "variants/IdleArcadeTally.h"
#include "variants/IdleArcadeYard.h"
#include "variants/IdleRestartButton.h"
#include "variants/IdleUIController.h"
#include "variants/JoystickController.h"
#include "variants/PlayerDynamicMovement.h"
#include "variants/PlayerMovementController.h"
#include "variants/WalkerBody.h"
#include "variants/WalkingYardData.h"

namespace Brindle::Variants {

namespace {

using Gameplay::GameVariant;

// The joystick's ring and knob, canvas units of the 1080 x 1920 reference.
constexpr float kRingSize = 230.0f;
constexpr float kKnobSize = 110.0f;
constexpr sc::Color kRingFill{1.0f, 1.0f, 1.0f, 0.22f};
constexpr sc::Color kRingBorder{1.0f, 1.0f, 1.0f, 0.7f};
constexpr sc::Color kKnobFill{1.0f, 1.0f, 1.0f, 0.8f};
// Where the hint of the joystick's drag shows before the first level starts.
constexpr UI::Placement kHintPlacement{{0.5f, 0.0f}, {0.0f, 420.0f}, {180.0f, 180.0f}};

// Returning the base type gives every instantiation the same signature, so fishermanOf can hand
// out any of them as one function pointer type.
template <typename Fisherman>
Gameplay::PlayerController& add(sc::GameObject& object) {
  return object.addComponent<Fisherman>();
}

// Any variant other than the standard one counts as walking, so a newly added variant would get
// the body, camera and joystick by default.
bool walks(GameVariant variant) { return variant != GameVariant::Standard; }

void addJoystick(sc::World& world, sc::RectTransform& overlay) {
  sc::RectTransform& layer = UI::addStretched(overlay, "JoystickLayer");
  // The ring is anchored at the layer's lower-left corner, the same origin screenToLayer measures
  // from.
  sc::RectTransform& ring = UI::addPlaced(layer, "Joystick", {{0.0f, 0.0f}, {0.0f, 0.0f}, {kRingSize, kRingSize}});
  // A corner radius of half the size, 115 of 230, turns the square panel into a circle. Neither
  // ring nor knob is a raycast target, so they don't take touches meant for what lies beneath.
  UI::addRoundedPanel(ring, kRingFill, kRingSize * 0.5f, 6.0f, kRingBorder).setRaycastTarget(false);
  sc::RectTransform& knob = UI::addPlaced(ring, "Knob", {{0.5f, 0.5f}, {0.0f, 0.0f}, {kKnobSize, kKnobSize}});
  UI::addRoundedPanel(knob, kKnobFill, kKnobSize * 0.5f).setRaycastTarget(false);
  Gameplay::JoystickController& joystick = world.createObject("JoystickController").addComponent<Gameplay::JoystickController>();
  joystick._canvasRect = layer;
  joystick._joystickParent = ring;
  joystick._joystickHandle = knob;
  // The knob's centre may travel (230 - 110) / 2 = 60 units, which brings its edge exactly to the
  // ring's edge.
  joystick._radius = (kRingSize - kKnobSize) * 0.5f;
}

// Each part is added only if the interface piece it hangs on exists. The tally needs just the
// target display, so it is set up before the overlay check; the label, hint, screen controller and
// restart button all require the overlay.
void addIdleArcadeInterface(sc::World& world, const VariantInterface& interface, IdleArcade::PlayerMovementController& fisherman) {
  IdleArcade::BucketController* bucket = fisherman.GetBucketController();
  if (UI::TargetAmountControllerHUB* targets = interface.targets.get()) {
    auto& tally = targets->gameObject().addComponent<IdleArcade::IdleArcadeTally>();
    tally.bucket = sc::Ref<sc::Behaviour>(bucket);
    // The callback keeps a reference instead of a raw pointer, so a call after the fisherman is
    // destroyed does nothing.
    sc::Ref<IdleArcade::PlayerMovementController> walker(fisherman);
    tally.tryExitFromFishing = [walker] {
      if (IdleArcade::PlayerMovementController* shouldering = walker.get()) shouldering->TryExitFromFishing();
    };
    targets->variantTally = tally;
  }
  sc::RectTransform* overlay = interface.overlay.get();
  if (!overlay) return;
  if (bucket) IdleArcade::IdleArcadeYard::AddBucketLabel(*bucket, *overlay);
  sc::RectTransform& hint = UI::addPlaced(*overlay, "LoopTutorial", kHintPlacement);
  UI::addKitImage(hint, "HandPointer").setRaycastTarget(false);
  auto& screens = world.createObject("IdleUIController").addComponent<IdleArcade::IdleUIController>();
  screens._upgradeUIController = interface.upgradePanel;
  screens.loopTutorial = hint.gameObject();
  if (sc::Transform* restart = interface.restartButton.get()) restart->gameObject().addComponent<IdleArcade::IdleRestartButton>();
}

void addFollowingCamera(sc::Camera& camera, const sc::AssetDatabase& assets) {
  using Preset = Gameplay::CameraSettingsScriptableObject;
  auto& follower = camera.gameObject().addComponent<Gameplay::CameraController>();
  follower._camera = camera;
  follower._gameplaySettings = Gameplay::GameplaySettingsScriptableObject::Load(assets);
  follower._startCameraSettings = Preset::Load(assets, Preset::kStart);
  follower._gameplayCameraSettings = Preset::Load(assets, Preset::kGameplay);
  follower._upgradeCameraSettings = Preset::Load(assets, Preset::kUpgrade);
  // The camera's position at this moment becomes the follow offset, so it must be placed before
  // the world parts are added.
  follower.offset = camera.transform().position();
}

}  // namespace

// The standard case, and any value outside the listed ones, falls through to the plain
// PlayerController.
Gameplay::FishermanRig::AddFisherman fishermanOf(GameVariant variant) {
  switch (variant) {
    case GameVariant::IdleArcade:
      return add<IdleArcade::PlayerMovementController>;
    case GameVariant::DynamicControl:
      return add<Kestrel::DynamicControl::PlayerDynamicMovement>;
    case GameVariant::Standard:
      break;
  }
  return add<Gameplay::PlayerController>;
}

float waterLineOf(GameVariant variant) {
  // The walking variants put the line at z = 1; the standard one keeps it at the fisherman's own
  // fixed position.
  return walks(variant) ? 1.0f : Gameplay::FishermanRig::kFishermanPosition.z;
}

void addWorldParts(GameVariant variant, sc::World& world, Gameplay::PlayerController& fisherman, sc::Camera& camera) {
  if (!walks(variant)) return;
  const sc::AssetDatabase& assets = Gameplay::Runtime::assets();
  const WalkingYardData yard = WalkingYardData::Load(assets);
  addFollowingCamera(camera, assets);
  giveWalkerBody(world, fisherman, yard);
  // A walking fisherman of any other type gets the dynamic control beach, so a third walking
  // variant would need its own branch here.
  if (auto* walker = dynamic_cast<IdleArcade::PlayerMovementController*>(&fisherman))
    IdleArcade::IdleArcadeYard::Build(world, *walker, yard);
  else
    Kestrel::DynamicControl::DynamicControlBeach::Build(world, yard);
}

void addInterfaceParts(GameVariant variant, sc::World& world, const VariantInterface& interface) {
  if (!walks(variant)) return;
  if (sc::RectTransform* overlay = interface.overlay.get()) addJoystick(world, *overlay);
  // An empty fisherman reference makes the cast give null, which leaves just the joystick.
  if (auto* walker = dynamic_cast<IdleArcade::PlayerMovementController*>(interface.fisherman.get()))
    addIdleArcadeInterface(world, interface, *walker);
}

}  // namespace Brindle::Variants
