/*
 * Puts together drawable game objects out of meshes, materials and, where a thing moves, the
 * component that moves it. Meshes with a fixed look go through the world's ArtLibrary under a text
 * key, so that equal keys share one mesh. Water, nets, tanks and specially dressed fishermen build
 * their own, because theirs depends on settings or changes shape. The public builders return the
 * root for the caller to place. One private list of named builders feeds both the template
 * registration and the list of template names, so the two agree.
 */
#include "engine/art/ArtPrefabs.h"

#include "engine/art/ArtLibrary.h"
#include "engine/art/FishermanPoser.h"
#include "engine/art/FishermanPoses.h"
#include "engine/art/GearLooks.h"
#include "engine/art/NetShape.h"
#include "engine/art/Palette.h"
#include "engine/art/Scenery.h"
#include "engine/art/SeaBedMotion.h"
#include "engine/art/WaterBob.h"
#include "engine/art/WaterMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace sc::art {

namespace {

ArtLibrary& library(World& world) { return world.system<ArtLibrary>(); }

MeshRenderer& showMesh(GameObject& object, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
  return object.addComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// The key has to tell apart whatever build can vary, because a second object asking for the same
// key shares the mesh made for the first.
GameObject& meshObject(World& world, std::string name, Transform* parent, std::string_view meshKey,
                       const std::function<Mesh()>& build, ArtMaterial material = ArtMaterial::Opaque) {
  GameObject& object = world.createObject(std::move(name), parent);
  showMesh(object, library(world).mesh(meshKey, build), library(world).material(material));
  return object;
}

// A root the game moves, and a "Visual" child that carries the mesh (and may bob).
GameObject& floatingObject(World& world, std::string name, Transform* parent, std::string_view meshKey,
                           const std::function<Mesh()>& build) {
  GameObject& root = world.createObject(std::move(name), parent);
  meshObject(world, "Visual", &root.transform(), meshKey, build);
  return root;
}

// Gives two hex digits per channel, rounded to 0-255: 0.5 becomes 127.5, rounds to 128 and prints
// as 80. Colours closer than one such step can get the same key and so share a mesh.
std::string colorKey(Color c) {
  // Fits four channels of eight hex digits plus the terminator, 33 characters, since a channel
  // outside 0 to 1 can print more than two digits.
  char text[40];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", static_cast<int>(std::lround(c.r * 255.0f)),
                static_cast<int>(std::lround(c.g * 255.0f)), static_cast<int>(std::lround(c.b * 255.0f)),
                static_cast<int>(std::lround(c.a * 255.0f)));
  return text;
}

// Covers what buildFishMesh reads from the look: shape, pattern and four colours. A new field that
// changes the mesh must be added here too, or two different fish would share one mesh.
std::string fishKey(const FishLook& look) {
  return "Fish/" + std::string(fishShapeName(look.shape)) + "/" + std::to_string(static_cast<int>(look.pattern)) + "/" +
         colorKey(look.colors.main) + colorKey(look.colors.belly) + colorKey(look.colors.fin) + colorKey(look.colors.accent);
}

std::shared_ptr<Mesh> fishermanMesh(World& world, const FishermanLook& look, std::string_view part,
                                    const std::function<Mesh()>& build) {
  // The default look is shared; a skin of its own gets its own meshes.
  if (look == FishermanLook{}) return library(world).mesh("Fisherman/" + std::string(part), build);
  // The library key names the part but not the look, so a custom look cannot go through it. Two
  // figures with the same custom look hold separate copies.
  return std::make_shared<Mesh>(build());
}

}  // namespace

