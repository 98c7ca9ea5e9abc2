/*
 * Keeps each record as one JSON text in the shared store. Loading and saving build the key with
 * the same function, so a record is found again only while its asset name stays the same.
 */
#include "core/DataSaveManager.h"

#include "core/DateTimeText.h"
#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"

namespace Brindle::Data {

using Kestrel::FishTank::PersistentFishData;

std::string DataSaveManager::GetSaveKey(std::string_view assetName) {
  return std::string(assetName) + PrefsKeys::AssetSaveKeySuffix;
}

PersistentFishData DataSaveManager::LoadPersistentFishData(std::string_view assetName, bool isDefault) {
  const std::string key = GetSaveKey(assetName);
  const sc::KeyValueStore& store = Gameplay::Runtime::store();
  PersistentFishData data;
  if (store.hasKey(key)) {
    // Read into a separate object, so a read that fails midway leaves data at its defaults.
    PersistentFishData stored;
    std::string error;
    // A damaged record is read as a new one rather than half of it.
    if (sc::json_record::read(store.getText(key), stored, &error))
      data = stored;
    else
      sc::log::warn("warning: the saved record {} is unreadable ({}); using a new one", key, error);
  }
  // Set after the read, so a stored false cannot hide a default species; the store itself keeps
  // its value.
  if (isDefault) data.IsVisibleInGame = true;
  if (data.CatchDate.empty()) data.CatchDate = DateTimeText::MaxValueText();
  return data;
}

void DataSaveManager::SavePersistentFishData(std::string_view assetName, const PersistentFishData& data) {
  Gameplay::Runtime::store().setText(GetSaveKey(assetName), sc::json_record::write(data));
}

}  // namespace Brindle::Data
