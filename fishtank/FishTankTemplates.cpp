/*
 * Registers the builders the tank's objects are made from: one for each species found, one for
 * each decoration model and one for each slot. A builder runs later than its registration, so it
 * captures by value what it will need. Slot templates are named by prefix and kind both when
 * registered and in SlotTemplates, which is how the names given to the tank find their builders.
 */
#include "fishtank/FishTankTemplates.h"

#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "fishtank/FTD_Alguas.h"
#include "fishtank/FTD_Ground.h"
#include "fishtank/FTD_Rock.h"
#include "fishtank/FTD_WaterCleaner.h"
#include "fishtank/FTD_WaterColor.h"
#include "fishtank/FishData.h"
#include "fishtank/FishTankSlotsData.h"
#include "fishtank/boids/Boid.h"

#include <functional>
#include <memory>
#include <utility>

namespace Kestrel::FishTank {

namespace {

using sc::art::Decoration;
using sc::art::PlaceProp;

// A fish of the catalogue is a unit long; in the tank it swims a little smaller.
constexpr float kTankFishScale = 0.8f;
// Decorations are about a unit tall; the tank floor is many units wide.
constexpr float kDecorationScale = 2.6f;

// A shape name that matches none falls back to Slim, so a species with an unknown shape still gets
// a fish.
sc::art::FishShape shapeNamed(std::string_view name) {
  for (sc::art::FishShape shape : sc::art::kFishShapes)
    if (sc::art::fishShapeName(shape) == name) return shape;
  return sc::art::FishShape::Slim;
}

void registerFish(sc::World& world, const sc::AssetDatabase& assets) {
  for (const std::string& name : assets.names(FishData::kKind)) {
    std::shared_ptr<FishData> species = FishData::Find(assets, name);
    // A species that cannot be found is passed over and has no template under its prefab name.
    if (!species) continue;
    // The captured pointer keeps the species record alive for as long as the template exists.
    world.templates().add(species->BoidSpawnData.m_Prefab, [species](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::GameObject& root = w.createObject(species->assetName, parent);
      sc::art::FishLook look = sc::art::defaultFishLook(shapeNamed(species->catchable.shape));
      look.colors = sc::art::FishColors::fromMain(species->FishMainColor);
      sc::GameObject& visual = sc::art::buildFish(w, &root.transform(), look);
      visual.setName("Visual");
      // The scale goes on the root, so the visual child keeps the transform that the art builder
      // gave it.
      root.transform().setLocalScale(sc::Vec3(kTankFishScale));
      root.addComponent<Boid>();
      return root;
    });
  }
}

using Part = std::function<sc::GameObject&(sc::World&, sc::Transform*)>;

// This and the next two wrap art builders of different kinds in one signature, so that a model's
// list can mix them.
Part decoration(Decoration kind) {
  return [kind](sc::World& w, sc::Transform* p) -> sc::GameObject& { return sc::art::buildDecoration(w, p, kind); };
}
Part prop(PlaceProp kind) {
  return [kind](sc::World& w, sc::Transform* p) -> sc::GameObject& { return sc::art::buildPlaceProp(w, p, kind); };
}
Part barrel() {
  return [](sc::World& w, sc::Transform* p) -> sc::GameObject& { return sc::art::buildBarrel(w, p); };
}

// One piece of a model: turn is in degrees about the vertical axis. Offsets are measured before
// the model's own scale, so 0.35 here becomes 0.35 x 2.6 = 0.91 in the finished model.
struct Placed {
  Part part;
  sc::Vec3 offset{0.0f};
  float turn = 0.0f;
  float scale = 1.0f;
};

void registerModel(sc::World& world, std::string name, std::vector<Placed> parts) {
  // Taken before the name is moved into the registry. "TankDecor/Plant" gives "Plant", and a name
  // without a slash is kept whole, because npos + 1 wraps round to 0.
  const std::string objectName = name.substr(name.rfind('/') + 1);
  world.templates().add(std::move(name), [objectName, parts](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::GameObject& root = w.createObject(objectName, parent);
    root.transform().setLocalScale(sc::Vec3(kDecorationScale));
    for (const Placed& placed : parts) {
      sc::GameObject& piece = placed.part(w, &root.transform());
      // These three calls replace the position, rotation and scale the piece came with, so a piece
      // listed without values stands at the root's origin, unturned and at scale 1.
      piece.transform().setLocalPosition(placed.offset);
      piece.transform().setLocalRotation(sc::rotationFromEuler(0.0f, placed.turn, 0.0f));
      piece.transform().setLocalScale(sc::Vec3(placed.scale));
    }
    return root;
  });
}

void registerModels(sc::World& world) {
  registerModel(world, "TankDecor/Plant", {{decoration(Decoration::Plant)}});
  registerModel(world, "TankDecor/Reed", {{prop(PlaceProp::Reed)}});
  registerModel(world, "TankDecor/Coral", {{prop(PlaceProp::Coral)}});
  registerModel(world, "TankDecor/Garden",
                {{decoration(Decoration::Plant), {-0.35f, 0.0f, 0.0f}},
                 {prop(PlaceProp::Coral), {0.3f, 0.0f, 0.1f}, 40.0f, 0.8f},
                 {prop(PlaceProp::Reed), {0.05f, 0.0f, 0.35f}, 0.0f, 0.7f}});
  registerModel(world, "TankDecor/Chest", {{decoration(Decoration::Chest)}});
  registerModel(world, "TankDecor/Castle", {{decoration(Decoration::Castle)}});
  registerModel(world, "TankDecor/Wreck",
                {{prop(PlaceProp::Driftwood), {0.0f, 0.0f, 0.2f}, 20.0f}, {decoration(Decoration::Chest), {0.1f, 0.0f, -0.2f}, -15.0f, 0.7f}});
  registerModel(world, "TankDecor/Crates",
                {{prop(PlaceProp::Crate), {-0.3f, 0.0f, 0.0f}, 10.0f, 0.8f}, {prop(PlaceProp::Crate), {0.35f, 0.0f, 0.1f}, -25.0f, 0.6f}});
  registerModel(world, "TankDecor/Rock", {{decoration(Decoration::Rock)}});
  registerModel(world, "TankDecor/Shell",
                {{decoration(Decoration::Shell)}, {decoration(Decoration::Shell), {0.4f, 0.0f, 0.2f}, 70.0f, 0.7f}});
  registerModel(world, "TankDecor/Driftwood", {{prop(PlaceProp::Driftwood)}});
  // The third rock is raised by 0.5 and stands between the other two, which makes a pile out of
  // the group.
  registerModel(world, "TankDecor/RockPile",
                {{decoration(Decoration::Rock), {-0.3f, 0.0f, 0.0f}},
                 {decoration(Decoration::Rock), {0.35f, 0.0f, 0.15f}, 120.0f, 0.8f},
                 {decoration(Decoration::Rock), {0.0f, 0.5f, 0.05f}, 60.0f, 0.6f}});
  // The barrel is cut to 0.4, which the model's scale brings back to about 1.04.
  registerModel(world, "TankDecor/Filter", {{barrel(), {0.0f, 0.0f, 0.0f}, 0.0f, 0.4f}});
}


// The last line serves FishCare. Loading has already dropped kinds outside kKinds, so a kind added
// there needs a branch here, or it would become a water cleaner.
FishTankDecoration& addSlot(sc::GameObject& object, const std::string& kind) {
  if (kind == "Vegetation") return object.addComponent<FTD_Alguas>();
  if (kind == "Ground") return object.addComponent<FTD_Ground>();
  if (kind == "Minerals") return object.addComponent<FTD_Rock>();
  if (kind == "Water") return object.addComponent<FTD_WaterColor>();
  return object.addComponent<FTD_WaterCleaner>();
}

void registerSlots(sc::World& world, const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  const FishTankSlotsData slots = FishTankSlotsData::Load(assets, problems);
  // Faults in the slots file are only logged: the slots that did load are still registered.
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  for (const FishTankSlotsData::Slot& slot : slots.slots) {
    world.templates().add(std::string(FishTankTemplates::kSlotPrefix) + slot.kind,
                          [slot](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
                            sc::ConstructionScope scope(w);
                            sc::GameObject& object = w.createObject(slot.kind, parent);
                            FishTankDecoration& decoration = addSlot(object, slot.kind);
                            // Each visit reads the records afresh into options of its own.
                            for (const auto& option : slot.options)
                              decoration.m_Decorations.push_back(std::make_shared<FishTankDecorationData>(*option));
                            // FishCare opens the page with a single upgrade, and the other kinds
                            // open the grid of options.
                            const bool capacity = slot.kind == "FishCare";
                            decoration.m_PopUpContent =
                                std::string(capacity ? FishTankTemplates::kUpgradeContent : FishTankTemplates::kGridContent);
                            // Only the water cleaner has a price curve, so for the other slot
                            // types the cast gives null and the curve is not used.
                            if (auto* cleaner = dynamic_cast<FTD_WaterCleaner*>(&decoration))
                              cleaner->m_PriceCurveEvolution = slot.priceCurve;
                            return object;
                          });
  }
}

}  // namespace

// Reads the file again for the names alone, in file order. Its problems are dropped because
// registerSlots logs the same ones.
std::vector<std::string> FishTankTemplates::SlotTemplates(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  std::vector<std::string> names;
  for (const FishTankSlotsData::Slot& slot : FishTankSlotsData::Load(assets, problems).slots)
    names.push_back(std::string(kSlotPrefix) + slot.kind);
  return names;
}

// None of the three looks up a template of another, so their order is free.
void FishTankTemplates::Register(sc::World& world, const sc::AssetDatabase& assets) {
  registerFish(world, assets);
  registerModels(world);
  registerSlots(world, assets);
}

}  // namespace Kestrel::FishTank
