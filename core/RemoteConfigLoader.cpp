/*
 * Fills the shared feature records from one of two sources and then hands control on. Init picks
 * the source: the configuration service through GetReleaseConfig, or the scene's own data through
 * SetDebugConfig. Both write the same static members, which outlive the object that filled them,
 * so ResetToDefaults is registered to clear them. A record added to the class needs a line in all
 * three methods.
 */
#include "core/RemoteConfigLoader.h"

#include "engine/core/StaticState.h"
#include "engine/core/World.h"
#include "services/sdk/PylonSdk.h"

namespace Brindle::Gameplay {

void RemoteConfigLoader::Init(const std::function<void()>& callback) {
  const bool developmentBuild = world().system<Kestrel::Distribution::PylonSdk>().settings().developmentBuild;
  // A release build asks the service whatever the flag says; a development build does so only with
  // m_ForceRemoteConfigInEditor set, and otherwise takes the scene's records.
  if (!developmentBuild || m_ForceRemoteConfigInEditor)
    GetReleaseConfig();
  else
    SetDebugConfig();
  // Runs after the fill, so the callback already sees the new records. The test matters because
  // calling an empty std::function throws.
  if (callback) callback();
}

// The template argument alone tells the service which record is wanted, so each line must name the
// type of the member it assigns.
void RemoteConfigLoader::GetReleaseConfig() {
  const auto& sdk = world().system<Kestrel::Distribution::PylonSdk>();
  FishTankConfig = sdk.GetItemOrDefault<RemoteConfig::FishTankConfig>();
  RvOpportunityConfig = sdk.GetItemOrDefault<RemoteConfig::RvOpportunityConfig>();
  RvMultiplierAndRvNetUpgradeConfig = sdk.GetItemOrDefault<RemoteConfig::RvMultiplierAndRvNetUpgradeConfig>();
  FasterCollectionAnimationConfig = sdk.GetItemOrDefault<RemoteConfig::FasterCollectionAnimationConfig>();
  ShootWhenCollectingConfig = sdk.GetItemOrDefault<RemoteConfig::ShootWhenCollectingConfig>();
  RvToUpgradeForFreeConfig = sdk.GetItemOrDefault<RemoteConfig::RvToUpgradeForFreeConfig>();
  RvForUpgradeDiscountConfig = sdk.GetItemOrDefault<RemoteConfig::RvForUpgradeDiscountConfig>();
  NewEconomicConfig = sdk.GetItemOrDefault<RemoteConfig::NewEconomicConfig>();
  ShopConfig = sdk.GetItemOrDefault<RemoteConfig::ShopConfig>();
  AltFunnelConfig = sdk.GetItemOrDefault<RemoteConfig::AltFunnelConfig>();
  EnergyBarrelConfig = sdk.GetItemOrDefault<RemoteConfig::EnergyBarrelConfig>();
  HappinessConfig = sdk.GetItemOrDefault<RemoteConfig::HappinessConfig>();
  SagaMapConfig = sdk.GetItemOrDefault<RemoteConfig::SagaMapConfig>();
  IdleArcadeConfig = sdk.GetItemOrDefault<RemoteConfig::IdleArcadeConfig>();
  DynamicControlConfig = sdk.GetItemOrDefault<RemoteConfig::DynamicControlConfig>();
  ExperiencedFisherConfig = sdk.GetItemOrDefault<RemoteConfig::ExperiencedFisherConfig>();
}

void RemoteConfigLoader::SetDebugConfig() {
  // Leaves the records as they stand, which is not a reset: values from an earlier fill would
  // remain.
  if (!m_DebugConfigData) return;
  const Brindle::Data::DebugRemoteConfigData& debug = *m_DebugConfigData;
  // Each record is copied, so a later change to m_DebugConfigData reaches the static members only
  // through another call.
  FishTankConfig = debug.FishTankConfig;
  RvMultiplierAndRvNetUpgradeConfig = debug.RvMultiplierAndRvNetUpgradeConfig;
  ShootWhenCollectingConfig = debug.ShootWhenCollectingConfig;
  RvOpportunityConfig = debug.RvOpportunityConfig;
  FasterCollectionAnimationConfig = debug.FasterCollectionAnimationConfig;
  RvToUpgradeForFreeConfig = debug.RvToUpgradeForFreeConfig;
  RvForUpgradeDiscountConfig = debug.RvForUpgradeDiscountConfig;
  NewEconomicConfig = debug.NewEconomicConfig;
  ShopConfig = debug.ShopConfig;
  AltFunnelConfig = debug.AltFunnelConfig;
  EnergyBarrelConfig = debug.EnergyBarrelConfig;
  HappinessConfig = debug.HappinessConfig;
  IdleArcadeConfig = debug.IdleArcadeConfig;
  DynamicControlConfig = debug.DynamicControlConfig;
  ExperiencedFisherConfig = debug.ExperiencedFisherConfig;
  SagaMapConfig = debug.SagaMapConfig;
}

// Static, so that it can be registered as a plain function and run with no loader alive.
void RemoteConfigLoader::ResetToDefaults() {
  FishTankConfig = {};
  RvMultiplierAndRvNetUpgradeConfig = {};
  FasterCollectionAnimationConfig = {};
  RvOpportunityConfig = {};
  ShootWhenCollectingConfig = {};
  RvToUpgradeForFreeConfig = {};
  RvForUpgradeDiscountConfig = {};
  NewEconomicConfig = {};
  ShopConfig = {};
  AltFunnelConfig = {};
  EnergyBarrelConfig = {};
  HappinessConfig = {};
  SagaMapConfig = {};
  IdleArcadeConfig = {};
  DynamicControlConfig = {};
  ExperiencedFisherConfig = {};
}

// Back as a new process finds them (sc::StaticState).
namespace {
// Initialising this constant is what performs the registration, before any loader is created;
// nothing reads its value, hence maybe_unused.
[[maybe_unused]] const bool kRemoteConfigLoaderStaticsOwned = sc::StaticState::registerReset("RemoteConfigLoader", &RemoteConfigLoader::ResetToDefaults);
}  // namespace

}  // namespace Brindle::Gameplay
