/*
 * Checks the fish catalogues and the saved record behind each species. Most tests use a fixture
 * with two small catalogues built in memory, reading records through SaveInfo, changing them
 * through GiveReward or a write-back, and then asking FishInventory for filtered lists. Records
 * live in the runtime store under a key made from the species' name, so separate FishData objects
 * with one name share a record. The last two tests go through the asset database instead, one with
 * the game's own data and one with a deliberately faulty species file.
 */
#include "fishtank/FishInventory.h"

#include "core/DataSaveManager.h"
#include "core/DateTimeText.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "fishtank/FishInventoryData.h"
#include "flock/FlockGfxProfile.h"
#include "engine/core/World.h"
#include "engine/storage/AssetDatabase.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::RemoteConfigLoader;
using Kestrel::FishTank::FishData;
using Kestrel::FishTank::FishInventory;
using Kestrel::FishTank::PersistentFishData;
using Kestrel::FishTank::Rarity;
using FishList = FishInventory::FishList;

// Builds a species in memory with just the fields the inventory's filters look at. The defaults
// give a common species that is not visible from the start.
std::shared_ptr<FishData> species(std::string name, Rarity rarity = Rarity::Common, bool isDefault = false) {
  auto fish = std::make_shared<FishData>();
  fish->assetName = std::move(name);
  fish->Rarity = rarity;
  fish->IsDefault = isDefault;
  return fish;
}

std::vector<std::string> namesOf(const FishList& list) {
  std::vector<std::string> names;
  for (const auto& fish : list) names.push_back(fish->assetName);
  return names;
}

class FishInventoryTest : public sc::test::FreshStaticState {
 protected:
  FishInventoryTest() : binding(world, assets) {
    inventory = &world.createObject("FishInventory").addComponent<FishInventory>();
    // Perch stands in both catalogues as two separate objects, which lets a test show that the
    // record follows the name and not the object.
    inventory->m_FishInventory.FishInventory = {species("Sardine", Rarity::Common, true), species("Perch"),
                                                species("Salmon", Rarity::Rare), species("Tuna", Rarity::Epic)};
    inventory->m_FishermanInventory.FishInventory = {species("Perch"), species("Marlin", Rarity::Epic, true)};
  }

  // Index into the regular catalogue: 0 Sardine (default), 1 Perch, 2 Salmon (rare), 3 Tuna
  // (epic).
  const std::shared_ptr<FishData>& regular(std::size_t i) { return inventory->m_FishInventory.FishInventory[i]; }

  // The world and the assets must be declared before the binding, whose constructor takes both.
  // Members are built in this order and destroyed in reverse.
  sc::World world;
  sc::AssetDatabase assets;
  Brindle::Gameplay::RuntimeBinding binding;
  FishInventory* inventory = nullptr;
};

TEST_F(FishInventoryTest, NewRecordsReadAsDefaultsWithoutWritingAnything) {
  const PersistentFishData sardine = regular(0)->SaveInfo();
  const PersistentFishData perch = regular(1)->SaveInfo();
  EXPECT_TRUE(sardine.IsVisibleInGame);  // a default species
  EXPECT_FALSE(perch.IsVisibleInGame);
  EXPECT_FALSE(perch.IsCaught);
  EXPECT_FALSE(perch.IsInTank);
  // An uncaught species carries the largest date as its catch date, so the field holds a valid
  // text even before a catch.
  EXPECT_EQ(perch.CatchDate, Brindle::Data::DateTimeText::MaxValueText());
  // The key is the asset name followed by "SaveKey". Reading builds the default record on the fly
  // and must leave the store untouched.
  EXPECT_FALSE(Brindle::Gameplay::Runtime::store().hasKey("SardineSaveKey"));
  EXPECT_FALSE(Brindle::Gameplay::Runtime::store().hasKey("PerchSaveKey"));
}

TEST_F(FishInventoryTest, SaveInfoHandsOutCopiesThatReachTheStoreOnlyWhenWrittenBack) {
  PersistentFishData copy = regular(1)->SaveInfo();
  copy.IsCaught = true;
  // Without an argument SaveInfo reads and with one it writes, so a change to the copy is lost
  // unless it is passed back.
  EXPECT_FALSE(regular(1)->SaveInfo().IsCaught);
  regular(1)->SaveInfo(copy);
  EXPECT_TRUE(regular(1)->SaveInfo().IsCaught);
  EXPECT_TRUE(Brindle::Gameplay::Runtime::store().hasKey("PerchSaveKey"));
}

