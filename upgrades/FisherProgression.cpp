/*
 * Builds the table of rewards per fisher level and hands out a level's pack when GameController
 * reports that level reached. The table is made once, at start or at the first upgrade if that
 * comes earlier, and its packs point to places, species and an energy reward owned elsewhere.
 */
#include "upgrades/FisherProgression.h"

#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/ZoningController.h"
#include "fishtank/FishInventory.h"

#include <algorithm>

namespace Brindle::Gameplay {

namespace {

bool receivesSpecies(int level) {
  // Levels 1 to 4 and 6 to 9 take species 2 to 9, so level 11 takes species 10. Level 0 is ruled
  // out here too, as 0 % 5 is 0.
  if (level % FisherProgression::kLocationStep == 0) return false;
  return level <= FisherProgression::kEarlySpeciesLevels ||
         (level >= FisherProgression::kLateSpeciesFrom && level % 2 == 1);
}

}  // namespace

std::vector<FisherRewardProgressPack> FisherProgression::GenerateRewards(
    const std::vector<FisherRewardProgress*>& locations, const std::vector<FisherRewardProgress*>& species,
    FisherRewardProgress& energy) {
  std::vector<FisherRewardProgressPack> packs(kLevels);
  // Place 0 is skipped; place 1 goes to level 5 and place 9 to level 45, the last that fits.
  for (int k = 1; k < static_cast<int>(locations.size()) && kLocationStep * k < kLevels; ++k)
    packs[static_cast<std::size_t>(kLocationStep * k)].AddReward(*locations[static_cast<std::size_t>(k)]);
  std::size_t next = kFirstRewardSpecies;
  for (int k = 0; k < kLevels; ++k)
    if (receivesSpecies(k) && next < species.size()) packs[static_cast<std::size_t>(k)].AddReward(*species[next++]);
  for (FisherRewardProgressPack& pack : packs)
    if (pack.NbRewardInPack() == 0) pack.AddReward(energy);
  // Must follow the fill above: if species run out before level 2 or 6, that level still gets
  // energy twice.
  for (const int level : kExtraEnergyLevels) packs[static_cast<std::size_t>(level)].AddReward(energy);
  return packs;
}

std::vector<FisherRewardProgressPack> FisherProgression::GenerateRewards() {
  std::vector<FisherRewardProgress*> locations, species;
  if (ZoningController* zonings = ZoningController::Instance())
    for (ZoningData& place : zonings->Zonings()) locations.push_back(&place);
  if (const Kestrel::FishTank::FishInventory* inventory = Kestrel::FishTank::FishInventory::Instance())
    for (const auto& fish : inventory->Fishes()) species.push_back(fish.get());
  EnergyReward* energy = m_EnergyReward.get();
  // Without the energy reward the table stays empty, and the next upgrade tries again.
  if (!energy) return {};
  return GenerateRewards(locations, species, *energy);
}

const FisherRewardProgressPack* FisherProgression::GetRewardAtLevel(int level) const {
  return IsRewardExistingAtLevel(level) ? &m_Rewards[static_cast<std::size_t>(level)] : nullptr;
}

void FisherProgression::ListenFisherUpgraded(int level, float, bool) {
  if (m_Rewards.empty()) BuildTable();
  if (const FisherRewardProgressPack* pack = GetRewardAtLevel(level)) pack->GiveRewards();
}

void FisherProgression::OnCreate() {
  listen(GameController::OnFisherUpgraded, [this](int level, float value, bool withFx) {
    ListenFisherUpgraded(level, value, withFx);
  });
}

void FisherProgression::OnStart() {
  if (m_Rewards.empty()) BuildTable();
}

void FisherProgression::BuildTable() {
  if (RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled) m_Rewards = GenerateRewards();
}

}  // namespace Brindle::Gameplay
