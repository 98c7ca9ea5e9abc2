/*
 * Loads species from their assets, shares one instance of each, and passes their saved records to
 * and from DataSaveManager. Load builds a new object and collects faults; Find wraps it with the
 * locked map and logs the faults, while validateSpecies calls it directly and leaves the map
 * alone. Designer data stays in the object, whereas the player's progress is read from the save on
 * each SaveInfo call.
 */
#include "fishtank/FishData.h"

#include "core/DataSaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/storage/FieldReader.h"

#include <map>
#include <mutex>

namespace Kestrel::FishTank {

namespace {

// Guards the map below. Find holds it while loading, so two threads cannot create the same species
// twice; as the mutex is not recursive, nothing that Load calls may come back to Find.
std::mutex loadedLock;
// Keyed by database and species name, so two databases never share a species.
std::map<std::pair<const sc::AssetDatabase*, std::string>, std::shared_ptr<FishData>, std::less<>> loaded;

// An absent field gives the fallback without a fault; a wrong count of values gives it with one.
// Three values get alpha 1, so [1, 0.5, 0.2] becomes (1, 0.5, 0.2, 1).
sc::Color readColor(sc::FieldReader& reader, std::string_view field, sc::Color fallback,
                    std::vector<sc::AssetProblem>& problems) {
  if (!reader.has(field)) return fallback;
  const std::vector<float> values = reader.numbers(field, 0.0f, 1.0f);
  if (values.size() != 3 && values.size() != 4) {
    problems.push_back({reader.file(), std::string(field), "a colour is [r, g, b] or [r, g, b, a]"});
    return fallback;
  }
  return {values[0], values[1], values[2], values.size() == 4 ? values[3] : 1.0f};
}

// For colours inside an array, which have no field name to report under. Fewer than three parts
// give white, a part that is not a number stays 1, and parts after the fourth are ignored.
sc::Color readColorValue(const nlohmann::ordered_json& value) {
  sc::Color color = sc::Color::white();
  if (!value.is_array() || value.size() < 3) return color;
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value.size() && i < 4; ++i)
    if (value[i].is_number()) parts[i] = value[i].get<float>();
  return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

PersistentFishData FishData::SaveInfo() const {
  return Brindle::Data::DataSaveManager::LoadPersistentFishData(assetName, IsDefault);
}

void FishData::SaveInfo(const PersistentFishData& record) const {
  Brindle::Data::DataSaveManager::SavePersistentFishData(assetName, record);
}

// SaveInfo returns a copy, so the changed record has to be written back; reading it first keeps
// its other fields as they were.
void FishData::GiveReward() {
  PersistentFishData record = SaveInfo();
  record.IsVisibleInGame = true;
  SaveInfo(record);
}

// Null only when the name is missing or belongs to another kind of asset. Other faults are
// reported and the field takes its fallback, so an unknown rarity still yields a Common fish.
std::shared_ptr<FishData> FishData::Load(const sc::AssetDatabase& assets, std::string_view name,
                                         std::vector<sc::AssetProblem>& problems) {
  const nlohmann::ordered_json* json = assets.json(name);
  if (!json || assets.kindOf(name) != kKind) {
    problems.push_back({(assets.root() / kKind / (std::string(name) + ".json")).string(), "",
                        "missing: the species '" + std::string(name) + "'"});
    return nullptr;
  }
  auto fish = std::make_shared<FishData>();
  fish->assetName = std::string(name);
  sc::FieldReader asset(assets.fileOf(name), *json, problems);
  asset.require("rarity");
  asset.require("schoolProfile");
  const std::string rarity = asset.text("rarity", "common");
  if (auto parsed = rarityFromName(rarity))
    fish->Rarity = *parsed;
  else
    problems.push_back({asset.file(), "rarity", "'" + rarity + "' is not common, rare or epic"});
  fish->SellPrice = asset.integer("sellPrice", 1, 0, 1000000);
  fish->FishMainColor = readColor(asset, "mainColor", sc::Color::white(), problems);
  fish->m_Icon = asset.text("icon");
  fish->IsDefault = asset.boolean("isDefault", false);
  fish->FlockGfxProfile = asset.text("schoolProfile");

  sc::FieldReader catchable = asset.object("catchable");
  fish->catchable.shape = catchable.text("shape", "Slim");
  fish->catchable.minNetLevelToCatch = catchable.number("minNetLevelToCatch", 0.0f, 0.0f, 100.0f);
  // Needs the rarity parsed above: when isRare is left out, rare and epic species count as rare
  // and common ones do not.
  fish->catchable.isRare = catchable.boolean("isRare", fish->Rarity != Rarity::Common);
  fish->catchable.sellPrice = catchable.integer("sellPrice", 1, 0, 1000000);
  for (const nlohmann::ordered_json& color : catchable.array("variationColors"))
    fish->catchable.variationColors.push_back(readColorValue(color));
  // Each reader reports its leftovers only after its last read, or fields still to be read would
  // count as unread.
  catchable.reportUnreadFields();
  sc::FieldReader tank = asset.object("tank");
  fish->BoidSpawnData = BoidSpawnData::Read(fish->assetName, tank, problems);
  tank.reportUnreadFields();
  asset.reportUnreadFields();
  return fish;
}

std::shared_ptr<FishData> FishData::Find(const sc::AssetDatabase& assets, std::string_view name) {
  std::lock_guard<std::mutex> guard(loadedLock);
  const auto key = std::make_pair(&assets, std::string(name));
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  std::vector<sc::AssetProblem> problems;
  std::shared_ptr<FishData> fish = Load(assets, name, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  // A failed load is not remembered, so the next Find for that name tries and logs again.
  if (fish) loaded.emplace(key, fish);
  return fish;
}

// Instances still held elsewhere stay alive, but a later Find makes new ones, so comparing old and
// new by address fails.
void FishData::ForgetLoaded() {
  std::lock_guard<std::mutex> guard(loadedLock);
  loaded.clear();
}

void validateSpecies(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (const std::string& name : assets.names(FishData::kKind)) {
    std::shared_ptr<FishData> fish = FishData::Load(assets, name, problems);
    if (!fish) continue;
    // Only the kind is checked here; faults inside the profile itself are not looked for.
    if (assets.kindOf(fish->FlockGfxProfile) != "schools")
      problems.push_back({assets.fileOf(name), "schoolProfile",
                          "'" + fish->FlockGfxProfile + "' is not a school profile of assets/schools/"});
  }
}

// Back as a new process finds them (sc::StaticState).
namespace {
[[maybe_unused]] const bool kFishDataStaticsOwned = sc::StaticState::registerReset("FishData", [] {
  FishData::OnFishStateChanged.clear();
});
}  // namespace

}  // namespace Kestrel::FishTank
