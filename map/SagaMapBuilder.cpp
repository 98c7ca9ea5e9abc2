/*
 * Builds the saga map's objects in code and registers the builders as named templates, so that
 * they can be made by name. An island, a stage and the map are separate templates: a stage holds
 * only empty slots for islands, and the map holds the stages' names, not the stages. The builders
 * create child objects and hand references to them to the component on the root, which is how the
 * map, stage and island code finds its parts. Inside the map the order is settings, canvas, boat,
 * cameras, since later steps use what earlier ones made.
 */
#include "map/SagaMapBuilder.h"

#include "core/LayersUtility.h"
#include "core/Runtime.h"
#include "engine/art/ArtLibrary.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/art/Effects.h"
#include "engine/art/PlaceProps.h"
#include "engine/art/WaterSurface.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LevelIslandEnterTrigger.h"
#include "map/MapBoat.h"
#include "map/MapController.h"
#include "map/MapIslandArt.h"
#include "map/MapLevelIsland.h"
#include "map/MapStage.h"
#include "map/NextStageEnterTrigger.h"
#include "map/ReplayMaskController.h"
#include "goals/CatchIconSprite.h"
#include "ui/localization/LocKeys.h"
#include "ui/localization/Translator.h"
#include "ui/widgets/ScreenWidgets.h"
#include "ui/widgets/WorldLabel.h"

#include <array>
#include <functional>
#include <string>

