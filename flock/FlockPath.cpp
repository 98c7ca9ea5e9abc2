/*
 * Deals fish species out to the schools of a level arrangement. Init gathers the schools that can
 * be stocked, draws a list of species, shuffles the schools and hands the species round in turn,
 * writing the profile, fish count and sometimes the depth or scale into each school. The inventory
 * supplies the species and the stored fisher level decides whether an undiscovered one joins in.
 */
#include "flock/FlockPath.h"

#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "core/UsefulExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fishtank/FishInventory.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"
#include "flock/RubbishController.h"

#include <algorithm>

namespace FishFlock {

namespace {

using Species = Kestrel::FishTank::FishData;
using Kestrel::FishTank::FishInventory;
using Kestrel::FishTank::Rarity;

}  // namespace

Brindle::Gameplay::LevelData* FlockPath::LevelData() const {
  return gameObject().getComponent<Brindle::Gameplay::LevelData>();
}

void FlockPath::Init() {
  // Gathered before the draw because the number of schools limits how many species are drawn. The
  // call also sets the fish counts of rubbish schools, so those hold even when Init stops below.
  std::vector<FishFlockController*> schools = candidates();
  chosen_ = chooseSpecies(schools.size());
  if (chosen_.empty()) {
    sc::log::error("error: the flock path \"{}\" has no species to stock its schools with", gameObject().name());
    return;
  }
  const int fisherLevel = Brindle::Gameplay::Runtime::store().getInt(Brindle::Data::PrefsKeys::FisherUpgrade, 0);
  // Level 0 is shut out by name, since 0 % 5 is 0 as well; levels 5, 10 and 15 pass.
  const bool undiscoveredLevel = fisherLevel != 0 && fisherLevel % kUndiscoveredFisherLevelStep == 0;
  std::shared_ptr<Species> undiscovered;
  FishInventory* inventory = FishInventory::Instance();
  if (undiscoveredLevel && inventory) inventory->GetUndiscoveredFish(undiscovered);
  Brindle::Gameplay::UsefulExtensions::Shuffle(schools);
  for (std::size_t c = 0; c < schools.size(); ++c) {
    // Positions count from 0 after the shuffle: of five schools, those at 3 and 4 take the
    // undiscovered species, and three schools or fewer never do. While the pointer is still null,
    // these positions continue the round instead, so with three species position 3 gets the first
    // again.
    if (static_cast<int>(c) >= kFirstUndiscoveredPosition && undiscovered)
      stock(*schools[c], *undiscovered, true);
    else
      stock(*schools[c], *chosen_[c % chosen_.size()], false);
  }
}

// The arrangement's schools in their order, rubbish schools aside.
std::vector<FishFlockController*> FlockPath::candidates() const {
  std::vector<FishFlockController*> schools;
  const Brindle::Gameplay::LevelData* level = LevelData();
  if (!level) return schools;
  for (const sc::Ref<FishFlockController>& ref : level->FishFlockControllers) {
    FishFlockController* school = ref.get();
    // The fish list must hold an entry before front() is read below; a school without one is
    // neither stocked nor changed.
    if (!school || !school->gfxProfile || school->gfxProfile->fishDatas.empty()) continue;
    // What a fish type is lives on its catchable's template: look at a copy made for the purpose.
    sc::GameObject* probe = world().instantiate(school->gfxProfile->fishDatas.front().targetSphereController);
    const bool rubbish = probe && probe->getComponent<Brindle::Gameplay::RubbishController>();
    if (probe) world().destroyImmediately(*probe);
    if (!rubbish) {
      schools.push_back(school);
    } else {
      // A rubbish school keeps its profile, and holds as many pieces as the profile says.
      school->fishesCount = school->gfxProfile->fishesCount;
    }
  }
  return schools;
}

std::vector<std::shared_ptr<Species>> FlockPath::chooseSpecies(std::size_t candidateCount) const {
  FishInventory* inventory = FishInventory::Instance();
  if (!inventory) return {};
  FishInventory::FishList visible = inventory->GetVisibleInGameFishSpecies();
  const std::shared_ptr<Species> newest = FishInventory::LastFishUnlockedIn(visible);
  if (!newest) return {};
  FishInventory::FishList pool = visible;
  // Taken out of the pool so that the draw cannot hand out the newest species twice.
  std::erase(pool, newest);
  if (newest->Rarity != Rarity::Common) {
    FishInventory::RemoveFishRarityFromList(Rarity::Epic, pool);
    FishInventory::RemoveFishRarityFromList(Rarity::Rare, pool);
  }
  // One school asks for one other species, five ask for two; with none, nothing is drawn and the
  // list holds the newest alone.
  const int others = std::min(static_cast<int>(candidateCount), kOtherSpecies);
  FishInventory::FishList chosen = others > 0 ? inventory->GetXRandomUniqueFishDataAmongList(others, pool)
                                              : FishInventory::FishList{};
  chosen.push_back(newest);
  return chosen;
}

// Written before the school builds its fish, so its first build already uses them.
void FlockPath::stock(FishFlockController& school, const Species& species, bool undiscovered) {
  std::shared_ptr<FlockGfxProfile> profile =
      FlockGfxProfile::Load(Brindle::Gameplay::Runtime::assets(), species.FlockGfxProfile);
  // The school is still untouched here, so on failure it keeps the profile and count it had.
  if (!profile) {
    sc::log::error("error: the species \"{}\" names no school profile", species.assetName);
    return;
  }
  school.gfxProfile = profile;
  if (undiscovered) {
    school.fishesCount = kUndiscoveredFishCount;
    school.swimmingOffsetDepth = kUndiscoveredDepth;
    return;
  }
  school.fishesCount = profile->fishesCount;
  if (species.Rarity != Rarity::Common) school.scale = kUncommonScale;
}

}  // namespace FishFlock
