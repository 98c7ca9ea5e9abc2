#include "fisherman/FishermanRig.h"

#include "core/LayersUtility.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/Effects.h"
#include "engine/art/GearLooks.h"
#include "engine/art/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "fisherman/GearByLevel.h"
#include "fisherman/NetTransformController.h"
#include "fisherman/PlayerController.h"
#include "fisherman/RopeController.h"
#include "flock/FlockPredator.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"

#include <string_view>

#include <memory>

namespace Brindle::Gameplay {

namespace {

constexpr sc::Vec3 kWaterSize{80.0f, 2.0f, 60.0f};
// Long enough for the highest throw the rope allows.
constexpr float kPredictionSeconds = 4.0f;
// About the reach of the net's catch at full size (1.2 times this for a net of size 1).
constexpr float kCircleRadius = 1.0f;
// The rope's look changes every this many rope levels (a band of the art kit's gear looks).
constexpr int kRopeLevelsPerBand = 5;
// The first rope's whole reach takes this share of the screen's height of drag: a steady hand
// aims, where a tenth of a unit per pixel made a twitch of a finger throw across the bay.
constexpr float kFullReachDragShare = 1.0f / 3.0f;

std::shared_ptr<sc::Material> tinted(sc::Color color, const char* name) {
  auto material = std::make_shared<sc::Material>("Standard", name);
  material->setColor("_Color", color);
  return material;
}

// Searches depth first, a child before its own descendants, and returns the first match; root
// itself is not tested, and null means no such name.
sc::Transform* findInChildren(sc::Transform& root, std::string_view name) {
  for (sc::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (sc::Transform* found = findInChildren(*child, name)) return found;
  }
  return nullptr;
}

void buildWater(sc::World& world) {
  sc::GameObject& water = world.createObject("Water");
  water.setTag("Water");
  water.setLayer(FishermanRig::kWaterLayer);
  // With the size of 80, 2 and 60 the centre lands at y -1 and z 30, so the box spans heights -2
  // to 0 and z from 0 to 60.
  water.transform().setPosition({0.0f, -kWaterSize.y * 0.5f, kWaterSize.z * 0.5f});
  water.addComponent<sc::BoxCollider>(kWaterSize).setTrigger(true);
  // The surface reaches back over the beach's slope to the water line at the fisherman's feet;
  // the net lands only in the deeper water of the box beyond it.
  const float shallows = -FishermanRig::kFishermanPosition.z;
  sc::art::WaterSettings surface;
  surface.size = {kWaterSize.x, kWaterSize.z + shallows};
  sc::GameObject& look = sc::art::buildWater(world, &water.transform(), surface);
  // Local to the box's centre: shallows is 2, so the surface is 62 long and centred at z 29,
  // covering z -2 to 60, and lies on the box's top at height 0.
  look.transform().setLocalPosition({0.0f, kWaterSize.y * 0.5f, -shallows * 0.5f});
}

// Seeded apart from the world's random source, so the sparkles change nothing in play.
sc::ParticleEffect& addSparkles(sc::World& world, sc::Transform& fisherman, const char* name, sc::Color colour,
                                std::uint64_t seed) {
  sc::GameObject& object = world.createObject(name, &fisherman);
  object.transform().setLocalPosition(FishermanRig::kSparklesOffset);
  return object.addComponent<sc::ParticleEffect>(sc::art::sparkleSettings(colour, seed));
}

}  // namespace

PlayerController& FishermanRig::Build(sc::World& world, const sc::AssetDatabase& assets, AddFisherman add) {
  if (!world.templates().has("Net")) NetTransformController::RegisterTemplate(world);
  buildWater(world);

  sc::ConstructionScope scope(world);
  sc::GameObject& root = world.createObject("Fisherman");
  root.setLayer(LayersUtility::playerLayerId);
  root.transform().setPosition(kFishermanPosition);

  sc::GameObject& model = sc::art::buildFisherman(world, &root.transform());
  model.setName("Character");
  sc::Transform* ropeHand = findInChildren(model.transform(), "RopeTarget");

  sc::GameObject& solver = world.createObject("ClothSolver");
  sc::GameObject& circle = world.createObject("DestinationCircle");
  sc::MeshRenderer& circleRenderer = circle.addComponent<sc::MeshRenderer>(
      std::make_shared<sc::Mesh>(sc::Mesh::cylinder(kCircleRadius, 0.02f)),
      tinted({1.0f, 0.92f, 0.45f, 0.7f}, "AimCircle"));
  sc::GameObject& follower = world.createObject("TargetFollower");
  follower.transform().setPosition({0.0f, 0.0f, 4.0f});
  sc::GameObject& predator = world.createObject("FlockPredator");
  FishFlock::FlockPredator& fleePoint = predator.addComponent<FishFlock::FlockPredator>();
  sc::GameObject& aim = world.createObject("AimObject", &root.transform());

  sc::TrajectoryPredictor& predictor = root.addComponent<sc::TrajectoryPredictor>();
  predictor.setLayerMask(sc::layerBit(kWaterLayer));
  predictor.setTriggers(sc::QueryTriggers::Collide);
  predictor.setMaxTime(kPredictionSeconds);

  PlayerController& fisherman = add ? add(root) : root.addComponent<PlayerController>();
  fisherman.initialPlayerData = Data::InitialPlayerDataScriptableObject::Load(assets);
  fisherman.inputSensitivity =
      fisherman.initialPlayerData.initialRopeLength / (kFullReachDragShare * world.input().screenSize().y);
  fisherman.clothSolver = solver.transform();
  fisherman.trajectoryPredictor = predictor;
  fisherman.flockPredator = fleePoint;
  fisherman.aimObject = aim.transform();
  fisherman.destinationCircle = circleRenderer;
  fisherman.targetFollower = follower.transform();
  fisherman.playerCharacter = model.transform();
  fisherman._animator = model.getComponent<sc::Animator>();
  fisherman.playerVisualHolder = root.transform();
  fisherman.ropeTarget = ropeHand;
  fisherman.netTarget = findInChildren(model.transform(), "NetTarget");
  fisherman.netUpgradeParticles = addSparkles(world, root.transform(), "NetUpgradeSparkles", sc::art::palette::kCoin, 1);
  fisherman.rewardedEnergyParticles = addSparkles(world, root.transform(), "EnergyRefillSparkles", sc::art::palette::kEnergy, 2);

  sc::GameObject& ropeObject = sc::art::buildRope(world);
  RopeController& rope = ropeObject.addComponent<RopeController>();
  rope.ropeMeshRenderer = ropeObject.getComponent<sc::LineRenderer>();
  rope.playerController = fisherman;
  if (ropeHand) rope.handPoint = RopeController::AttachmentOn(*ropeHand);
  rope.ropeUpgradeMaterials = gearMaterialsByLevel(sc::art::ropeBandMaterial, kRopeLevelsPerBand);
  rope.upgradeParticles = addSparkles(world, root.transform(), "RopeUpgradeSparkles", sc::art::palette::kFoam, 3);
  return fisherman;
}

}  // namespace Brindle::Gameplay
