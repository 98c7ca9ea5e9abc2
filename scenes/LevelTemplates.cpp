/*
 * Turns the level, place and flock path assets into templates of the world. Register reads each
 * asset once into a layout; the factory it registers captures that layout and builds a new object
 * tree from it whenever a copy is wanted, without going back to the file. validateLevelTemplates
 * uses the same reader and adds checks across assets, but creates nothing. Both collect problems
 * in a list instead of stopping: Register logs them at the end, while the validation leaves them
 * to its caller.
 */
#include "scenes/LevelTemplates.h"

#include "core/GeneratedLevel.h"
#include "core/LevelData.h"
#include "core/PointFields.h"
#include "core/Zoning.h"
#include "core/ZoningData.h"
#include "engine/art/ArtPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FieldReader.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/FlockPath.h"
#include "flock/FlockPathController.h"
#include "map/SagaMapBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Brindle::Gameplay {

namespace {

// The rubbish templates of the fishing water (registered with the schools).
constexpr std::array<std::string_view, 5> kRubbishTemplates{"Rubbish_Bottle", "Rubbish_Can", "Rubbish_Tire",
                                                            "Rubbish_Bag", "Rubbish_Boot"};

// Everything a level template needs, read once when the templates are registered.
struct LevelLayout {
  bool isBonus = false;
  std::string mapIslandTemplate;
  std::string energyBarrelTemplate;
  // Its built-in values are also the fallbacks for fields the asset leaves out.
  LevelData::EnergyBarrelCrossing energyBarrelCrossing;
  std::vector<sc::Vec3> fishPositions;
  std::vector<sc::Vec3> fishScales;
  // Empty when the asset names no point; the level then gets no spawn point object.
  std::optional<sc::Vec3> magnetSpawnPoint;
  // Schools come first and rubbish after them, each in the order of the file.
  std::vector<LevelTemplates::FlockPlacement> flocks;
};

// An absent field quietly gives the fallback. A field with any other count than two is reported
// and gives the fallback as well: [2, 5] becomes (2, 5), while [2] is a problem.
sc::Vec2 readRange(sc::FieldReader& reader, std::string_view field, sc::Vec2 fallback,
                   std::vector<sc::AssetProblem>& problems) {
  if (!reader.has(field)) return fallback;
  const std::vector<float> values = reader.numbers(field);
  if (values.size() != 2) {
    problems.push_back({reader.file(), FieldPath(reader, field), "expected [from, to]"});
    return fallback;
  }
  return {values[0], values[1]};
}

// The asset must exist, since its JSON is dereferenced without a check; both callers take the
// names from the asset database itself. Problems do not stop the reading, so a layout always comes
// back, with fallbacks where a range could not be used.
LevelLayout readLevel(const sc::AssetDatabase& assets, std::string_view name, std::vector<sc::AssetProblem>& problems) {
  LevelLayout level;
  sc::FieldReader asset(assets.fileOf(name), *assets.json(name), problems);
  level.isBonus = asset.boolean("isBonus", false);
  level.mapIslandTemplate = asset.text("mapIslandTemplate");
  sc::FieldReader barrel = asset.object("energyBarrel");
  level.energyBarrelTemplate = barrel.text("template");
  level.energyBarrelCrossing.horizontalSpawnRange =
      readRange(barrel, "horizontalSpawnRange", level.energyBarrelCrossing.horizontalSpawnRange, problems);
  level.energyBarrelCrossing.verticalSpawnRange =
      readRange(barrel, "verticalSpawnRange", level.energyBarrelCrossing.verticalSpawnRange, problems);
  level.energyBarrelCrossing.moveSpeed = barrel.number("moveSpeed", level.energyBarrelCrossing.moveSpeed, 0.1f);
  barrel.reportUnreadFields();
  level.fishPositions = ReadPoints(asset, "fishPositionsInAquarium", problems);
  level.fishScales = ReadPoints(asset, "fishScalesInAquarium", problems);
  if (asset.has("magnetSpawnPoint"))
    level.magnetSpawnPoint = ReadPoint(asset, "magnetSpawnPoint", sc::Vec3(0.0f), problems);
  // Which list an entry stands in decides whether it is a school or rubbish; the entry itself does
  // not say.
  for (sc::FieldReader& entry : asset.objects("flocks"))
    level.flocks.push_back(LevelTemplates::ReadPlacement(entry, false, problems));
  for (sc::FieldReader& entry : asset.objects("rubbish"))
    level.flocks.push_back(LevelTemplates::ReadPlacement(entry, true, problems));
  // Has to follow the last read of the asset: a field first read below this line would be reported
  // as unread.
  asset.reportUnreadFields();
  // Exactly kMaxTargets positions are still accepted. Going over is only reported, and the layout
  // keeps them all.
  if (level.fishPositions.size() > LevelTemplates::kMaxTargets)
    problems.push_back({asset.file(), "fishPositionsInAquarium",
                        "a level offers at most " + std::to_string(LevelTemplates::kMaxTargets) + " targets"});
  if (level.fishScales.size() != level.fishPositions.size())
    problems.push_back({asset.file(), "fishScalesInAquarium", "needs one scale per fish position"});
  return level;
}

// Applies the placement on top of what the school already has. An area of (6, 4) gives a width of
// 6 and a depth of 4. A count of 0 means "not given" and leaves the profile's own number of fish.
void shapeSchool(FishFlock::FishFlockController& school, const LevelTemplates::FlockPlacement& placement) {
  school.transform().setLocalPosition(placement.position);
  school.swimmingAreaWidth = placement.area.x;
  school.swimmingAreaDepth = placement.area.y;
  if (placement.count > 0 && school.gfxProfile) school.gfxProfile->fishesCount = placement.count;
}

// A school of one rubbish kind: floating items that drift like fish and are caught the same way.
FishFlock::FishFlockController& buildRubbishSchool(sc::World& world, sc::Transform& levelRoot,
                                                   const LevelTemplates::FlockPlacement& placement) {
  // Stays open until the function returns, so the profile, the modes and the sizes, including
  // those from shapeSchool, are all set within it.
  sc::ConstructionScope scope(world);
  sc::GameObject& object = world.createObject(placement.templateName + "School", &levelRoot);
  auto& school = object.addComponent<FishFlock::FishFlockController>();
  // Each rubbish school gets a profile of its own, so the count that shapeSchool writes into it
  // reaches no other school.
  school.gfxProfile = std::make_shared<FishFlock::FlockGfxProfile>();
  school.gfxProfile->assetName = object.name();
  school.gfxProfile->fishDatas.push_back({placement.templateName, placement.targetAmount, 1.0f, 0});
  school.renderingMode = FishFlock::FlockRenderingMode::OBJECTS;
  school.FishMovementAxis = FishFlock::FishMovementAxis::XZ;
  // Together with movement along X and Z, a height of 0 keeps the items in one flat layer.
  school.swimmingAreaHeight = 0.0f;
  school.swimmingOffsetDepth = 0.3f;
  shapeSchool(school, placement);
  return school;
}

// Null means the placement could not be used. The reason has then been logged, and the caller
// carries on with the rest of the level.
FishFlock::FishFlockController* placeFlock(sc::World& world, sc::Transform& levelRoot,
                                           const LevelTemplates::FlockPlacement& placement) {
  if (placement.isRubbish) {
    if (world.templates().has(placement.templateName)) return &buildRubbishSchool(world, levelRoot, placement);
    sc::log::warn("warning: the level rubbish \"{}\" is not a rubbish template", placement.templateName);
    return nullptr;
  }
  sc::GameObject* object = world.instantiate(placement.templateName, &levelRoot);
  // A missing template and a template without a school component both end in the warning below.
  FishFlock::FishFlockController* school = object ? object->getComponent<FishFlock::FishFlockController>() : nullptr;
  if (!school) {
    sc::log::warn("warning: the level school \"{}\" is not a school template", placement.templateName);
    return nullptr;
  }
  // Comes after the template has built the school, so the level's position and area replace the
  // template's.
  shapeSchool(*school, placement);
  return school;
}

// The school swims round its points: they are children of the level, so they travel with it.
void addFlockPath(sc::World& world, sc::Transform& levelRoot, FishFlock::FishFlockController& school,
                  const LevelTemplates::FlockPlacement& placement) {
  sc::GameObject& path = world.createObject(school.gameObject().name() + "Path", &levelRoot);
  auto& controller = path.addComponent<FishFlock::FlockPathController>();
  // The controller moves the school itself; the path object only holds the points.
  controller.flockTranform = school.transform();
  controller.onePointMoveDuration = placement.onePointMoveDuration;
  for (std::size_t i = 0; i < placement.path.size(); ++i) {
    sc::GameObject& point = world.createObject("PathPoint" + std::to_string(i), &path.transform());
    // The points are local to the path object, which gets no offset of its own under the level, so
    // they are given in the level's coordinates like the school's position.
    point.transform().setLocalPosition(placement.path[i]);
    controller.pathPoints.emplace_back(point.transform());
  }
}

// The factory shares ownership of the layout, which therefore lives as long as the template does.
// It is const, so no copy of the level can change what the next one is built from.
void registerLevel(sc::World& world, const std::string& name, std::shared_ptr<const LevelLayout> layout,
                   bool isFlockPath) {
  world.templates().add(name, [name, layout, isFlockPath](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject(name, parent);
    LevelData& data = root.addComponent<LevelData>();
    data.isBonus = layout->isBonus;
    data.MapIslandPrefab = layout->mapIslandTemplate;
    data._energyBarrelControllerPrefab = layout->energyBarrelTemplate;
    data.energyBarrelCrossing = layout->energyBarrelCrossing;
    data.FishPositionInAquarium = layout->fishPositions;
    data.FishScaleInAquarium = layout->fishScales;
    if (layout->magnetSpawnPoint) {
      sc::GameObject& magnet = w.createObject("MagnetSpawnPoint", &root.transform());
      magnet.transform().setLocalPosition(*layout->magnetSpawnPoint);
      data.magnetSpawnPoint = magnet.transform();
    }
    for (const LevelTemplates::FlockPlacement& placement : layout->flocks) {
      FishFlock::FishFlockController* school = placeFlock(w, root.transform(), placement);
      // An unusable placement leaves no gap, so the controllers' indices need not match those of
      // the layout's flocks.
      if (!school) continue;
      data.FishFlockControllers.emplace_back(school);
      if (!placement.path.empty()) addFlockPath(w, root.transform(), *school, placement);
    }
    // Added last, when the schools are already in the level and listed in its LevelData. Only
    // levels named in the flock paths asset get it.
    if (isFlockPath) root.addComponent<FishFlock::FlockPath>();
    return root;
  });
}

void registerPlace(sc::World& world, const ZoningData& zoning) {
  // The caller passes a temporary, so the factory needs a layout of its own that outlives this
  // call.
  auto layout = std::make_shared<const ZoningData::PlaceLayout>(zoning.place);
  const std::string name = zoning.Prefab;
  world.templates().add(name, [name, layout](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject(name, parent);
    Zoning& place = root.addComponent<Zoning>();
    place.m_Props = layout->props;
    place.m_Radius = layout->radius;
    place.m_PropAreaCenter = layout->propAreaCenter;
    return root;
  });
  // Props are scenery from the art kit; a name the kit does not know stays an empty object.
  for (const std::string& prop : zoning.place.props) {
    // Places may share a prop: the first one registers it, and later ones find it here. A template
    // already registered under that name from elsewhere is kept too.
    if (world.templates().has(prop)) continue;
    const std::optional<sc::art::PlaceProp> look = sc::art::placePropNamed(prop);
    // The look is settled at registration, so an unknown prop is logged once here and not again
    // for every copy.
    if (!look) sc::log::warn("warning: the art kit has no model for the prop \"{}\"", prop);
    world.templates().add(prop, [prop, look](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      return look ? sc::art::buildPlaceProp(w, parent, *look) : w.createObject(prop, parent);
    });
  }
}

// Takes the data by value, and the factory keeps its own copy, from which each generated level is
// given its paths.
void registerGeneratedLevel(sc::World& world, FlockPathsData flockPaths) {
  const std::string name(LevelTemplates::kGeneratedLevelTemplate);
  world.templates().add(name, [name, flockPaths](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject(name, parent);
    GeneratedLevel& level = root.addComponent<GeneratedLevel>();
    level.m_FlockPaths = flockPaths;
    // Lets the generated level start an arrangement it has placed without knowing the component
    // behind it. An object without a FlockPath is left alone.
    level.m_StockFlockPath = [](sc::GameObject& path) {
      if (FishFlock::FlockPath* arrangement = path.getComponent<FishFlock::FlockPath>()) arrangement->Init();
    };
    return root;
  });
}

// Every placement names a template that exists, and the level's fish kinds fit the target slots.
void checkFlocks(const sc::AssetDatabase& assets, const std::string& level,
                 const std::vector<LevelTemplates::FlockPlacement>& flocks, std::vector<sc::AssetProblem>& problems) {
  const std::string file = assets.fileOf(level);
  // Counted apart, so that the index in a message is the entry's place in its own list of the
  // file. Two schools followed by one rubbish entry are flocks[0], flocks[1] and rubbish[0].
  std::size_t schools = 0, rubbish = 0;
  for (const LevelTemplates::FlockPlacement& placement : flocks) {
    const std::size_t i = placement.isRubbish ? rubbish++ : schools++;
    // Works from assets and fixed names alone, so the check needs no world: rubbish must be in the
    // list above, and a school must be an asset of the flock profile kind.
    const bool known = placement.isRubbish
                           ? std::find(kRubbishTemplates.begin(), kRubbishTemplates.end(), placement.templateName) !=
                                 kRubbishTemplates.end()
                           : assets.kindOf(placement.templateName) == FishFlock::FlockGfxProfile::kKind;
    if (!known)
      problems.push_back({file, (placement.isRubbish ? "rubbish[" : "flocks[") + std::to_string(i) + "]",
                          "'" + placement.templateName + "' is not a " +
                              (placement.isRubbish ? "rubbish template" : "school of assets/schools/")});
  }
  // The limit applies to distinct fish kinds, not to schools: three schools of the same kind need
  // one target. Rubbish is not counted.
  const std::size_t targets = LevelTemplates::FishTargetKinds(assets, flocks).size();
  if (targets > LevelTemplates::kMaxTargets)
    problems.push_back({file, "flocks", "the schools ask for " + std::to_string(targets) + " fish targets; at most " +
                                            std::to_string(LevelTemplates::kMaxTargets) + " fit"});
}

void logProblems(const std::vector<sc::AssetProblem>& problems) {
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
}

}  // namespace

