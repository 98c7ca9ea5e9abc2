#pragma once
// One species, read from assets/species/<Name>.json:
//   {"rarity": "common", "sellPrice": 12, "mainColor": [1, 0.5, 0.2, 1], "icon": "Icon_Clownfish",
//    "isDefault": true, "schoolProfile": "ReefSchool",
//    "catchable": {"shape": "Round", "minNetLevelToCatch": 0, "isRare": false, "sellPrice": 5,
//                  "variationColors": [[1, 0.5, 0.2, 1], ...]},
//    "tank": {"maxPerTank": 8, "boids": {...}}}  (see BoidSpawnData)
// The asset's name is the species' identity: the root of its save key, the name of its catchable
// template, and what other parts compare. One shared instance exists per name and database
// (Find), so species also compare by address.

#include "core/FisherRewardProgress.h"
#include "core/PersistentFishData.h"
#include "fishtank/BoidSpawnData.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"
#include "fishtank/Rarity.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::FishTank {

class FishData : public Brindle::Gameplay::FisherRewardProgress {
 public:
  static constexpr std::string_view kKind = "species";

  // Raised once the tank has saved a species' changed in-tank state.
  static inline sc::Event<FishData&> OnFishStateChanged;

  std::string assetName;
  // How the species swims in the fish tank.
  Kestrel::FishTank::BoidSpawnData BoidSpawnData;
  // The school profile (assets/schools/) this species swims in within a fishing level.
  std::string FlockGfxProfile;
  int SellPrice = 1;
  sc::Color FishMainColor = sc::Color::white();
  std::string m_Icon;
  bool IsDefault = false;
  Kestrel::FishTank::Rarity Rarity = Rarity::Common;

  // How the species' catchable object looks and what it takes to hold it.
  struct CatchableLook {
    std::string shape = "Slim";
    float minNetLevelToCatch = 0.0f;
    bool isRare = false;
    int sellPrice = 1;
    std::vector<sc::Color> variationColors;
  };
  CatchableLook catchable;

  // A fresh copy of the saved record on every read; a write stores it at once.
  PersistentFishData SaveInfo() const;
  void SaveInfo(const PersistentFishData& record) const;

  const std::string& Icon() const override { return m_Icon; }
  void Icon(std::string icon) override { m_Icon = std::move(icon); }
  // The text of the unlock card when this species is a progression reward.
  static constexpr std::string_view kRewardName = "New Fish Discovered! Let's Fish It!";
  std::string_view Name() const override { return kRewardName; }
  // The progression reward: from now on the species can appear in the fishing levels.
  void GiveReward() override;

  // Faults go to problems; an unknown name gives null.
  static std::shared_ptr<FishData> Load(const sc::AssetDatabase& assets, std::string_view name,
                                        std::vector<sc::AssetProblem>& problems);
  // The one shared instance of that species for this database, loaded on first use (faults
  // logged); null for an unknown name.
  static std::shared_ptr<FishData> Find(const sc::AssetDatabase& assets, std::string_view name);
  // Forgets every shared instance (tests that reload designer data).
  static void ForgetLoaded();
};

// `shoalcast validate`: every species reads cleanly and names a school profile that exists.
void validateSpecies(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::FishTank
