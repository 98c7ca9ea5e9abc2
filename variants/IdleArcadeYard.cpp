/*
 * Builds the walking yard in code: three tables with trigger zones, the bucket with its physics,
 * the stick it hangs from, the paths and the clutter. Build makes the bucket and stick first and
 * stores them on the fisherman, then makes the tables, taking capacity, delays and distances from
 * the yard data. The bucket's body and hinge are left at rest here; the fisherman's
 * PlaceBucketOnBack and DetachBucket switch them during play. AddBucketLabel is a separate step
 * that needs the bucket Build returned and an interface overlay.
 */
#include "variants/IdleArcadeYard.h"

#include "core/LayersUtility.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/Palette.h"
#include "engine/art/PlaceProps.h"
#include "engine/art/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScreenWidgets.h"
#include "variants/BucketController.h"
#include "variants/FishingTableController.h"
#include "variants/PlayerMovementController.h"
#include "variants/ShopTableController.h"
#include "variants/UpgradeTableController.h"
#include "variants/WalkingYardData.h"

#include <memory>

namespace Brindle::IdleArcade {

namespace {

using Gameplay::LayersUtility;

// Table positions are in world space, while the model, bucket and zone offsets below are local to
// a table's root.
constexpr sc::Vec3 kShopTable{-3.2f, 0.0f, -3.0f};
constexpr sc::Vec3 kUpgradeTable{3.4f, 0.0f, -4.2f};
// Where the table's model stands beside the fishing spot, and the bucket on its top.
constexpr sc::Vec3 kFishingTableModel{2.2f, 0.0f, 0.1f};
// The height equals kTableTop, so the bucket's base rests on the table. Its x is 0.5 short of the
// model's, which puts it on the side nearer the fishing spot.
constexpr sc::Vec3 kBucketOnTable{1.7f, 0.9f, 0.1f};
constexpr float kTableTop = 0.9f;
// A zone in front of each table, where the fisherman stands to use it.
constexpr sc::Vec3 kZoneSize{2.4f, 2.0f, 2.0f};
// At a centre height of 1 the 2-unit-high zone reaches from the ground to y = 2. The shop's zone
// is centred at z = -3.0 - 1.1 = -4.1 and covers z from -5.1 to -3.1.
constexpr sc::Vec3 kZoneCentre{0.0f, 1.0f, -1.1f};
constexpr float kFishingZoneRadius = 0.7f;
// The stick over his shoulder and the end the bucket hangs from, behind his back.
constexpr sc::Vec3 kStickBase{0.0f, 1.35f, -0.15f};
constexpr sc::Vec3 kStickEnd{0.0f, 1.55f, -0.85f};
// The hinge's anchor height on the bucket, equal to the top of its 0.5-high collider, so the
// bucket swings from its handle and not from its base.
constexpr float kBucketHandle = 0.5f;
constexpr float kSellingFishSize = 0.7f;

std::shared_ptr<sc::Material> tinted(sc::Color color, const char* name) {
  auto material = std::make_shared<sc::Material>("Standard", name);
  material->setColor("_Color", color);
  return material;
}

// The position is the box's centre, local to the parent; with a null parent it is a world
// position. Each call makes its own mesh and material, so recolouring one box leaves the others
// alone.
sc::GameObject& addBox(sc::World& world, const char* name, sc::Transform* parent, sc::Vec3 position, sc::Vec3 size,
                       sc::Color color) {
  sc::GameObject& box = world.createObject(name, parent);
  box.transform().setLocalPosition(position);
  box.addComponent<sc::MeshRenderer>(std::make_shared<sc::Mesh>(sc::Mesh::box(size)), tinted(color, name));
  return box;
}

// A table and its zone; the zone's trigger volume is the caller's.
template <typename Table>
Table& addTable(sc::World& world, const char* name, sc::Vec3 position, sc::art::TableKind kind, sc::Vec3 zoneCentre,
                sc::Collider& (*addVolume)(sc::GameObject&)) {
  sc::GameObject& root = world.createObject(name);
  root.transform().setPosition(position);
  sc::art::buildTable(world, &root.transform(), kind);
  // The zone is a child of the table's root, so its centre is an offset from the table and it
  // follows if the table is moved. The volume is made a trigger, so it reports the fisherman
  // without blocking him.
  sc::GameObject& zone = world.createObject("Zone", &root.transform());
  zone.transform().setLocalPosition(zoneCentre);
  addVolume(zone).setTrigger(true);
  PlayerTriggerZone& heard = zone.addComponent<PlayerTriggerZone>();
  Table& table = root.addComponent<Table>();
  table._playerTriggerZone = heard;
  return table;
}

// A sandy path from the middle of the yard, a little darker than the beach.
void addPath(sc::World& world, sc::Vec3 from, sc::Vec3 to) {
  const sc::Vec3 along = to - from;
  // Length and heading use x and z alone. For the path to the fishing spot at (2.5, 0.5) the
  // length is about 2.55.
  const float length = glm::length(sc::Vec2(along.x, along.z));
  sc::GameObject& path = addBox(world, "Path", nullptr, (from + to) * 0.5f + sc::Vec3(0.0f, 0.01f, 0.0f),
                                {1.1f, 0.02f, length}, sc::art::palette::kWetSand);
  // The box is long along z, so the heading is measured from the z axis, which is why x comes
  // first in atan2: (2.5, 0.5) gives about 79 degrees.
  const float heading = glm::degrees(std::atan2(along.x, along.z));
  path.transform().setRotation(sc::rotationFromEuler({0.0f, heading, 0.0f}));
}

void addClutter(sc::World& world) {
  struct Placed {
    sc::art::PlaceProp prop;
    sc::Vec3 position;
    float turn;
  };
  for (const Placed& placed : {Placed{sc::art::PlaceProp::Rock, {-5.5f, 0.0f, 0.3f}, 20.0f},
                               Placed{sc::art::PlaceProp::Reed, {-4.4f, 0.0f, 0.8f}, 0.0f},
                               Placed{sc::art::PlaceProp::Reed, {5.6f, 0.0f, 0.6f}, 60.0f},
                               Placed{sc::art::PlaceProp::Rock, {6.0f, 0.0f, -2.4f}, 140.0f},
                               Placed{sc::art::PlaceProp::Rock, {-6.2f, 0.0f, -5.5f}, 75.0f}}) {
    sc::GameObject& prop = sc::art::buildPlaceProp(world, nullptr, placed.prop);
    prop.transform().setPosition(placed.position);
    prop.transform().setRotation(sc::rotationFromEuler({0.0f, placed.turn, 0.0f}));
  }
  // Crates of the fish trade stacked by the shop, a barrel or two by the upgrade table.
  addBox(world, "Crate", nullptr, {-5.1f, 0.3f, -3.6f}, sc::Vec3(0.6f), sc::art::palette::kWood);
  // This crate stands on the first one: that one's top is at 0.3 + 0.3 = 0.6, and this one's base
  // is at 0.85 - 0.25 = 0.6. Change either size and the height must follow.
  addBox(world, "Crate", nullptr, {-5.0f, 0.85f, -3.55f}, sc::Vec3(0.5f), sc::art::palette::kDarkWood);
  addBox(world, "Crate", nullptr, {-4.4f, 0.25f, -4.3f}, sc::Vec3(0.5f), sc::art::palette::kWood);
  sc::art::buildBarrel(world).transform().setPosition({5.3f, 0.0f, -4.6f});
  sc::art::buildBarrel(world).transform().setPosition({5.0f, 0.0f, -5.4f});
}

// This and fishingSpot are passed to addTable as plain function pointers, so they can't capture
// anything; what they need comes from the constants above.
sc::Collider& standingRoom(sc::GameObject& zone) { return zone.addComponent<sc::BoxCollider>(kZoneSize); }

sc::Collider& fishingSpot(sc::GameObject& zone) {
  // The fisherman's OnTriggerEnter looks for this tag on the object he touches, so it must sit on
  // the zone that carries the collider and not on the table's root.
  zone.setTag(PlayerMovementController::kFishingTableTag);
  return zone.addComponent<sc::SphereCollider>(kFishingZoneRadius);
}

void registerSellingFish(sc::World& world) {
  // A template name is registered once per world; building a yard again in the same world keeps
  // the template already there.
  if (world.templates().has(BucketController::kSellingFishTemplate)) return;
  world.templates().add(BucketController::kSellingFishTemplate, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& fish = w.createObject(BucketController::kSellingFishTemplate, parent);
    sc::SpriteRenderer& picture = fish.addComponent<sc::SpriteRenderer>();
    picture.setSize(sc::Vec2(kSellingFishSize));
    // The picture is flat, so it is turned to the camera to stay readable from wherever the yard
    // is viewed.
    picture.setFacesCamera(true);
    picture.setSortingOrder(10);
    return fish;
  });
}

BucketController& addBucket(sc::World& world, const Variants::WalkingYardData& yard) {
  sc::GameObject& bucket = sc::art::buildBucket(world);
  // The stick's end gets this same layer. Build turns off collisions between it and the player's
  // layer, so a swinging bucket can't shove the fisherman carrying it.
  bucket.setLayer(LayersUtility::playerItemsOnTableLayerId);
  bucket.addComponent<sc::BoxCollider>(sc::Vec3(0.4f, 0.5f, 0.4f)).setCenter({0.0f, 0.25f, 0.0f});
  sc::RigidBody& body = bucket.addComponent<sc::RigidBody>();
  body.setMass(1.0f);
  body.setAngularDrag(2.0f);
  // The body starts kinematic and the hinge disabled, so the bucket neither falls nor swings
  // before it is hung. The fisherman's OnUpdate enables the hinge and then frees the body, once
  // the bucket is on the stick.
  body.setKinematic(true);
  sc::HingeJoint& hinge = bucket.addComponent<sc::HingeJoint>();
  hinge.setAnchor({0.0f, kBucketHandle, 0.0f});
  hinge.setLimits(-45.0f, 45.0f);
  hinge.setEnabled(false);
  // The water is 0.3 high around y = 0.2, so it fills the bucket from 0.05 to 0.35, below the rim
  // at 0.5.
  sc::GameObject& water = addBox(world, "Water", &bucket.transform(), {0.0f, 0.2f, 0.0f}, {0.34f, 0.3f, 0.34f},
                                 sc::art::palette::kShallowWater);
  BucketController& controller = bucket.addComponent<BucketController>();
  controller.maxCapacity = yard.bucketCapacity;
  controller._hingeJoint = hinge;
  controller._rigidbody = body;
  controller.waterMeshRenderer = water.transform();
  return controller;
}

void giveStick(sc::World& world, PlayerMovementController& fisherman) {
  sc::Transform& back = fisherman.transform();
  // The stick rises 0.2 over a run of 0.7, which makes it about 0.73 long; the box is centred
  // halfway between its two ends.
  const sc::Vec3 along = kStickEnd - kStickBase;
  sc::GameObject& stick = addBox(world, "Stick", &back, (kStickBase + kStickEnd) * 0.5f,
                                 {0.05f, 0.05f, glm::length(along)}, sc::art::palette::kDarkWood);
  stick.transform().setLocalRotation(sc::rotationFromEuler({-glm::degrees(std::atan2(along.y, -along.z)), 0.0f, 0.0f}));
  sc::GameObject& end = world.createObject("StickAttach", &back);
  end.setLayer(LayersUtility::playerItemsOnTableLayerId);
  end.transform().setLocalPosition(kStickEnd);
  end.addComponent<sc::SphereCollider>(0.04f);
  sc::RigidBody& endBody = end.addComponent<sc::RigidBody>();
  // The end is driven by the fisherman's transform and not by forces. It is both the parent the
  // bucket is hung under and the body its hinge connects to, so the bucket's weight can't pull it
  // down.
  endBody.setKinematic(true);
  fisherman.stick = stick;
  fisherman.stickAttach = endBody;
}

}  // namespace