namespace Brindle::Gameplay {

namespace {

using sc::Vec2;
using sc::Vec3;

// ------------------------------------------------------------------ layout of a stage (local z)

constexpr float kChannelHalfWidth = 8.5f;
// Local z = 0 is the level start point, so the channel runs 12 units behind it; the sea and the
// banks begin here too.
constexpr float kBackWallZ = -12.0f;
constexpr float kBonusZ = 45.0f;
constexpr float kArrowZ = 53.0f;
constexpr float kArrowHeight = 3.5f;
constexpr float kBarrierZ = 56.0f;
constexpr float kStageLength = 70.0f;
constexpr float kTutorialStageLength = 30.0f;
constexpr float kZoneMargin = 2.1f;
// Less than kZoneMargin, which puts the spawn point inside the island's trigger: for radius 2.4 it
// lies 4.1 from the centre and the trigger reaches 4.5.
constexpr float kSpawnMargin = 1.7f;
constexpr Vec3 kTurnedAbout{0.0f, 180.0f, 0.0f};

// The recipe for one stage template. An empty slots list marks a tutorial stage: buildStage then
// derives the bonus island, barrier and arrow from length instead of the fixed distances.
struct StageLayout {
  std::string name;
  std::vector<Vec2> slots;  // regular islands (x, z)
  float length = kStageLength;
  std::uint64_t seed = 1;
};

// The order counts: buildMap takes the first entry as the tutorial template and every later one as
// a regular stage, so a new regular layout goes anywhere after the first.
const std::vector<StageLayout>& stageLayouts() {
  static const std::vector<StageLayout> layouts{
      {"MapStage_Tutorial", {}, kTutorialStageLength, 11},
      {"MapStage_Lagoon", {{-3.6f, 6.0f}, {3.4f, 15.0f}, {-3.2f, 24.5f}, {3.6f, 33.5f}}, kStageLength, 21},
      {"MapStage_Reef", {{3.5f, 6.5f}, {-3.4f, 15.5f}, {3.0f, 24.0f}, {-3.6f, 33.0f}}, kStageLength, 37},
      {"MapStage_Cove", {{-2.6f, 5.5f}, {3.8f, 14.0f}, {-3.8f, 23.5f}, {2.4f, 33.5f}}, kStageLength, 53},
  };
  return layouts;
}

// ------------------------------------------------------------------ islands

struct NamedIsland {
  std::string name;
  IslandLook look;
};

// Five families of six islands and one default, 31 in all. The names become template names, so
// renaming one here breaks the levels whose data asks for it.
std::vector<NamedIsland> islandLooks() {
  std::vector<NamedIsland> looks;
  // For Island_Lagoon this gives Island_Lagoon_1 to _4 with radii 2.4, 2.55, 2.4, 2.55 and seeds
  // 200 to 203, then plain Island_Lagoon with seed 209 and Island_LagoonBonus with seed 217. The
  // offsets 9 and 17 keep seeds apart within a family, and base seeds 100 apart do so between
  // families.
  const auto family = [&looks](const std::string& name, std::array<IslandShape, 4> shapes, float radius,
                               std::uint64_t seed) {
    for (int i = 0; i < 4; ++i)
      looks.push_back({name + "_" + std::to_string(i + 1),
                       {shapes[static_cast<std::size_t>(i)], radius + 0.15f * static_cast<float>(i % 2),
                        seed + static_cast<std::uint64_t>(i)}});
    looks.push_back({name, {shapes[0], radius, seed + 9}});
    looks.push_back({name + "Bonus", {IslandShape::Bonus, 3.2f, seed + 17}});
  };
  family("Island_Tutorial", {IslandShape::Round, IslandShape::Twins, IslandShape::Round, IslandShape::Twins}, 2.3f, 100);
  family("Island_Lagoon", {IslandShape::Round, IslandShape::Atoll, IslandShape::Crescent, IslandShape::Twins}, 2.4f, 200);
  family("Island_Reef", {IslandShape::Reef, IslandShape::Round, IslandShape::Reef, IslandShape::Crescent}, 2.4f, 300);
  family("Island_Cove", {IslandShape::Crescent, IslandShape::Atoll, IslandShape::Round, IslandShape::Reef}, 2.4f, 400);
  family("Island_Spots", {IslandShape::Twins, IslandShape::Reef, IslandShape::Atoll, IslandShape::Round}, 2.3f, 500);
  looks.push_back({MapController::kDefaultIslandTemplate, {IslandShape::Round, 2.3f, 600}});
  return looks;
}

// The key stands for the geometry in the art library, so meshes that differ need different keys.
sc::MeshRenderer& showMesh(sc::World& world, sc::GameObject& object, const std::string& key,
                           const std::function<sc::Mesh()>& build) {
  sc::art::ArtLibrary& library = world.system<sc::art::ArtLibrary>();
  return object.addComponent<sc::MeshRenderer>(library.mesh(key, build), library.material(sc::art::ArtMaterial::Opaque));
}

// Lays out one island: the root carries MapLevelIsland, and the parts it works with hang below it
// as children. With radius r, the solid shore reaches 0.95 r and the trigger r + 2.1, so a boat
// enters the zone before it runs aground.
sc::GameObject& buildIsland(sc::World& world, sc::Transform* parent, const NamedIsland& named) {
  sc::GameObject& root = world.createObject(named.name, parent);
  MapLevelIsland& island = root.addComponent<MapLevelIsland>();
  const float r = named.look.radius;

  // The mesh sits on a child of its own, so it can be moved or scaled without shifting the shore,
  // the zone or the tag.
  sc::GameObject& visuals = world.createObject("Visuals", &root.transform());
  const IslandLook look = named.look;
  showMesh(world, visuals, "MapIsland/" + named.name, [look] { return buildMapIslandMesh(look); });
  island.visualsParent = visuals.transform();

  sc::GameObject& shore = world.createObject("Shore", &root.transform());
  shore.addComponent<sc::SphereCollider>(r * 0.95f);

  sc::GameObject& tag = world.createObject("UiAnchor", &root.transform());
  tag.transform().setLocalPosition({0.0f, named.look.shape == IslandShape::Bonus ? 5.0f : 3.2f, 0.0f});
  island.uiParent = tag.transform();

  sc::GameObject& zone = world.createObject("Zone", &root.transform());
  zone.addComponent<sc::SphereCollider>(r + kZoneMargin).setTrigger(true);
  zone.addComponent<LevelIslandEnterTrigger>()._levelIslandPreview = island;
  island.zone = zone.transform();

  sc::GameObject& spawn = world.createObject("BoatSpawnPosition", &root.transform());
  spawn.transform().setLocalPosition({0.0f, 0.0f, -(r + kSpawnMargin)});
  spawn.transform().setLocalRotation(sc::rotationFromEuler(kTurnedAbout));
  island.BoatSpawnPosition = spawn.transform();
  return root;
}

// ------------------------------------------------------------------ stages

void addWall(sc::World& world, sc::Transform& parent, const char* name, Vec3 centre, Vec3 size) {
  // A collider with no mesh: the wall stops the boat but is not drawn.
  sc::GameObject& wall = world.createObject(name, &parent);
  wall.transform().setLocalPosition(centre);
  wall.addComponent<sc::BoxCollider>(size);
}

// Rocks and reeds along the channel's banks, buoys and crates drifting outside it.
void addScenery(sc::World& world, sc::Transform& parent, const StageLayout& layout) {
  // Seeded from the layout, so a stage template gets the same scenery every time it is built. The
  // draws are taken in sequence, so one more or one fewer changes what is placed after it.
  sc::RandomSource random(layout.seed);
  const sc::art::PlaceProp standing[] = {sc::art::PlaceProp::Rock, sc::art::PlaceProp::Reed, sc::art::PlaceProp::Coral};
  const sc::art::PlaceProp floating[] = {sc::art::PlaceProp::Buoy, sc::art::PlaceProp::Driftwood,
                                         sc::art::PlaceProp::Crate};
  for (float z = kBackWallZ; z < layout.length - 4.0f; z += random.range(2.5f, 4.5f))
    for (const float side : {-1.0f, 1.0f}) {
      const sc::art::PlaceProp prop = standing[random.range(0, 3)];
      sc::GameObject& made = sc::art::buildPlaceProp(world, &parent, prop);
      made.transform().setLocalPosition({side * (kChannelHalfWidth + random.range(0.4f, 2.5f)), 0.0f, z});
      made.transform().setLocalRotation(sc::rotationFromEuler({0.0f, random.range(0.0f, 360.0f), 0.0f}));
      made.transform().setLocalScale(Vec3(random.range(1.2f, 2.2f)));
    }
  for (int i = 0; i < 6; ++i) {
    sc::GameObject& made = sc::art::buildPlaceProp(world, &parent, floating[random.range(0, 3)]);
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // From 12.5 to 17.5 units out, beyond the rocks. Braces evaluate left to right, so the x draw
    // comes before the z draw and the seeded layout stays repeatable.
    made.transform().setLocalPosition(
        {side * random.range(kChannelHalfWidth + 4.0f, kChannelHalfWidth + 9.0f), 0.0f, random.range(0.0f, layout.length)});
  }
}

void addArrow(sc::World& world, sc::Transform& parent, MapStage& stage) {
  sc::GameObject& arrow = world.createObject("NextStageArrow", &parent);
  arrow.transform().setLocalPosition({0.0f, kArrowHeight, kArrowZ});
  sc::GameObject& mesh = world.createObject("Arrow", &arrow.transform());
  showMesh(world, mesh, "MapArrow", [] { return buildMapArrowMesh(); });
  sc::GameObject& glow = world.createObject("Glow", &arrow.transform());
  // Undoes the parent's height of 3.5 and leaves 0.1, which keeps the glow just above the water.
  glow.transform().setLocalPosition({0.0f, 0.1f - kArrowHeight, 0.0f});
  glow.transform().setLocalRotation(sc::rotationFromEuler({90.0f, 0.0f, 0.0f}));
  sc::SpriteRenderer& sprite = glow.addComponent<sc::SpriteRenderer>(std::string(sc::art::art_textures::kSoftDot));
  sprite.setColor({1.0f, 0.86f, 0.3f, 0.9f});
  sprite.setSize({9.0f, 9.0f});
  // Across the whole channel, so that no boat slips past it.
  arrow.addComponent<sc::BoxCollider>(Vec3(2.0f * kChannelHalfWidth, 2.0f * kArrowHeight + 2.0f, 2.0f)).setTrigger(true);
  NextStageEnterTrigger& trigger = arrow.addComponent<NextStageEnterTrigger>();
  trigger._mapStage = stage;
  // OnEnable starts no pulse while this is empty, so it has to be set before the component is
  // enabled.
  trigger._spriteRenderer = sprite;
  stage._nextStageArrow = arrow;
}

// Builds the stage from its own origin, with the start point at z = 0 and the end point at length.
// Islands are not placed here: the slots and the bonus parent are empty objects handed to
// MapStage.
sc::GameObject& buildStage(sc::World& world, sc::Transform* parent, const StageLayout& layout) {
  sc::ConstructionScope scope(world);
  sc::GameObject& root = world.createObject(layout.name, parent);
  MapStage& stage = root.addComponent<MapStage>();
  sc::Transform& at = root.transform();
  const float length = layout.length;
  const bool tutorial = layout.slots.empty();
  // On the 30-unit tutorial stage the bonus island comes to 12 and the barrier to 22.5, which
  // leaves the arrow at 19.5.
  const float bonusZ = tutorial ? length * 0.4f : kBonusZ;
  const float barrierZ = tutorial ? length * 0.75f : kBarrierZ;

  sc::art::WaterSettings water;
  // Each stage's sea ends where the next one's begins: see-through water must not lie twice.
  water.size = {2.0f * kChannelHalfWidth + 30.0f, length};
  water.cells = 40;
  sc::GameObject& sea = sc::art::buildWater(world, &at, water);
  // Centred so that the sea starts at the back wall: for length 70 the centre is 23 and the sea
  // spans -12 to 58. A neighbour 70 further on takes over at 58.
  sea.transform().setLocalPosition({0.0f, 0.0f, length * 0.5f + kBackWallZ});
  sc::GameObject& floor = world.createObject("SeaFloor", &at);
  floor.transform().setLocalPosition({0.0f, -2.5f, length * 0.5f + kBackWallZ});
  const Vec2 floorSize = water.size;
  // The width is the same for every stage, so length alone tells the floors apart, and the 70-unit
  // stages share one key. The cast drops fractions: lengths of 70 and 70.5 would get the same key.
  showMesh(world, floor, "MapSeaFloor/" + std::to_string(static_cast<int>(floorSize.y)),
           [floorSize] { return buildMapSeaFloorMesh(floorSize); });

  sc::GameObject& levels = world.createObject("Levels", &at);
  for (std::size_t i = 0; i < layout.slots.size(); ++i) {
    sc::GameObject& slot = world.createObject("Slot" + std::to_string(i + 1), &levels.transform());
    slot.transform().setLocalPosition({layout.slots[i].x, 0.0f, layout.slots[i].y});
  }
  stage._levelsParent = levels.transform();
  sc::GameObject& bonus = world.createObject("BonusLevel", &at);
  bonus.transform().setLocalPosition({0.0f, 0.0f, bonusZ});
  stage._bonusLevelParent = bonus.transform();

  sc::GameObject& barrier = world.createObject("Barrier", &at);
  barrier.transform().setLocalPosition({0.0f, 0.0f, barrierZ});
  showMesh(world, barrier, "MapBarrier", [] { return buildMapBarrierMesh(2.0f * kChannelHalfWidth); });
  barrier.addComponent<sc::BoxCollider>(Vec3(2.0f * kChannelHalfWidth, 3.0f, 1.0f));
  stage._barrier = barrier;
  addArrow(world, at, stage);
  // addArrow has just set _nextStageArrow and placed it for a full-length stage, so this has to
  // run after it.
  if (tutorial) stage._nextStageArrow->transform().setLocalPosition({0.0f, kArrowHeight, barrierZ - 3.0f});

  sc::GameObject& start = world.createObject("LevelStartPoint", &at);
  start.transform().setLocalRotation(sc::rotationFromEuler(kTurnedAbout));
  stage._levelStartPoint = start.transform();
  sc::GameObject& end = world.createObject("LevelEndPoint", &at);
  end.transform().setLocalPosition({0.0f, 0.0f, length});
  stage._levelEndPoint = end.transform();

  const float wallLength = length - kBackWallZ;
  const float wallCentre = (length + kBackWallZ) * 0.5f;
  // Each bank is 1 thick, and the half unit of offset puts its inner face exactly on the channel's
  // edge, 8.5 from the middle.
  addWall(world, at, "LeftBank", {-kChannelHalfWidth - 0.5f, 0.0f, wallCentre}, {1.0f, 4.0f, wallLength});
  addWall(world, at, "RightBank", {kChannelHalfWidth + 0.5f, 0.0f, wallCentre}, {1.0f, 4.0f, wallLength});
  addWall(world, at, "BackWall", {0.0f, 0.0f, kBackWallZ}, {2.0f * kChannelHalfWidth, 4.0f, 1.0f});
  addScenery(world, at, layout);
  return root;
}

// ------------------------------------------------------------------ the map

sc::AnimationCurve jumpCurve() {
  // Evaluated from 1 down to 0 through the leap: the boat holds its height, then drops ever faster.
  return sc::AnimationCurve({{0.0f, 1.0f, -2.0f, -2.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

// Needs the map's settings loaded and the canvas made, and must run before buildCameras, which
// dereferences map._boat.
void buildBoat(sc::World& world, sc::Transform& parent, MapController& map, sc::RectTransform& canvas) {
  sc::GameObject& boat = sc::art::buildBoat(world, &parent);
  // NextStageEnterTrigger answers only to its boat layer, by default this one, so a boat on
  // another would pass the arrow without leaping.
  boat.setLayer(LayersUtility::mapBoatLayerId);
  sc::RigidBody& body = boat.addComponent<sc::RigidBody>();
  body.setUseGravity(false);
  body.setDrag(1.5f);
  // Leaves the boat free to slide over x and z and to turn about y; with gravity off as well, it
  // keeps its height and cannot pitch or roll.
  body.setConstraints(sc::RigidBody::kLockPositionY | sc::RigidBody::kLockRotationX | sc::RigidBody::kLockRotationZ);
  boat.addComponent<sc::BoxCollider>(Vec3(1.5f, 0.8f, 2.9f)).setCenter({0.0f, 0.3f, 0.0f});
  MapBoat& sailor = boat.addComponent<MapBoat>();
  sailor._sagaMapSettings = map._sagaMapSettings;
  sailor._rigidbody = body;
  map._boat = sailor;

  sc::GameObject& anchor = world.createObject("RingAnchor", &boat.transform());
  anchor.transform().setLocalPosition({0.0f, 2.4f, 0.0f});
  sc::RectTransform& ring = canvas.addChild("LoadingCircle");
  ring.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  ring.setSizeDelta({150.0f, 150.0f});
  ring.gameObject().addComponent<sc::CanvasGroup>().setBlocksRaycasts(false);
  // A corner radius of half the side makes a circle: 75 for 150 here, and 62 below, where the
  // inset of 13 leaves 124.
  UI::addRoundedPanel(ring, UI::Palette::kShade, 75.0f, 6.0f, UI::Palette::kText);
  sc::RectTransform& fill = UI::addStretched(ring, "Fill", 13.0f);
  sc::Image& amount = UI::addRoundedPanel(fill, UI::Palette::kGold, 62.0f);
  amount.setType(sc::ImageType::Filled);
  amount.setFillMethod(sc::FillMethod::Radial360);
  amount.setFillOrigin(2);
  Brindle::UI::WorldLabel& follower = ring.gameObject().addComponent<Brindle::UI::WorldLabel>();
  follower.anchor = anchor.transform();
  sailor._loadingCircle = ring.gameObject();
  sailor._loadingCircleFillImage = amount;
}

// Both cameras start switched off, so neither takes the view until it is turned on. With both on,
// the close one wins by its higher priority.
void buildCameras(sc::World& world, sc::Transform& parent, MapController& map) {
  sc::GameObject& follow = world.createObject("MapVirtualCamera", &parent);
  sc::VirtualCamera& camera = follow.addComponent<sc::VirtualCamera>();
  camera.setPriority(20);
  camera.setFollowTarget(&map._boat->transform());
  camera.setFollowOffset({0.0f, 23.0f, -15.5f});
  camera.setFieldOfView(55.0f);
  // The pitch matches the offset: 23 up and 15.5 back gives atan(23 / 15.5), about 56 degrees, so
  // the boat stays in the middle of the picture. Change one and the other has to follow.
  follow.transform().setRotation(sc::rotationFromEuler({56.0f, 0.0f, 0.0f}));
  follow.setActive(false);
  map._mapVirtualCamera = camera;

  sc::GameObject& emerging = world.createObject("IslandEmergingVirtualCamera", &parent);
  sc::VirtualCamera& close = emerging.addComponent<sc::VirtualCamera>();
  close.setPriority(21);
  close.setFieldOfView(50.0f);
  emerging.setActive(false);
  map._islandEmergingVirtualCamera = close;
}

sc::RectTransform& buildCanvas(sc::World& world, sc::Transform& parent, MapController& map) {
  sc::GameObject& object = world.createObject("SagaMapCanvas", &parent);
  sc::Canvas& canvas = object.addComponent<sc::Canvas>();
  canvas.setMatchWidthOrHeight(0.0f);
  // Under the game's own interface: the header and footer stay on top of the map's tags.
  canvas.setSortOrder(-1);
  sc::RectTransform& labels = canvas.rectTransform().addChild("IslandTags");
  // Anchored to opposite corners with no extra size, so the layer fills the canvas whatever its
  // size.
  labels.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labels.setSizeDelta({0.0f, 0.0f});
  map._labelLayer = labels;

  sc::RectTransform& hint = UI::addPlaced(canvas.rectTransform(), "SailHint",
                                          UI::Placement{{0.5f, 0.0f}, {0.0f, 330.0f}, {900.0f, 120.0f}});
  UI::addRoundedPanel(hint, UI::Palette::kPanel, 60.0f, 5.0f).setRaycastTarget(false);
  sc::Text& text = UI::fitOnOneLine(UI::addLabel(hint, "Label", 54, sc::UiAlignment::Center, 20.0f));
  text.gameObject().addComponent<Kestrel::Distribution::Translator>().key =
      std::string(Kestrel::Distribution::LocKeys::MapSailHint);
  map._sailHint = hint.gameObject();
  return canvas.rectTransform();
}

sc::GameObject& buildMap(sc::World& world, sc::Transform* parent) {
  sc::ConstructionScope scope(world);
  sc::GameObject& root = world.createObject(kSagaMapTemplate, parent);
  MapController& map = root.addComponent<MapController>();
  map._sagaMapSettings = SagaMapSettingsScriptableObject::Load(Runtime::assets());
  map._tutorialStageTemplates = {stageLayouts().front().name};
  for (std::size_t i = 1; i < stageLayouts().size(); ++i) map._stageTemplates.push_back(stageLayouts()[i].name);
  map._boatJumpCurve = jumpCurve();
  sc::RectTransform& canvas = buildCanvas(world, root.transform(), map);
  buildBoat(world, root.transform(), map, canvas);
  buildCameras(world, root.transform(), map);
  // Spray and sparkles thrown up round the island as it rises.
  sc::GameObject& fx = world.createObject("EmergingIslandFX", &root.transform());
  // As with the camera, a positive turn about x tips downwards, so -90 points the emitter straight
  // up.
  fx.transform().setRotation(sc::rotationFromEuler({-90.0f, 0.0f, 0.0f}));
  sc::ParticleSettings sparkles = sc::art::sparkleSettings({0.9f, 0.97f, 1.0f, 1.0f}, 7);
  sparkles.playOnAwake = false;
  sparkles.looping = true;
  sparkles.emissionRate = 60.0f;
  sparkles.startSize = {0.25f, 0.6f};
  sparkles.startSpeed = {3.0f, 7.0f};
  sparkles.startLifetime = {0.8f, 1.6f};
  sparkles.spreadAngle = 55.0f;
  sparkles.gravityScale = 0.8f;
  fx.addComponent<sc::ParticleEffect>(sparkles);
  map._emergingIslandFX = fx.getComponent<sc::ParticleEffect>();
  return root;
}

}  // namespace

sc::GameObject& buildReplayMask(sc::World& world, sc::RectTransform& layer) {
  sc::ConstructionScope scope(world);
  sc::RectTransform& curtain = UI::addStretched(layer, "ReplayMask");
  // The group is on the curtain itself, so one alpha fades the wash and the picture together.
  sc::CanvasGroup& group = curtain.gameObject().addComponent<sc::CanvasGroup>();
  UI::addRoundedPanel(curtain, {0.04f, 0.22f, 0.40f, 1.0f}, 0.0f);
  sc::RectTransform& picture =
      UI::addPlaced(curtain, "Picture", UI::Placement{{0.5f, 0.5f}, {0.0f, 80.0f}, {520.0f, 520.0f}});
  sc::Image& image = picture.gameObject().addComponent<sc::Image>();
  image.setPreserveAspect(true);
  ReplayMaskController& mask = curtain.gameObject().addComponent<ReplayMaskController>();
  for (const char* icon : {"Icon_Clownfish", "Icon_Angelfish", "Icon_Goldfish", "Icon_Barracuda", "Icon_Carp"})
    mask._sprites.push_back(UI::CatchIconSprite(icon));
  mask._mask = image;
  mask._animator = group;
  curtain.gameObject().setActive(false);
  return curtain.gameObject();
}

// Reads the same list as the registration, so a check against these names cannot disagree with
// what is registered.
std::vector<std::string> mapIslandTemplateNames() {
  std::vector<std::string> names;
  for (const NamedIsland& island : islandLooks()) names.push_back(island.name);
  return names;
}

// Each recipe captures its entry by copy: islandLooks() returns a temporary that is gone after the
// loop, while the recipes are kept for later calls.
void registerSagaMapTemplates(sc::World& world) {
  for (const NamedIsland& island : islandLooks())
    world.templates().add(island.name, [island](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      return buildIsland(w, parent, island);
    });
  for (const StageLayout& layout : stageLayouts())
    world.templates().add(layout.name, [layout](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      return buildStage(w, parent, layout);
    });
  world.templates().add(kSagaMapTemplate, [](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    return buildMap(w, parent);
  });
}

}  // namespace Brindle::Gameplay
