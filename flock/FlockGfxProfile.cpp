/*
 * Turns a school's JSON asset into a profile with mesh, material and fish types, and splits a
 * school among those types. Loading collects faults in a list and carries on with fallback values,
 * so one pass can report several; only a missing asset or one of another kind gives null. The
 * shorter Load logs that list, while validateSchoolProfiles passes its own list through and adds a
 * check against the species assets.
 */
#include "flock/FlockGfxProfile.h"

#include "engine/art/FishBody.h"
#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <fmt/format.h>

#include <string>

namespace FishFlock {

namespace {

// The name must match exactly, including case. An unknown one is reported and drawn as Slim, so
// the rest of the profile can still be read.
sc::art::FishShape shapeNamed(std::string_view name, const std::string& file, std::vector<sc::AssetProblem>& problems) {
  for (sc::art::FishShape shape : sc::art::kFishShapes)
    if (sc::art::fishShapeName(shape) == name) return shape;
  problems.push_back({file, "look.shape", fmt::format("'{}' is not a fish shape", name)});
  return sc::art::FishShape::Slim;
}

}  // namespace

std::shared_ptr<FlockGfxProfile> FlockGfxProfile::Load(const sc::AssetDatabase& assets, std::string_view name,
                                                       std::vector<sc::AssetProblem>& problems) {
  const nlohmann::ordered_json* json = assets.json(name);
  // An asset that exists under this name but is of another kind counts as missing too.
  if (!json || assets.kindOf(name) != kKind) {
    problems.push_back({(assets.root() / kKind / (std::string(name) + ".json")).string(), "",
                        "missing: the school profile '" + std::string(name) + "'"});
    return nullptr;
  }
  auto profile = std::make_shared<FlockGfxProfile>();
  profile->assetName = std::string(name);
  sc::FieldReader asset(assets.fileOf(name), *json, problems);
  asset.require("fishesCount");
  asset.require("fishDatas");
  profile->fishesCount = asset.integer("fishesCount", 30, 0, 2000);
  profile->shadowCasting = asset.boolean("shadowCasting", true);
  profile->receiveShadows = asset.boolean("receiveShadows", true);

  sc::FieldReader look = asset.object("look");
  sc::art::FishLook fishLook;
  fishLook.shape = shapeNamed(look.text("shape", "Slim"), asset.file(), problems);
  const std::vector<float> color = look.numbers("color", 0.0f, 1.0f);
  // Fewer than three numbers leave the look's default colors. The fourth is alpha, so [1, 0.5,
  // 0.2] gets an alpha of 1.
  if (color.size() >= 3)
    fishLook.colors = sc::art::FishColors::fromMain({color[0], color[1], color[2], color.size() > 3 ? color[3] : 1.0f});
  // Has to follow the last read of this object, or fields that are still to be read would be
  // reported as unknown.
  look.reportUnreadFields();
  profile->mesh = std::make_shared<sc::Mesh>(sc::art::buildSchoolFishMesh(fishLook));
  profile->material = std::make_shared<sc::Material>(std::string(kInstancedShader), profile->assetName);

  for (sc::FieldReader& type : asset.objects("fishDatas")) {
    type.require("targetSphereController");
    FishVisualData data;
    data.targetSphereController = type.text("targetSphereController");
    data.targetAmount = type.integer("targetAmount", 0, 0, 1000);
    data.percentageFromFlockAmount = type.number("percentageFromFlockAmount", 1.0f, 0.0f, 1000.0f);
    type.reportUnreadFields();
    profile->fishDatas.push_back(std::move(data));
  }
  // The profile is still returned; FishOfEachType and the spawning of objects both accept an empty
  // list.
  if (profile->fishDatas.empty()) problems.push_back({asset.file(), "fishDatas", "a school needs at least one fish type"});
  asset.reportUnreadFields();
  return profile;
}

std::shared_ptr<FlockGfxProfile> FlockGfxProfile::Load(const sc::AssetDatabase& assets, std::string_view name) {
  std::vector<sc::AssetProblem> problems;
  std::shared_ptr<FlockGfxProfile> profile = Load(assets, name, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return profile;
}

std::vector<int> FlockGfxProfile::FishOfEachType(int schoolSize) const {
  std::vector<int> counts(fishDatas.size(), 0);
  if (fishDatas.empty()) return counts;
  float shareSum = 0.0f;
  for (const FishVisualData& type : fishDatas) shareSum += type.percentageFromFlockAmount;
  // Shares that are all zero would divide by zero. With 1 instead, each boundary is 0: three types
  // and 5 fish give 2, 1 and 2.
  if (shareSum <= 0.0f) shareSum = 1.0f;
  const float n = static_cast<float>(schoolSize);
  std::size_t type = 0;
  float boundary = fishDatas[0].percentageFromFlockAmount / shareSum * n;
  for (int k = 0; k < schoolSize; ++k) {
    ++counts[type];
    // Tested after the fish is counted, so the one that passes the boundary still goes to the old
    // type. With two equal shares and 10 fish the boundary is 5: fish 0 to 6 are type 0, fish 7 to
    // 9 are type 1.
    if (static_cast<float>(k) > boundary && type + 1 < fishDatas.size()) {
      ++type;
      boundary += fishDatas[type].percentageFromFlockAmount / shareSum * n;
    }
  }
  return counts;
}

void validateSchoolProfiles(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (const std::string& name : assets.names(FlockGfxProfile::kKind)) {
    std::shared_ptr<FlockGfxProfile> profile = FlockGfxProfile::Load(assets, name, problems);
    // Load has already added the reason to problems.
    if (!profile) continue;
    for (std::size_t i = 0; i < profile->fishDatas.size(); ++i) {
      const std::string& species = profile->fishDatas[i].targetSphereController;
      if (assets.kindOf(species) != "species")
        problems.push_back({assets.fileOf(name), "fishDatas[" + std::to_string(i) + "].targetSphereController",
                            "'" + species + "' is not a species of assets/species/"});
    }
  }
}

}  // namespace FishFlock