TEST_F(FishInventoryTest, RewardMakesASpeciesVisibleInGame) {
  EXPECT_EQ(namesOf(inventory->GetVisibleInGameFishSpecies()), (std::vector<std::string>{"Sardine"}));
  // Tuna is rewarded before Perch, yet the list below has Perch first: the order comes from the
  // catalogue, not from the rewards. The last unlocked fish is Tuna for the same reason.
  regular(3)->GiveReward();
  regular(1)->GiveReward();
  EXPECT_EQ(namesOf(inventory->GetVisibleInGameFishSpecies()), (std::vector<std::string>{"Sardine", "Perch", "Tuna"}));
  EXPECT_EQ(FishInventory::LastFishUnlockedIn(inventory->GetVisibleInGameFishSpecies())->assetName, "Tuna");
  // A species with no name set falls back to this announcement.
  EXPECT_EQ(FishData().Name(), "New Fish Discovered! Let's Fish It!");
}

TEST_F(FishInventoryTest, UndiscoveredFishIsTheFirstInvisibleOneAndNoneWhenAllAreVisible) {
  std::shared_ptr<FishData> found;
  ASSERT_TRUE(inventory->GetUndiscoveredFish(found));
  EXPECT_EQ(found->assetName, "Perch");
  for (const auto& fish : inventory->Fishes()) fish->GiveReward();
  // The pointer still holds Perch from the first call, so a failed search has to reset it as well
  // as return false.
  EXPECT_FALSE(inventory->GetUndiscoveredFish(found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(FishInventoryTest, FishInTankNeedsBothFlagsAndKeepsCatalogueOrder) {
  const auto put = [](const std::shared_ptr<FishData>& fish, bool caught) {
    PersistentFishData record = fish->SaveInfo();
    record.IsInTank = true;
    record.IsCaught = caught;
    fish->SaveInfo(record);
  };
  // The flags are set from the back of the catalogue to the front, so the expected order cannot
  // come from the order of insertion.
  put(regular(3), true);
  put(regular(2), false);  // in the tank but never caught: ignored
  put(regular(0), true);
  EXPECT_EQ(namesOf(inventory->GetFishInTank()), (std::vector<std::string>{"Sardine", "Tuna"}));
}

TEST_F(FishInventoryTest, RandomPickPrefersCommonSpeciesAndFallsBackToRareAndEpicOnes) {
  struct Case {
    const char* what;
    FishList list;
    int count;
    // Expected number of common species in the pick: as many as the list offers, up to the count
    // asked for.
    int commons;
    // Expected size of the pick, which is smaller than the count when the list runs short: two
    // asked of one species gives one.
    std::size_t size;
  };
  const Case cases[] = {
      {"one common, three rare", {species("C"), species("R1", Rarity::Rare), species("R2", Rarity::Rare),
                                  species("R3", Rarity::Rare)}, 2, 1, 2},
      {"no common", {species("R1", Rarity::Rare), species("E1", Rarity::Epic), species("R2", Rarity::Rare)}, 2, 0, 2},
      {"a single species", {species("R1", Rarity::Rare)}, 2, 0, 1},
      {"commons only", {species("C1"), species("C2"), species("C3")}, 2, 2, 2},
      {"one asked", {species("C1"), species("E1", Rarity::Epic)}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The pick is random, so each case is repeated to give a wrong choice several chances to show.
    for (int round = 0; round < 10; ++round) {
      // A fresh copy each round keeps the case's own list intact, whatever the pick does to the
      // list it is given.
      FishList list = c.list;
      const FishList picked = inventory->GetXRandomUniqueFishDataAmongList(c.count, list);
      EXPECT_EQ(picked.size(), c.size) << c.what;
      EXPECT_EQ(std::count_if(picked.begin(), picked.end(), [](const auto& f) { return f->Rarity == Rarity::Common; }),
                c.commons)
          << c.what;
      std::vector<std::string> names = namesOf(picked);
      std::sort(names.begin(), names.end());
      // In a sorted list equal names are neighbours, so std::unique returns the end exactly when
      // no name repeats.
      EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << c.what << ": species repeat";
    }
  }
}

TEST_F(FishInventoryTest, RemovingARarityTakesEveryEntryIncludingAdjacentOnes) {
  FishList list = {species("C1"), species("R1", Rarity::Rare), species("R2", Rarity::Rare), species("E1", Rarity::Epic),
                   species("R3", Rarity::Rare)};
  // The list is changed in place and returned by reference. R1 and R2 are adjacent because a loop
  // that erases an entry and then steps on would skip R2.
  FishList& same = FishInventory::RemoveFishRarityFromList(Rarity::Rare, list);
  EXPECT_EQ(&same, &list);
  EXPECT_EQ(namesOf(list), (std::vector<std::string>{"C1", "E1"}));
}

TEST_F(FishInventoryTest, TheExperiencedFisherSwitchChangesCatalogueAndRecordsAreSharedByName) {
  regular(1)->GiveReward();  // Perch of the regular catalogue
  RemoteConfigLoader::ExperiencedFisherConfig.IsEnabled = true;
  // The switch is read at each call: the same inventory now answers from the other catalogue.
  // Perch is visible there through the reward stored under its name and Marlin as a default
  // species, which leaves nothing undiscovered.
  EXPECT_EQ(namesOf(inventory->Fishes()), (std::vector<std::string>{"Perch", "Marlin"}));
  EXPECT_EQ(namesOf(inventory->GetVisibleInGameFishSpecies()), (std::vector<std::string>{"Perch", "Marlin"}));
  std::shared_ptr<FishData> found;
  EXPECT_FALSE(inventory->GetUndiscoveredFish(found));
}

TEST_F(FishInventoryTest, InitCallsBackAtOnce) {
  int calls = 0;
  inventory->Init([&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  // An empty callback must be accepted; calling an empty std::function would throw.
  inventory->Init({});
}

TEST(FishCatalogueDataTest, TheGamesCataloguesLoadAndValidate) {
  sc::AssetDatabase assets;
  ASSERT_TRUE(assets.load(SHOALCAST_SOURCE_DIR "/assets"));
  std::vector<sc::AssetProblem> problems;
  Kestrel::FishTank::validateSpecies(assets, problems);
  FishFlock::validateSchoolProfiles(assets, problems);
  Kestrel::FishTank::validateFishInventory(assets, problems);
  // Every problem becomes a failure of its own, so one run lists all the faults in the data.
  for (const sc::AssetProblem& problem : problems) ADD_FAILURE() << problem.describe();

  const auto regularCatalogue = Kestrel::FishTank::FishInventoryData::Load(assets, "FishInventory");
  EXPECT_GE(regularCatalogue.FishInventory.size(), 20u);
  int rarities[3] = {};
  // The rarity's numeric value is used as the index, so the enum has to stay within 0 to 2 or this
  // array must grow.
  for (const auto& fish : regularCatalogue.FishInventory) ++rarities[static_cast<int>(fish->Rarity)];
  EXPECT_GT(rarities[0], 0);
  EXPECT_GT(rarities[1], 0);
  EXPECT_GT(rarities[2], 0);
  // One shared instance per species, so catalogues compare species by address.
  EXPECT_EQ(FishData::Find(assets, "Sardine"), FishData::Find(assets, "Sardine"));
}

TEST(FishCatalogueDataTest, FaultsOfASpeciesAreReportedWithTheirField) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "shoalcast-species-test";
  // Clears what an earlier, interrupted run may have left, so that only the file written below is
  // loaded.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "species");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // database loads it.
  std::ofstream(root / "species" / "Odd.json") << R"({"rarity": "legendary", "sellPrice": -4, "schoolProfile": "Nowhere"})";
  sc::AssetDatabase assets;
  ASSERT_TRUE(assets.load(root));
  std::vector<sc::AssetProblem> problems;
  Kestrel::FishTank::validateSpecies(assets, problems);
  std::string all;
  for (const sc::AssetProblem& problem : problems) all += problem.describe() + "\n";
  // Loading succeeds in spite of the faults; they surface in validation. Each of the three must
  // name its field, so stopping at the first fault would fail here.
  EXPECT_NE(all.find("rarity"), std::string::npos) << all;
  EXPECT_NE(all.find("sellPrice"), std::string::npos) << all;
  EXPECT_NE(all.find("schoolProfile"), std::string::npos) << all;
  std::filesystem::remove_all(root);
}

}  // namespace