GameObject& buildFisherman(World& world, Transform* parent, const FishermanLook& look) {
  ConstructionScope scope(world);
  GameObject& root = world.createObject("Fisherman", parent);
  const auto opaque = library(world).material(ArtMaterial::Opaque);
  const auto& rig = fishermanRig();
  std::array<Transform*, kFishermanJointCount> joints{};
  for (std::size_t i = 0; i < rig.size(); ++i) {
    // A negative parent index hangs the joint from the root. Otherwise the parent must come
    // earlier in the rig than its child: joints fills up as the loop goes, so a later entry would
    // still be null here.
    Transform* jointParent = rig[i].parent < 0 ? &root.transform() : joints[static_cast<std::size_t>(rig[i].parent)];
    GameObject& joint = world.createObject(std::string(rig[i].name), jointParent);
    joint.transform().setLocalPosition(rig[i].restPosition);
    // The position in the rig doubles as the enum value, so the rig must be listed in
    // FishermanJoint order; otherwise a joint would get another part's mesh.
    const auto which = static_cast<FishermanJoint>(i);
    showMesh(joint, fishermanMesh(world, look, rig[i].name, [which, look] { return buildFishermanPart(which, look); }), opaque);
    joints[i] = &joint.transform();
  }
  // A child of the head joint, so it follows the head. It shares its key prefix with the joints,
  // so no joint may be named Hat.
  GameObject& hat = world.createObject("Hat", joints[static_cast<std::size_t>(FishermanJoint::Head)]);
  hat.transform().setLocalPosition(kHatOffset);
  showMesh(hat, fishermanMesh(world, look, "Hat", [look] { return buildFishermanHat(look); }), opaque);
  world.createObject("RopeTarget", joints[static_cast<std::size_t>(FishermanJoint::HandR)])
      .transform()
      .setLocalPosition({0.0f, -0.06f, 0.03f});
  world.createObject("NetTarget", joints[static_cast<std::size_t>(FishermanJoint::HandL)])
      .transform()
      .setLocalPosition({0.0f, -0.06f, 0.03f});
  root.addComponent<Animator>(fishermanAnimatorController());
  root.addComponent<FishermanPoser>().setJoints(joints);
  return root;
}

FishLook defaultFishLook(FishShape shape) {
  switch (shape) {
    case FishShape::Slim: return {shape, FishColors::fromMain(hexColor(0x4C9BE8)), FishPattern::Stripes};
    case FishShape::Round: return {shape, FishColors::fromMain(hexColor(0xF28C28)), FishPattern::Plain};
    case FishShape::Flat: return {shape, FishColors::fromMain(hexColor(0xF2D53C)), FishPattern::Stripes};
    case FishShape::Long: return {shape, FishColors::fromMain(hexColor(0x5E9E6E)), FishPattern::Spots};
  }
  // Reached only by a value outside the four shapes; the Slim case returns at once, so the call
  // goes one level deep.
  return defaultFishLook(FishShape::Slim);
}

GameObject& buildFish(World& world, Transform* parent, const FishLook& look) {
  return floatingObject(world, "Fish" + std::string(fishShapeName(look.shape)), parent, fishKey(look),
                        [look] { return buildFishMesh(look); });
}

GameObject& buildRubbish(World& world, Transform* parent, RubbishKind kind) {
  const std::string name(rubbishName(kind));
  return floatingObject(world, name, parent, "Rubbish/" + name, [kind] { return buildRubbishMesh(kind); });
}

GameObject& buildBarrel(World& world, Transform* parent) {
  ConstructionScope scope(world);
  GameObject& root = floatingObject(world, "EnergyBarrel", parent, "Barrel", buildBarrelMesh);
  // floatingObject has just made this child, so find's result is used without a null check. On the
  // root, the bobbing would compete with positions the game sets.
  root.transform().find("Visual")->gameObject().addComponent<WaterBob>(0.6f);
  return root;
}

GameObject& buildTable(World& world, Transform* parent, TableKind kind) {
  const std::string name = std::string(tableName(kind)) + "Table";
  return meshObject(world, name, parent, "Table/" + name, [kind] { return buildTableMesh(kind); });
}

GameObject& buildBucket(World& world, Transform* parent) {
  return meshObject(world, "Bucket", parent, "Bucket", buildBucketMesh);
}

GameObject& buildIsland(World& world, Transform* parent) {
  return meshObject(world, "Island", parent, "Island", [] { return buildIslandMesh(); });
}

GameObject& buildBoat(World& world, Transform* parent) {
  ConstructionScope scope(world);
  GameObject& root = floatingObject(world, "Boat", parent, "Boat", [] { return buildBoatMesh(); });
  root.transform().find("Visual")->gameObject().addComponent<WaterBob>(0.8f);
  return root;
}

GameObject& buildWater(World& world, Transform* parent, const WaterSettings& settings) {
  ConstructionScope scope(world);
  GameObject& water = world.createObject("Water", parent);
  // Built from the settings and kept out of the library, where waters with different settings
  // would share one mesh under one key.
  auto mesh = std::make_shared<Mesh>(buildWaterSurface(settings));
  MeshRenderer& renderer = showMesh(water, mesh, library(world).material(ArtMaterial::Water));
  // A moving, see-through surface does not hold a shadow: one drawn on it smears like smoke.
  renderer.setCastsShadows(false);
  renderer.setReceivesShadows(false);
  // Gets the same settings as the mesh; colourUnderWater reads them back from here.
  water.addComponent<WaterMotion>(settings);
  return water;
}

