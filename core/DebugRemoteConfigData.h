#pragma once
// The designer's feature records, used in place of the configuration service when the game runs
// as a development build (--debug-config), so that each variant can be tried by hand. Stored as
// assets/config/DebugRemoteConfigData.json: one object per record, named like its class.

#include "data/RemoteConfigRecords.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Brindle::Data {

struct DebugRemoteConfigData {
  static constexpr std::string_view kAssetName = "DebugRemoteConfigData";

  RemoteConfig::FishTankConfig FishTankConfig;
  RemoteConfig::RvMultiplierAndRvNetUpgradeConfig RvMultiplierAndRvNetUpgradeConfig;
  RemoteConfig::ShootWhenCollectingConfig ShootWhenCollectingConfig;
  RemoteConfig::RvOpportunityConfig RvOpportunityConfig;
  RemoteConfig::FasterCollectionAnimationConfig FasterCollectionAnimationConfig;
  RemoteConfig::RvToUpgradeForFreeConfig RvToUpgradeForFreeConfig;
  RemoteConfig::RvForUpgradeDiscountConfig RvForUpgradeDiscountConfig;
  RemoteConfig::NewEconomicConfig NewEconomicConfig;
  RemoteConfig::ShopConfig ShopConfig;
  RemoteConfig::AltFunnelConfig AltFunnelConfig;
  RemoteConfig::EnergyBarrelConfig EnergyBarrelConfig;
  RemoteConfig::HappinessConfig HappinessConfig;
  RemoteConfig::IdleArcadeConfig IdleArcadeConfig;
  RemoteConfig::DynamicControlConfig DynamicControlConfig;
  RemoteConfig::ExperiencedFisherConfig ExperiencedFisherConfig;
  RemoteConfig::SagaMapConfig SagaMapConfig;

  template <class V>
  void visit(V& v) {
    v("FishTankConfig", FishTankConfig);
    v("RvMultiplierAndRvNetUpgradeConfig", RvMultiplierAndRvNetUpgradeConfig);
    v("ShootWhenCollectingConfig", ShootWhenCollectingConfig);
    v("RvOpportunityConfig", RvOpportunityConfig);
    v("FasterCollectionAnimationConfig", FasterCollectionAnimationConfig);
    v("RvToUpgradeForFreeConfig", RvToUpgradeForFreeConfig);
    v("RvForUpgradeDiscountConfig", RvForUpgradeDiscountConfig);
    v("NewEconomicConfig", NewEconomicConfig);
    v("ShopConfig", ShopConfig);
    v("AltFunnelConfig", AltFunnelConfig);
    v("EnergyBarrelConfig", EnergyBarrelConfig);
    v("HappinessConfig", HappinessConfig);
    v("IdleArcadeConfig", IdleArcadeConfig);
    v("DynamicControlConfig", DynamicControlConfig);
    v("ExperiencedFisherConfig", ExperiencedFisherConfig);
    v("SagaMapConfig", SagaMapConfig);
  }

  // Reads the asset of that name; records or fields it leaves out keep their defaults, faults are
  // added to problems. nullopt when there is no such asset.
  static std::optional<DebugRemoteConfigData> Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                                   std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static std::optional<DebugRemoteConfigData> Load(const sc::AssetDatabase& assets,
                                                   std::string_view assetName = kAssetName);
};

// `shoalcast validate`: the debug records must exist and read cleanly.
void validateDebugRemoteConfigData(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Data
