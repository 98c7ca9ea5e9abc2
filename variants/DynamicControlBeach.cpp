/*
 * Builds the beach in code: for each place in kSpots, a spot object with boards and posts, a
 * trigger zone as its child, and the FishSpot that holds that zone. The parts of a spot are
 * parented to it and placed relative to it. Last come reeds and rocks, which belong to no spot and
 * have their own world positions.
 */
#include "variants/DynamicControlBeach.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/art/Palette.h"
#include "engine/art/PlaceProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "variants/FishSpot.h"
#include "variants/WalkingYardData.h"

#include <array>
#include <memory>

namespace Kestrel::DynamicControl {

namespace {

// Spread along the water's edge, so that each reaches other schools.
constexpr std::array<sc::Vec3, 3> kSpots{sc::Vec3{-4.5f, 0.0f, 0.4f}, sc::Vec3{0.0f, 0.0f, -1.2f},
                                         sc::Vec3{4.5f, 0.0f, 0.4f}};
// The spots lie more than 4.7 apart, so zones of this size never overlap.
constexpr float kZoneRadius = 0.7f;

// Each call makes a new material, so changing the colour of one part later leaves the others
// alone.
std::shared_ptr<sc::Material> tinted(sc::Color color, const char* name) {
  auto material = std::make_shared<sc::Material>("Standard", name);
  material->setColor("_Color", color);
  return material;
}

void addBoards(sc::World& world, sc::Transform& spot) {
  sc::GameObject& boards = world.createObject("Boards", &spot);
  boards.transform().setLocalPosition({0.0f, 0.02f, 0.0f});
  boards.addComponent<sc::MeshRenderer>(std::make_shared<sc::Mesh>(sc::Mesh::box({1.5f, 0.05f, 1.5f})),
                                        tinted(sc::art::palette::kWood, "SpotBoards"));
  // One post on each side, mirrored about the spot's middle.
  for (const float x : {-0.7f, 0.7f}) {
    sc::GameObject& post = world.createObject("Post", &spot);
    post.transform().setLocalPosition({x, 0.3f, 0.7f});
    post.addComponent<sc::MeshRenderer>(std::make_shared<sc::Mesh>(sc::Mesh::cylinder(0.08f, 0.6f)),
                                        tinted(sc::art::palette::kDarkWood, "SpotPost"));
  }
}

}  // namespace

void DynamicControlBeach::Build(sc::World& world, const Brindle::Variants::WalkingYardData& yard) {
  // Every table hears its zone: their creation waits until both are set up.
  sc::ConstructionScope scope(world);
  int number = 0;
  for (const sc::Vec3 position : kSpots) {
    // Counted up before use, so the names run from FishSpot_1 to FishSpot_3.
    sc::GameObject& spot = world.createObject("FishSpot_" + std::to_string(++number));
    spot.transform().setPosition(position);
    addBoards(world, spot.transform());
    sc::GameObject& zone = world.createObject("Zone", &spot.transform());
    zone.setTag(PlayerDynamicMovement::kFishingTableTag);
    // Raised by 1 with a radius of 0.7, the sphere spans heights 0.3 to 1.7 above the spot and
    // does not reach down to its origin.
    zone.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    zone.addComponent<sc::SphereCollider>(kZoneRadius).setTrigger(true);
    FishSpot& fishing = spot.addComponent<FishSpot>();
    fishing._playerTriggerZone = zone.addComponent<PlayerTriggerZone>();
    // A squared distance, as FishSpot compares it without taking a root: 0.5 would mean about 0.71
    // units. It is set apart from the zone's radius, so changing one does not change the other.
    fishing.sqrDistanceToEnterFishing = yard.sqrDistanceToEnterFishing;
  }
  struct Placed {
    sc::art::PlaceProp prop;
    sc::Vec3 position;
  };
  for (const Placed& placed : {Placed{sc::art::PlaceProp::Reed, {-2.3f, 0.0f, 0.9f}},
                               Placed{sc::art::PlaceProp::Rock, {2.2f, 0.0f, 0.6f}},
                               Placed{sc::art::PlaceProp::Rock, {-6.5f, 0.0f, -2.0f}},
                               Placed{sc::art::PlaceProp::Reed, {6.6f, 0.0f, 0.8f}}})
    sc::art::buildPlaceProp(world, nullptr, placed.prop).transform().setPosition(placed.position);
}

}  // namespace Kestrel::DynamicControl
