/*
 * Answers questions about the species catalogues by filtering the active one against each species'
 * saved record. LoadCatalogues must run first, as both lists are empty until then. The random pick
 * and the rarity filter work on a list passed in by the caller and change it.
 */
#include "fishtank/FishInventory.h"

#include "core/RemoteConfigLoader.h"
#include "core/UsefulExtensions.h"

#include <algorithm>

namespace Kestrel::FishTank {

using Brindle::Gameplay::RemoteConfigLoader;

const FishInventory::FishList& FishInventory::Fishes() const {
  // Chosen anew on each call, so a config change takes effect with the next question.
  return RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled ? m_FishermanInventory.FishInventory
                                                                 : m_FishInventory.FishInventory;
}

FishInventory::FishList FishInventory::GetVisibleInGameFishSpecies() const {
  FishList visible;
  for (const auto& fish : Fishes())
    if (fish->SaveInfo().IsVisibleInGame) visible.push_back(fish);
  return visible;
}

bool FishInventory::GetUndiscoveredFish(std::shared_ptr<FishData>& fish) const {
  for (const auto& candidate : Fishes()) {
    if (!candidate->SaveInfo().IsVisibleInGame) {
      fish = candidate;
      return true;
    }
  }
  fish = nullptr;
  return false;
}

FishInventory::FishList FishInventory::GetFishInTank() const {
  FishList inTank;
  for (const auto& fish : Fishes()) {
    // One read serves both flags, so they come from the same record.
    const PersistentFishData record = fish->SaveInfo();
    if (record.IsInTank && record.IsCaught) inTank.push_back(fish);
  }
  return inTank;
}

FishInventory::FishList FishInventory::GetXRandomUniqueFishDataAmongList(int count, FishList& list) const {
  Brindle::Gameplay::UsefulExtensions::Shuffle(list);
  FishList picked;
  for (const auto& fish : list) {
    // Stops after two Common species, leaving the remaining places to other rarities. For count 3
    // with four Common and two Rare in the list, the result is two Common and one Rare.
    if (picked.size() > 1) break;
    if (fish->Rarity != Rarity::Common) continue;
    picked.push_back(fish);
    if (static_cast<int>(picked.size()) >= count) return picked;
  }
  for (const auto& fish : list) {
    // Skipping Common here means nothing from the first pass is picked twice.
    if (fish->Rarity == Rarity::Common) continue;
    picked.push_back(fish);
    if (static_cast<int>(picked.size()) >= count) break;
  }
  return picked;
}

FishInventory::FishList& FishInventory::RemoveFishRarityFromList(Rarity rarity, FishList& list) {
  // The remaining species keep their order.
  std::erase_if(list, [rarity](const std::shared_ptr<FishData>& fish) { return fish->Rarity == rarity; });
  return list;
}

std::shared_ptr<FishData> FishInventory::LastFishUnlockedIn(const FishList& list) {
  return list.empty() ? nullptr : list.back();
}

void FishInventory::Init(const std::function<void()>& callback) {
  if (callback) callback();
}

void FishInventory::LoadCatalogues(const sc::AssetDatabase& assets) {
  m_FishInventory = FishInventoryData::Load(assets, FishInventoryData::kRegularCatalogue);
  m_FishermanInventory = FishInventoryData::Load(assets, FishInventoryData::kFishermanCatalogue);
}

}  // namespace Kestrel::FishTank
