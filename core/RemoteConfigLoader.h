#pragma once
// Fills the feature records once the services have finished starting, and holds them for the run.
// Every other part reads the flags straight from the static members, e.g.
// RemoteConfigLoader::SagaMapConfig.IsEnabled; before the fill each holds a new record (all off,
// HappinessConfig.StartAtLevel 3).

#include "core/DebugRemoteConfigData.h"
#include "data/RemoteConfigRecords.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <optional>

namespace Brindle::Gameplay {

class RemoteConfigLoader : public sc::Behaviour {
 public:
  static inline RemoteConfig::FishTankConfig FishTankConfig;
  static inline RemoteConfig::RvMultiplierAndRvNetUpgradeConfig RvMultiplierAndRvNetUpgradeConfig;
  static inline RemoteConfig::FasterCollectionAnimationConfig FasterCollectionAnimationConfig;
  static inline RemoteConfig::RvOpportunityConfig RvOpportunityConfig;
  static inline RemoteConfig::ShootWhenCollectingConfig ShootWhenCollectingConfig;
  static inline RemoteConfig::RvToUpgradeForFreeConfig RvToUpgradeForFreeConfig;
  static inline RemoteConfig::RvForUpgradeDiscountConfig RvForUpgradeDiscountConfig;
  static inline RemoteConfig::NewEconomicConfig NewEconomicConfig;
  static inline RemoteConfig::ShopConfig ShopConfig;
  static inline RemoteConfig::AltFunnelConfig AltFunnelConfig;
  static inline RemoteConfig::EnergyBarrelConfig EnergyBarrelConfig;
  static inline RemoteConfig::HappinessConfig HappinessConfig;
  static inline RemoteConfig::SagaMapConfig SagaMapConfig;
  static inline RemoteConfig::IdleArcadeConfig IdleArcadeConfig;
  static inline RemoteConfig::DynamicControlConfig DynamicControlConfig;
  static inline RemoteConfig::ExperiencedFisherConfig ExperiencedFisherConfig;

  // Scene layout: the records of a development build, and whether to ask the service anyway.
  std::optional<Brindle::Data::DebugRemoteConfigData> m_DebugConfigData;
  bool m_ForceRemoteConfigInEditor = false;

  // Release or development fill (see PylonSdk's settings), then the callback, before returning.
  // Call only once the services report that they finished starting.
  void Init(const std::function<void()>& callback = {});
  // Every record from the configuration service, or a new one where it delivered none.
  void GetReleaseConfig();
  // Every record from m_DebugConfigData; without it nothing changes.
  void SetDebugConfig();

  // Puts every record back to a new one (registered with sc::StaticState).
  static void ResetToDefaults();
};

}  // namespace Brindle::Gameplay