// Reads the water's position and settings once, so call it after placing the water and again if
// either changes. It overwrites the world's single underwater setting: with two waters, the last
// call wins.
void colourUnderWater(World& world, const GameObject& water) {
  const WaterMotion* surface = water.getComponentInChildren<WaterMotion>();
  // Without a water surface in the object, the world's present setting stays as it is.
  if (!surface) return;
  const Vec3 rest = surface->transform().position();
  world.system<RenderSystem>().settings().underwater = underwaterOf(surface->settings(), rest.y, {rest.x, rest.z});
}

GameObject& buildShoreline(World& world, Transform* parent) {
  return meshObject(world, "Shoreline", parent, "Shoreline", [] { return buildShorelineMesh(); });
}

GameObject& buildSeaBed(World& world, Transform* parent) {
  GameObject& bed = meshObject(world, "SeaBed", parent, "SeaBed", [] { return buildSeaBedMesh(); });
  bed.getComponent<MeshRenderer>()->setCastsShadows(false);
  bed.addComponent<Animator>(seaBedAnimatorController());
  // Comes from default settings, as the bed's mesh is shared under a key that carries no settings.
  bed.addComponent<SeaBedMotion>().meanDepth = SeaBedSettings{}.depth;
  return bed;
}

GameObject& buildNet(World& world, Transform* parent, const NetLayout& layout) {
  ConstructionScope scope(world);
  GameObject& net = world.createObject("Net", parent);
  // The renderer and NetShape hold this same mesh, so a change made through one shows in the
  // other. Sharing it between nets would force them into one shape.
  auto mesh = std::make_shared<Mesh>(buildNetMesh(layout));
  showMesh(net, mesh, library(world).material(ArtMaterial::Net)).setCastsShadows(false);
  const auto ballMesh = library(world).mesh("NetRimBall", buildRimBallMesh);
  const auto opaque = library(world).material(ArtMaterial::Opaque);
  const std::vector<Vec3> rest = netRestPositions(layout);
  std::vector<Transform*> balls;
  for (const int index : netRimParticles(layout)) {
    // The number is the ball's place in the rim list, not its particle index: if the list began
    // with particles 5 and 9, their balls would be RimBall0 and RimBall1.
    GameObject& ball = world.createObject("RimBall" + std::to_string(balls.size()), &net.transform());
    ball.transform().setLocalPosition(rest[static_cast<std::size_t>(index)]);
    showMesh(ball, ballMesh, opaque);
    balls.push_back(&ball.transform());
  }
  // The balls are in netRimParticles order for this same layout; sorting or skipping some would
  // break the pairing of ball and particle.
  net.addComponent<NetShape>(layout, mesh, balls);
  return net;
}

GameObject& buildRope(World& world, Transform* parent, const RopeLook& look) {
  GameObject& rope = world.createObject("Rope", parent);
  LineRenderer& line = rope.addComponent<LineRenderer>();
  // Points are world positions, so moving the parent does not carry the rope along.
  line.setWorldSpace(true);
  applyRopeLook(line, look, ropeBandMaterial(0));
  return rope;
}

GameObject& buildTank(World& world, Transform* parent, Vec3 size) {
  ConstructionScope scope(world);
  GameObject& tank = world.createObject("Tank", parent);
  // Sized tanks are rare (one per capacity level), so their meshes are not shared.
  showMesh(world.createObject("Frame", &tank.transform()), std::make_shared<Mesh>(buildTankFrameMesh(size)),
           library(world).material(ArtMaterial::Opaque));
  // Apart from the frame because it needs another material, and so that shadows can be switched
  // off for the glass alone.
  MeshRenderer& glass = showMesh(world.createObject("Glass", &tank.transform()),
                                 std::make_shared<Mesh>(buildTankGlassMesh(size)), library(world).material(ArtMaterial::Glass));
  glass.setCastsShadows(false);
  return tank;
}

GameObject& buildPlaceProp(World& world, Transform* parent, PlaceProp prop) {
  ConstructionScope scope(world);
  const std::string name(placePropName(prop));
  // Serves both cases below: floating changes the object tree but not the mesh or its key. The key
  // is the bare name, so a prop must not take a name already used as a key for a different mesh,
  // such as Bucket.
  const auto build = [prop] { return buildPlacePropMesh(prop); };
  if (!placePropFloats(prop)) return meshObject(world, name, parent, name, build);
  GameObject& root = floatingObject(world, name, parent, name, build);
  root.transform().find("Visual")->gameObject().addComponent<WaterBob>(0.6f);
  return root;
}

