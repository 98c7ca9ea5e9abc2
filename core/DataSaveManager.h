#pragma once
// The saved records of designer assets, kept under the asset's name followed by "SaveKey". The
// only code that reads or writes a species' record.

#include "core/PersistentFishData.h"

#include <string>
#include <string_view>

namespace Brindle::Data {

class DataSaveManager {
 public:
  // "ClownfishSaveKey" for the asset named Clownfish.
  static std::string GetSaveKey(std::string_view assetName);

  // A fresh record on every call: the stored one, or a new one when the species was never saved
  // (or its text is unreadable). A default species always reads as visible in game, and an empty
  // catch date as the latest representable moment. Nothing is written.
  static Kestrel::FishTank::PersistentFishData LoadPersistentFishData(std::string_view assetName, bool isDefault);
  static void SavePersistentFishData(std::string_view assetName, const Kestrel::FishTank::PersistentFishData& data);
};

}  // namespace Brindle::Data
