/*
 * Builds a place from its JSON asset and keeps its unlocked state in the key-value store. Read
 * fills the asset's fields and leaves Index and SaveInfo at their defaults. Load comes after it,
 * since the save key is derived from name. GiveReward changes SaveInfo and the visit count shared
 * by the places, and writes both through Runtime::store().
 */
#include "core/ZoningData.h"

#include "core/DataSaveManager.h"
#include "core/PointFields.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"
#include "engine/storage/JsonRecord.h"

namespace Brindle::Gameplay {

int ZoningData::NbPlacesVisited() { return Runtime::store().getInt(Data::PrefsKeys::NbPlacesVisited, 1); }

void ZoningData::NbPlacesVisited(int count) { Runtime::store().setInt(Data::PrefsKeys::NbPlacesVisited, count); }

std::string ZoningData::SaveKey() const { return Data::DataSaveManager::GetSaveKey(name); }

void ZoningData::Load(int index) {
  Index = index;
  // Set before the store is consulted, so an absent or unreadable record leaves index 0 unlocked
  // and other places locked.
  SaveInfo = PersistentFishData{index == 0};
  const sc::KeyValueStore& store = Runtime::store();
  const std::string key = SaveKey();
  if (!store.hasKey(key)) return;
  // Parsed into a separate record, so a read that fails halfway cannot leave SaveInfo partly
  // changed.
  PersistentFishData stored{index == 0};
  std::string error;
  if (sc::json_record::read(store.getText(key), stored, &error)) {
    SaveInfo = stored;
  } else {
    sc::log::warn("warning: \"{}\" could not be read ({}); the place keeps its first state", key, error);
  }
}

void ZoningData::Save() const { Runtime::store().setText(SaveKey(), sc::json_record::write(SaveInfo)); }

void ZoningData::GiveReward() {
  SaveInfo.IsUnlocked = true;
  // With no count stored the getter gives 1, so the first reward writes 2.
  NbPlacesVisited(NbPlacesVisited() + 1);
  Save();
}

ZoningData ZoningData::Read(const sc::AssetDatabase& assets, std::string_view assetName,
                            std::vector<sc::AssetProblem>& problems) {
  ZoningData data;
  data.name = std::string(assetName);
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / kKind / (data.name + ".json")).string(), "", "missing: the place"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("prefab");
  data.m_Icon = asset.text("icon");
  data.Prefab = asset.text("prefab");
  sc::FieldReader place = asset.object("place");
  data.place.props = place.texts("props");
  data.place.radius = place.number("radius", data.place.radius, 0.0f);
  data.place.propAreaCenter = ReadPoint(place, "propAreaCenter", data.place.propAreaCenter, problems);
  place.reportUnreadFields();
  asset.reportUnreadFields();
  return data;
}

}  // namespace Brindle::Gameplay
