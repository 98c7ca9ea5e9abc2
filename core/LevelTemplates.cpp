/*
 * Turns designer data into world templates in two stages. Register reads levels, places and flock
 * paths up front into plain layouts, then adds a builder lambda for each; the objects themselves
 * are made only when a template is instantiated. Faults are collected in one list along the way
 * and do not stop registration, so a level with bad fields is still registered with fallbacks.
 * validateLevelTemplates runs the same level reader without a world and also checks that flock
 * paths name levels.
 */
#include "core/LevelTemplates.h"

#include "core/GeneratedLevel.h"
#include "core/LevelData.h"
#include "core/Zoning.h"
#include "core/ZoningData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FieldReader.h"

#include <memory>
#include <optional>
#include <string>

namespace Brindle::Gameplay {

namespace {

// Everything a level template needs, read once when the templates are registered.
struct LevelLayout {
  bool isBonus = false;
  std::string mapIslandTemplate;
  std::string energyBarrelTemplate;
  LevelData::EnergyBarrelCrossing energyBarrelCrossing;
  std::vector<sc::Vec3> fishPositions;
  std::vector<sc::Vec3> fishScales;
  // Left empty when the field is absent, which keeps the builder from creating a magnet child;
  // LevelData::OnCreate tests for that point.
  std::optional<sc::Vec3> magnetSpawnPoint;
  std::vector<std::string> flocks;
};

// Gives a nested field its full name in a report: path "energyBarrel" and field "moveSpeed" give
// "energyBarrel.moveSpeed", while a reader with an empty path gives the bare field name.
std::string fieldPath(const sc::FieldReader& reader, std::string_view field) {
  return reader.path().empty() ? std::string(field) : reader.path() + "." + std::string(field);
}

// An absent field gives the fallback silently; a list of any length but two is reported and gives
// the fallback too. The order of the two numbers is not checked.
sc::Vec2 readRange(sc::FieldReader& reader, std::string_view field, sc::Vec2 fallback,
                   std::vector<sc::AssetProblem>& problems) {
  if (!reader.has(field)) return fallback;
  const std::vector<float> values = reader.numbers(field);
  if (values.size() != 2) {
    problems.push_back({reader.file(), fieldPath(reader, field), "expected [from, to]"});
    return fallback;
  }
  return {values[0], values[1]};
}

// The name must be one the database lists, because the result of assets.json is dereferenced
// without a test; both callers take it from assets.names.
LevelLayout readLevel(const sc::AssetDatabase& assets, std::string_view name, std::vector<sc::AssetProblem>& problems) {
  LevelLayout level;
  sc::FieldReader asset(assets.fileOf(name), *assets.json(name), problems);
  level.isBonus = asset.boolean("isBonus", false);
  level.mapIslandTemplate = asset.text("mapIslandTemplate");
  sc::FieldReader barrel = asset.object("energyBarrel");
  level.energyBarrelTemplate = barrel.text("template");
  // The current value is passed as the fallback, so the defaults live only in
  // EnergyBarrelCrossing: a barrel without this field keeps -5 to 5.
  level.energyBarrelCrossing.horizontalSpawnRange =
      readRange(barrel, "horizontalSpawnRange", level.energyBarrelCrossing.horizontalSpawnRange, problems);
  level.energyBarrelCrossing.verticalSpawnRange =
      readRange(barrel, "verticalSpawnRange", level.energyBarrelCrossing.verticalSpawnRange, problems);
  level.energyBarrelCrossing.moveSpeed = barrel.number("moveSpeed", level.energyBarrelCrossing.moveSpeed, 0.1f);
  barrel.reportUnreadFields();
  level.fishPositions = LevelTemplates::ReadPoints(asset, "fishPositionsInAquarium", problems);
  level.fishScales = LevelTemplates::ReadPoints(asset, "fishScalesInAquarium", problems);
  if (asset.has("magnetSpawnPoint"))
    level.magnetSpawnPoint = LevelTemplates::ReadPoint(asset, "magnetSpawnPoint", sc::Vec3(0.0f), problems);
  level.flocks = asset.texts("flocks");
  // Has to follow the last read of this asset, since a field not yet read would count as unread.
  asset.reportUnreadFields();
  // Both size checks only report; the layout keeps its lists as read, so extra positions or
  // unmatched scales still reach LevelData.
  if (level.fishPositions.size() > LevelTemplates::kMaxTargets)
    problems.push_back({asset.file(), "fishPositionsInAquarium",
                        "a level offers at most " + std::to_string(LevelTemplates::kMaxTargets) + " targets"});
  if (level.fishScales.size() != level.fishPositions.size())
    problems.push_back({asset.file(), "fishScalesInAquarium", "needs one scale per fish position"});
  return level;
}

// The builder shares ownership of the layout, which must outlive Register because the template can
// be instantiated at any later time. Each instance gets its own copies of the values and lists.
void registerLevel(sc::World& world, const std::string& name, std::shared_ptr<const LevelLayout> layout) {
  world.templates().add(name, [name, layout](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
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
    // Flocks are looked up by name at build time, so their templates may be registered after the
    // level's, as long as they exist before it is first instantiated.
    for (const std::string& flock : layout->flocks) w.instantiate(flock, &root.transform());
    return root;
  });
}

// Copies the place's layout out of the zoning, because the ZoningData passed in by Register is a
// temporary that is gone when the builder runs.
void registerPlace(sc::World& world, const ZoningData& zoning) {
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
  // Props are plain scenery for now: an object of the prop's name.
  for (const std::string& prop : zoning.place.props) {
    // Several places may share a prop, so a name already taken is left alone: the first
    // registration stands, including one made elsewhere before this.
    if (world.templates().has(prop)) continue;
    world.templates().add(prop, [prop](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
      return w.createObject(prop, parent);
    });
  }
}

// The builder only attaches the component and hands it the path list; the place and flock path
// appear when GeneratedLevel::Init is called on the instance.
void registerGeneratedLevel(sc::World& world, FlockPathsData flockPaths) {
  const std::string name(LevelTemplates::kGeneratedLevelTemplate);
  world.templates().add(name, [name, flockPaths](sc::World& w, sc::Transform* parent) -> sc::GameObject& {
    sc::GameObject& root = w.createObject(name, parent);
    root.addComponent<GeneratedLevel>().m_FlockPaths = flockPaths;
    return root;
  });
}

void logProblems(const std::vector<sc::AssetProblem>& problems) {
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
}

}  // namespace

sc::Vec3 LevelTemplates::ReadPoint(sc::FieldReader& reader, std::string_view field, sc::Vec3 fallback,
                                   std::vector<sc::AssetProblem>& problems) {
  if (!reader.has(field)) return fallback;
  const std::vector<float> values = reader.numbers(field);
  if (values.size() != 3) {
    problems.push_back({reader.file(), fieldPath(reader, field), "expected [x, y, z]"});
    return fallback;
  }
  return {values[0], values[1], values[2]};
}

// A malformed entry is reported with its index and dropped, so later points move down:
// [[1,0,0],[1,2],[3,0,0]] reports entry [1] and returns two points. For a level's fish lists this
// can also trigger the size mismatch report in readLevel.
std::vector<sc::Vec3> LevelTemplates::ReadPoints(sc::FieldReader& reader, std::string_view field,
                                                 std::vector<sc::AssetProblem>& problems) {
  std::vector<sc::Vec3> points;
  const nlohmann::ordered_json& list = reader.array(field);
  for (std::size_t i = 0; i < list.size(); ++i) {
    const nlohmann::ordered_json& p = list[i];
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number()) {
      problems.push_back({reader.file(), fieldPath(reader, field) + "[" + std::to_string(i) + "]", "expected [x, y, z]"});
      continue;
    }
    points.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
  }
  return points;
}

void LevelTemplates::Register(sc::World& world, const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  for (const std::string& name : assets.names(kLevelKind))
    registerLevel(world, name, std::make_shared<const LevelLayout>(readLevel(assets, name, problems)));
  for (const std::string& name : assets.names(ZoningData::kKind))
    registerPlace(world, ZoningData::Read(assets, name, problems));
  registerGeneratedLevel(world, FlockPathsData::Load(assets, problems));
  logProblems(problems);
}

void validateLevelTemplates(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (const std::string& name : assets.names(LevelTemplates::kLevelKind)) readLevel(assets, name, problems);
  // An absent flock-path asset is passed over without a report; Load would add one.
  if (!assets.has(FlockPathsData::kAssetName)) return;
  const FlockPathsData paths = FlockPathsData::Load(assets, problems);
  for (std::size_t i = 0; i < paths.FlockPaths.size(); ++i)
    if (assets.kindOf(paths.FlockPaths[i]) != LevelTemplates::kLevelKind)
      problems.push_back({assets.fileOf(FlockPathsData::kAssetName), "FlockPaths[" + std::to_string(i) + "]",
                          "'" + paths.FlockPaths[i] + "' is not a level of assets/levels/"});
}

}  // namespace Brindle::Gameplay
