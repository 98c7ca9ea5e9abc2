#pragma once
// The species catalogues and the questions the game asks of them. Lives for the whole run (it
// sits in "GlobalGameObjectInit"). Every answer reads the saved records afresh, so it always
// reflects what was saved last.

#include "core/SingletonMB.h"
#include "fishtank/FishData.h"
#include "fishtank/FishInventoryData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kestrel::FishTank {

class FishInventory : public Kestrel::Pattern::SingletonMB<FishInventory> {
 public:
  using FishList = std::vector<std::shared_ptr<FishData>>;

  FishInventoryData m_FishInventory;
  FishInventoryData m_FishermanInventory;

  // The active catalogue: the fisherman's one while ExperiencedFisherConfig is on.
  const FishList& Fishes() const;
  // In catalogue order; default species always count.
  FishList GetVisibleInGameFishSpecies() const;
  // The first species not yet visible, in catalogue order; false (and null) when all are.
  bool GetUndiscoveredFish(std::shared_ptr<FishData>& fish) const;
  // Caught species that are in the tank, in catalogue order.
  FishList GetFishInTank() const;
  // Up to count distinct species, Common ones first. Shuffles list in place.
  FishList GetXRandomUniqueFishDataAmongList(int count, FishList& list) const;
  static FishList& RemoveFishRarityFromList(Rarity rarity, FishList& list);
  // The last element; null for an empty list.
  static std::shared_ptr<FishData> LastFishUnlockedIn(const FishList& list);
  // Calls back at once; the services facade passes the loading of the first game scene.
  void Init(const std::function<void()>& callback);

  // Both catalogues from the designer data (faults logged).
  void LoadCatalogues(const sc::AssetDatabase& assets);
};

}  // namespace Kestrel::FishTank
