#include "flock/FlockTemplates.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "fishtank/FishData.h"
#include "flock/EnergyBarrelController.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/HideFish.h"
#include "flock/RubbishController.h"
#include "flock/TargetSphereController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

namespace FishFlock {

namespace {

using Brindle::Gameplay::EnergyBarrelController;
using Brindle::Gameplay::RubbishController;
using Brindle::Gameplay::TargetSphereController;
using Kestrel::FishTank::FishData;

constexpr sc::Color kUndiscoveredColor{0.08f, 0.1f, 0.14f, 1.0f};
// How many times the size its school's random scale picks a fish or a piece of rubbish is drawn
// at, so that it reads from the shore (see addBody).
constexpr float kFishLookScale = 2.0f;
constexpr float kRubbishLookScale = 4.0f;
// A loop variant of a nearly black species cannot brighten it beyond this.
constexpr float kMostTint = 4.0f;

sc::art::FishShape shapeNamed(std::string_view name) {
  for (sc::art::FishShape shape : sc::art::kFishShapes)
    if (sc::art::fishShapeName(shape) == name) return shape;
  return sc::art::FishShape::Slim;
}

sc::MeshRenderer* visualRenderer(sc::GameObject& root) {
  if (sc::Transform* visual = root.transform().find("Visual")) return visual->gameObject().getComponent<sc::MeshRenderer>();
  return root.getComponent<sc::MeshRenderer>();
}

// The art material multiplied by `tint`: the base colour the renderer multiplies a mesh's own
// colours by.
std::shared_ptr<sc::Material> tinted(sc::World& world, sc::Color tint, std::string name) {
  auto material = std::make_shared<sc::Material>(*world.system<sc::art::ArtLibrary>().material(sc::art::ArtMaterial::Opaque));
  material->setName(std::move(name));
  material->setColor("_BaseColor", tint);
  return material;
}

// A fish's mesh is coloured from its species' main colour; this tint turns that colour into `wanted`.
sc::Color tintFrom(sc::Color main, sc::Color wanted) {
  const auto channel = [](float from, float to) { return from > 0.0f ? std::min(to / from, kMostTint) : 1.0f; };
  return {channel(main.r, wanted.r), channel(main.g, wanted.g), channel(main.b, wanted.b), 1.0f};
}

// The capsule lies along the body, which faces +z. The root is drawn at `lookScale` times its size
// and the capsule is that much smaller in the root's units, so a net reaches and holds exactly
// what it would at the plain size; a power of two keeps the capsule's world size exact.
void addBody(sc::GameObject& root, TargetSphereController& target, float radius, float length, float lookScale = 1.0f) {
  root.transform().setLocalScale(sc::Vec3(lookScale));
  target._collider = sc::Ref<sc::CapsuleCollider>(
      root.addComponent<sc::CapsuleCollider>(radius / lookScale, length / lookScale, sc::CapsuleCollider::Axis::Z));
  target.meshRenderer = sc::Ref<sc::MeshRenderer>(visualRenderer(root));
}

void registerSpecies(sc::World& world, const sc::AssetDatabase& assets) {
  for (const std::string& name : assets.names(FishData::kKind)) {
    std::shared_ptr<FishData> fish = FishData::Find(assets, name);
    if (!fish) continue;
    world.templates().add(name, [fish](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::art::FishLook look = sc::art::defaultFishLook(shapeNamed(fish->catchable.shape));
      look.colors = sc::art::FishColors::fromMain(fish->FishMainColor);
      sc::GameObject& root = sc::art::buildFish(w, parent, look);
      root.setName(fish->assetName);
      auto& target = root.addComponent<TargetSphereController>();
      addBody(root, target, 0.2f, 1.0f, kFishLookScale);
      target.m_FishData = fish;
      target.isRare = fish->catchable.isRare;
      target.minNeLevelToCatch = fish->catchable.minNetLevelToCatch;
      target.sellPrice = fish->catchable.sellPrice;
      target.variationSprites.push_back(fish->m_Icon);
      for (std::size_t i = 0; i < fish->catchable.variationColors.size(); ++i)
        target.variationMaterials.push_back(
            tinted(w, tintFrom(fish->FishMainColor, fish->catchable.variationColors[i]),
                   fish->assetName + "/Variant" + std::to_string(i)));
      target.m_UndiscoveredMaterial = tinted(w, kUndiscoveredColor, "Undiscovered");
      if (sc::MeshRenderer* renderer = target.meshRenderer.get()) renderer->gameObject().addComponent<Brindle::Gameplay::HideFish>();
      return root;
    });
  }
}

void registerSchools(sc::World& world, const sc::AssetDatabase& assets) {
  for (const std::string& name : assets.names(FlockGfxProfile::kKind)) {
    std::shared_ptr<const FlockGfxProfile> prototype = FlockGfxProfile::Load(assets, name);
    if (!prototype) continue;
    world.templates().add(name, [prototype](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::GameObject& root = w.createObject(prototype->assetName, parent);
      auto& school = root.addComponent<FishFlockController>();
      // Each school counts its own catches.
      school.gfxProfile = std::make_shared<FlockGfxProfile>(*prototype);
      school.renderingMode = FlockRenderingMode::OBJECTS;
      school.FishMovementAxis = FishMovementAxis::XZ;
      school.swimmingAreaHeight = 0.0f;
      school.swimmingOffsetDepth = 0.3f;
      return root;
    });
  }
}

void registerRubbish(sc::World& world) {
  struct RubbishTemplate {
    const char* name;
    sc::art::RubbishKind kind;
    const char* icon;
  };
  constexpr std::array<RubbishTemplate, 5> kinds{{
      {"Rubbish_Bottle", sc::art::RubbishKind::Bottle, "icons/items/Bottle"},
      {"Rubbish_Can", sc::art::RubbishKind::Can, "icons/items/Can"},
      {"Rubbish_Tire", sc::art::RubbishKind::Tire, "icons/items/Tire"},
      {"Rubbish_Bag", sc::art::RubbishKind::Bag, "icons/items/Bag"},
      {"Rubbish_Boot", sc::art::RubbishKind::Boot, "icons/items/Boot"},
  }};
  for (const RubbishTemplate& kind : kinds) {
    const std::string templateName = kind.name;
    const sc::art::RubbishKind rubbishKind = kind.kind;
    const std::string icon = kind.icon;
    world.templates().add(templateName, [templateName, rubbishKind, icon](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      sc::ConstructionScope scope(w);
      sc::GameObject& root = sc::art::buildRubbish(w, parent, rubbishKind);
      root.setName(templateName);
      auto& rubbish = root.addComponent<RubbishController>();
      rubbish.variationSprites.push_back(icon);
      addBody(root, rubbish, 0.3f, 0.8f, kRubbishLookScale);
      return root;
    });
  }
}

void registerBarrel(sc::World& world) {
  world.templates().add(std::string(FlockTemplates::kEnergyBarrel), [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::ConstructionScope scope(w);
    sc::GameObject& root = sc::art::buildBarrel(w, parent);
    root.setName(std::string(FlockTemplates::kEnergyBarrel));
    auto& barrel = root.addComponent<EnergyBarrelController>();
    barrel.variationSprites.emplace_back("icons/items/Barrel");
    addBody(root, barrel, 0.5f, 1.2f);
    return root;
  });
}

}  // namespace

void FlockTemplates::Register(sc::World& world, const sc::AssetDatabase& assets) {
  registerSpecies(world, assets);
  registerSchools(world, assets);
  registerRubbish(world);
  registerBarrel(world);
}

}  // namespace FishFlock