LevelTemplates::FlockPlacement LevelTemplates::ReadPlacement(sc::FieldReader& entry, bool isRubbish,
                                                            std::vector<sc::AssetProblem>& problems) {
  FlockPlacement placement;
  placement.isRubbish = isRubbish;
  placement.templateName = entry.text(isRubbish ? "template" : "school");
  // Read for rubbish only. In a school's entry the field stays unread and is reported at the end.
  if (isRubbish) placement.targetAmount = entry.integer("targetAmount", placement.targetAmount, 0);
  placement.position = ReadPoint(entry, "position", placement.position, problems);
  placement.area = readRange(entry, "area", placement.area, problems);
  // Negative sizes become 0: an area of [-2, 5] ends up as (0, 5).
  placement.area = glm::max(placement.area, sc::Vec2(0.0f));
  placement.count = entry.integer("count", placement.count, 0);
  // A path belongs to schools only, and the move duration is looked at only when there is one;
  // without a path it counts as an unread field.
  if (!isRubbish && entry.has("path")) {
    placement.path = ReadPoints(entry, "path", problems);
    placement.onePointMoveDuration = entry.number("onePointMoveDuration", placement.onePointMoveDuration, 0.01f);
  }
  entry.reportUnreadFields();
  return placement;
}

// Gives each kind once, in the order of first appearance: schools carrying A, B and then B, C give
// A, B, C. The set answers whether a kind was seen, and the vector keeps the order. Rubbish, names
// that are no flock profile and profiles that fail to load add nothing.
std::vector<std::string> LevelTemplates::FishTargetKinds(const sc::AssetDatabase& assets,
                                                         const std::vector<FlockPlacement>& flocks) {
  std::vector<std::string> kinds;
  std::set<std::string> seen;
  for (const FlockPlacement& placement : flocks) {
    if (placement.isRubbish || assets.kindOf(placement.templateName) != FishFlock::FlockGfxProfile::kKind) continue;
    std::vector<sc::AssetProblem> profileProblems;  // the school check reports these
    const auto profile = FishFlock::FlockGfxProfile::Load(assets, placement.templateName, profileProblems);
    if (!profile) continue;
    for (const FishFlock::FishVisualData& type : profile->fishDatas)
      if (seen.insert(type.targetSphereController).second) kinds.push_back(type.targetSphereController);
  }
  return kinds;
}