GameObject& buildDecoration(World& world, Transform* parent, Decoration decoration) {
  const std::string name(decorationName(decoration));
  return meshObject(world, name, parent, "Decoration/" + name, [decoration] { return buildDecorationMesh(decoration); });
}

GameObject& buildConfetti(World& world, Transform* parent) {
  ConstructionScope scope(world);
  GameObject& confetti = world.createObject("Confetti", parent);
  // The effects spray along their forward axis; this points it up.
  confetti.transform().setLocalRotation(rotationFromEuler(-90.0f, 0.0f, 0.0f));
  // Each colour needs an effect of its own because confettiSettings takes a single start colour.
  for (const Color color : confettiColors())
    world.createObject(std::string(kConfettiPieceObject), &confetti.transform()).addComponent<ParticleEffect>(confettiSettings(color));
  return confetti;
}

// The effects wait for this call, as their settings turn playOnAwake off. It starts every effect
// found under the object, so another one parented there would play too.
void playConfetti(GameObject& confetti) {
  for (ParticleEffect* effect : confetti.getComponentsInChildren<ParticleEffect>()) effect->play();
}

namespace {

struct NamedBuilder {
  std::string name;
  TemplateRegistry::Factory factory;
};

// Lambdas wrap the builders because a factory takes just a world and a parent, while some builders
// have further arguments with defaults. The return type is spelled out because a lambda would
// otherwise return the object by value.
std::vector<NamedBuilder> artBuilders() {
  std::vector<NamedBuilder> builders{
      {"Art/Fisherman", [](World& w, Transform* p) -> GameObject& { return buildFisherman(w, p); }},
      {"Art/Barrel", [](World& w, Transform* p) -> GameObject& { return buildBarrel(w, p); }},
      {"Art/Bucket", [](World& w, Transform* p) -> GameObject& { return buildBucket(w, p); }},
      {"Art/Island", [](World& w, Transform* p) -> GameObject& { return buildIsland(w, p); }},
      {"Art/Boat", [](World& w, Transform* p) -> GameObject& { return buildBoat(w, p); }},
      {"Art/Water", [](World& w, Transform* p) -> GameObject& { return buildWater(w, p); }},
      {"Art/Shoreline", [](World& w, Transform* p) -> GameObject& { return buildShoreline(w, p); }},
      {"Art/SeaBed", [](World& w, Transform* p) -> GameObject& { return buildSeaBed(w, p); }},
      {"Art/Net", [](World& w, Transform* p) -> GameObject& { return buildNet(w, p); }},
      {"Art/Rope", [](World& w, Transform* p) -> GameObject& { return buildRope(w, p); }},
      {"Art/Tank", [](World& w, Transform* p) -> GameObject& { return buildTank(w, p); }},
      {"Art/Confetti", [](World& w, Transform* p) -> GameObject& { return buildConfetti(w, p); }},
  };
  // The shape is captured by value because the factory outlives the loop variable; the loops below
  // do the same.
  for (const FishShape shape : kFishShapes)
    builders.push_back({"Art/Fish/" + std::string(fishShapeName(shape)),
                        [shape](World& w, Transform* p) -> GameObject& { return buildFish(w, p, defaultFishLook(shape)); }});
  for (const RubbishKind kind : kRubbishKinds)
    builders.push_back({"Art/Rubbish/" + std::string(rubbishName(kind)),
                        [kind](World& w, Transform* p) -> GameObject& { return buildRubbish(w, p, kind); }});
  for (const TableKind kind : kTableKinds)
    builders.push_back({"Art/Table/" + std::string(tableName(kind)),
                        [kind](World& w, Transform* p) -> GameObject& { return buildTable(w, p, kind); }});
  for (const Decoration decoration : kDecorations)
    builders.push_back({"Art/Decoration/" + std::string(decorationName(decoration)),
                        [decoration](World& w, Transform* p) -> GameObject& { return buildDecoration(w, p, decoration); }});
  return builders;
}

}  // namespace

// The list is a temporary that lives until the loop ends and belongs to this call alone, so names
// and factories can be moved out of it.
void registerArtTemplates(World& world) {
  for (NamedBuilder& builder : artBuilders()) world.templates().add(std::move(builder.name), std::move(builder.factory));
}

// Needs no world and does not look at what is registered: the names come from the same list, in
// the same order, as registerArtTemplates uses.
std::vector<std::string> artTemplateNames() {
  std::vector<std::string> names;
  for (const NamedBuilder& builder : artBuilders()) names.push_back(builder.name);
  return names;
}

}  // namespace sc::art