BucketController& IdleArcadeYard::Build(sc::World& world, PlayerMovementController& fisherman,
                                        const Variants::WalkingYardData& yard) {
  // Every table hears its zone: their creation waits until both are set up.
  sc::ConstructionScope scope(world);
  sc::PhysicsWorld& physics = world.system<sc::PhysicsWorld>();
  // The bucket and the stick ride along with the fisherman and never push him.
  physics.setLayerCollision(LayersUtility::playerLayerId, LayersUtility::playerItemsOnTableLayerId, false);
  registerSellingFish(world);

  BucketController& bucket = addBucket(world, yard);
  // The fisherman must hold the bucket before he enters walk mode or the fishing table starts,
  // since both reach it through him.
  fisherman._bucketController = bucket;
  giveStick(world, fisherman);

  // The spot itself is the fishing table's zone: stepping on it, with room in the bucket, starts
  // the fishing; the table stands beside it.
  FishingTableController& fishing = addTable<FishingTableController>(
      world, "FishingTable", {kFishingTableX, 0.0f, kFishingTableZ}, sc::art::TableKind::Fishing, {0.0f, 1.0f, 0.0f},
      fishingSpot);
  // The root stays on the fishing spot, because FishingTableController measures the distance from
  // it and moves the fisherman to it. Only the model is shifted aside, to about x = 4.7, so that
  // he doesn't stand inside the table.
  sc::Transform& fishingRoot = fishing.transform();
  if (sc::Transform* model = fishingRoot.find(std::string(sc::art::tableName(sc::art::TableKind::Fishing))))
    model->setLocalPosition(kFishingTableModel);
  sc::GameObject& place = world.createObject("BucketPlace", &fishingRoot);
  place.transform().setLocalPosition(kBucketOnTable);
  fishing.bucketPlace = place.transform();
  fishing.sqrDistanceToEnterFishing = yard.sqrDistanceToEnterFishing;

  ShopTableController& shop = addTable<ShopTableController>(world, "ShopTable", kShopTable, sc::art::TableKind::Shop, kZoneCentre, standingRoom);
  sc::GameObject& counter = world.createObject("Counter", &shop.transform());
  // The point sold fish fly to, 0.2 above the table top at y = 1.1.
  counter.transform().setLocalPosition({0.0f, kTableTop + 0.2f, 0.2f});
  shop.fishFlyTarget = counter.transform();
  shop.sellDelay = yard.sellDelay;
  shop.fishFlyDuration = yard.fishFlyDuration;
  shop.fishMoveUpHeight = yard.fishMoveUpHeight;

  addTable<UpgradeTableController>(world, "UpgradeTable", kUpgradeTable, sc::art::TableKind::Upgrade, kZoneCentre,
                                  standingRoom);

  for (const sc::Vec3 to : {sc::Vec3{kFishingTableX, 0.0f, kFishingTableZ}, kShopTable + kZoneCentre,
                            kUpgradeTable + kZoneCentre})
    addPath(world, sc::Vec3(0.0f), to);
  addClutter(world);
  return bucket;
}

void IdleArcadeYard::AddBucketLabel(BucketController& bucket, sc::RectTransform& overlay) {
  sc::RectTransform& layer = UI::addStretched(overlay, "BucketLabelLayer");
  sc::RectTransform& placed = UI::addPlaced(layer, "BucketCapacity", {{0.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, 80.0f}});
  sc::Text& label = UI::addLabel(placed, "Text", 46, sc::UiAlignment::Center);
  // The label floats over the play area, so it must not catch the touches that drag the fisherman
  // about.
  label.setRaycastTarget(false);
  label.setColor(UI::Palette::kCard);  // dark on the light sand
  bucket.capacityText = label;
  bucket.capacityLabel = placed;
}

}  // namespace Brindle::IdleArcade