void LevelTemplates::Register(sc::World& world, const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  FlockPathsData flockPaths = FlockPathsData::Load(assets, problems);
  // Holds copies of the names, so it does not depend on flockPaths, which is moved away further
  // down.
  const std::set<std::string> arrangements(flockPaths.FlockPaths.begin(), flockPaths.FlockPaths.end());
  for (const std::string& name : assets.names(kLevelKind))
    registerLevel(world, name, std::make_shared<const LevelLayout>(readLevel(assets, name, problems)),
                  arrangements.contains(name));
  for (const std::string& name : assets.names(ZoningData::kKind))
    registerPlace(world, ZoningData::Read(assets, name, problems));
  // Must stay the last use of flockPaths, since the move gives its contents away.
  registerGeneratedLevel(world, std::move(flockPaths));
  // Logged after everything is registered: a level with problems still becomes a template, built
  // from what could be read.
  logProblems(problems);
}

// Adds to the caller's list and changes nothing else. Since it shares readLevel with Register, a
// field is judged by the same rules in both.
void validateLevelTemplates(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const std::vector<std::string> islands = mapIslandTemplateNames();
  for (const std::string& name : assets.names(LevelTemplates::kLevelKind)) {
    const LevelLayout level = readLevel(assets, name, problems);
    checkFlocks(assets, name, level.flocks, problems);
    // A level may leave out its island; only a name that is given has to be one the saga map
    // knows.
    if (!level.mapIslandTemplate.empty() &&
        std::find(islands.begin(), islands.end(), level.mapIslandTemplate) == islands.end())
      problems.push_back({assets.fileOf(name), "mapIslandTemplate",
                          "'" + level.mapIslandTemplate + "' is no island of the saga map"});
  }
  // The flock paths asset is optional. A check that does not concern it belongs above this return,
  // or it is skipped when the asset is absent.
  if (!assets.has(FlockPathsData::kAssetName)) return;
  const FlockPathsData paths = FlockPathsData::Load(assets, problems);
  for (std::size_t i = 0; i < paths.FlockPaths.size(); ++i)
    if (assets.kindOf(paths.FlockPaths[i]) != LevelTemplates::kLevelKind)
      problems.push_back({assets.fileOf(FlockPathsData::kAssetName), "FlockPaths[" + std::to_string(i) + "]",
                          "'" + paths.FlockPaths[i] + "' is not a level of assets/levels/"});
}

}  // namespace Brindle::Gameplay
