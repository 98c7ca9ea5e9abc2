// The fisher's reward table: which place, species or energy each of the 50 levels hands out.

#include "upgrades/FisherProgression.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::FisherProgression;
using Brindle::Gameplay::FisherRewardProgress;
using Brindle::Gameplay::FisherRewardProgressPack;

// A reward that only knows its name and how often it was given.
class NamedReward : public FisherRewardProgress {
 public:
  explicit NamedReward(std::string name) : name_(std::move(name)) {}
  // The name doubles as the icon, as the interface wants a reference to a string that outlives the
  // call.
  const std::string& Icon() const override { return name_; }
  void Icon(std::string) override {}
  void GiveReward() override { ++given; }
  std::string_view Name() const override { return name_; }
  int given = 0;

 private:
  std::string name_;
};

// Owns the rewards while the generated table holds only plain pointers to them, so a catalogue has
// to outlive its table. Catalogue(4, 12) gives place0 to place3 and fish0 to fish11.
struct Catalogue {
  Catalogue(int locations, int species) {
    for (int i = 0; i < locations; ++i) places.push_back(std::make_unique<NamedReward>("place" + std::to_string(i)));
    for (int i = 0; i < species; ++i) fishes.push_back(std::make_unique<NamedReward>("fish" + std::to_string(i)));
  }
  std::vector<FisherRewardProgressPack> table() {
    std::vector<FisherRewardProgress*> locations, species;
    for (auto& place : places) locations.push_back(place.get());
    for (auto& fish : fishes) species.push_back(fish.get());
    return FisherProgression::GenerateRewards(locations, species, energy);
  }
  std::vector<std::unique_ptr<NamedReward>> places, fishes;
  // A single energy reward serves the whole table, so the same pointer can stand in many packs.
  NamedReward energy{"energy"};
};

// Copies the names in pack order, so a comparison also checks the order, as in "fish3" before
// "energy".
std::vector<std::string> namesIn(const FisherRewardProgressPack& pack) {
  std::vector<std::string> names;
  for (const FisherRewardProgress* reward : pack.RewardsInPack()) names.emplace_back(reward->Name());
  return names;
}

using Names = std::vector<std::string>;

TEST(FisherProgressionTest, TheRewardsOfEachLevel) {
  struct Case {
    int locations, species, level;
    Names rewards;
  };
  // Rows at multiples of five expect place level / 5: 10 gives place2, and 45 gives place9 if
  // there are 12 places. With four places, level 20 would need place4, so energy takes its turn.
  // From level 11 on the species rows are odd levels: with 40 species 17, 19 and 21 give fish12,
  // fish13 and fish14.
  const Case cases[] = {
      {4, 12, 1, {"fish2"}},
      {4, 12, 2, {"fish3", "energy"}},
      {4, 12, 4, {"fish5"}},
      {4, 12, 5, {"place1"}},
      {4, 12, 6, {"fish6", "energy"}},
      {4, 12, 9, {"fish9"}},
      {4, 12, 10, {"place2"}},
      {4, 12, 11, {"fish10"}},
      {4, 12, 12, {"energy"}},
      {4, 12, 13, {"fish11"}},
      {4, 12, 15, {"place3"}},
      {4, 12, 17, {"energy"}},  // the species ran out
      {4, 12, 20, {"energy"}},  // and so did the places
      {4, 12, 25, {"energy"}},
      {4, 40, 17, {"fish12"}},
      {4, 40, 19, {"fish13"}},
      {4, 40, 21, {"fish14"}},
      {4, 40, 49, {"fish25"}},
      {4, 12, 49, {"energy"}},
      {12, 40, 45, {"place9"}},
      {4, 12, 0, {"energy"}},  // never handed out: level 0 is where everyone starts
  };
  for (const Case& c : cases) {
    Catalogue catalogue(c.locations, c.species);
    const std::vector<FisherRewardProgressPack> table = catalogue.table();
    // The level is used directly as the index, so the 50 entries cover levels 0 to 49.
    ASSERT_EQ(table.size(), 50u);
    EXPECT_EQ(namesIn(table[static_cast<std::size_t>(c.level)]), c.rewards)
        << c.locations << " places, " << c.species << " species, level " << c.level;
  }
}

TEST(FisherProgressionTest, PlacesZeroAndSpeciesZeroAndOneAreNeverRewards) {
  // Level 49 reaches only fish25 of the 40, so the species do not run out here.
  Catalogue catalogue(4, 40);
  for (const FisherRewardProgressPack& pack : catalogue.table())
    for (const std::string& name : namesIn(pack)) {
      EXPECT_NE(name, "place0");
      EXPECT_NE(name, "fish0");
      EXPECT_NE(name, "fish1");
    }
}

}  // namespace
