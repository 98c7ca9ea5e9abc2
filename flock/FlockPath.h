#pragma once
// A prepared arrangement of schools that a generated level instantiates. Init stocks its schools
// from the fisherman's catalogue: the species unlocked last, up to two others the player already
// sees and, on every fifth fisher level, two fish of a species not yet discovered, swimming a
// little deeper. Rubbish schools keep what they carry.

#include "core/LevelData.h"
#include "engine/core/Behaviour.h"
#include "fishtank/FishData.h"

#include <memory>
#include <vector>

namespace FishFlock {

class FishFlockController;

class FlockPath : public sc::Behaviour {
 public:
  // How the undiscovered species' schools are set out.
  static constexpr int kUndiscoveredFishCount = 2;
  static constexpr float kUndiscoveredDepth = 0.6f;
  // Shuffled positions from this one on may hold the undiscovered species.
  static constexpr int kFirstUndiscoveredPosition = 3;
  static constexpr int kUndiscoveredFisherLevelStep = 5;
  // Species other than the one unlocked last, at most.
  static constexpr int kOtherSpecies = 2;
  // The size range of fish of a species that is not common.
  static constexpr sc::Vec2 kUncommonScale{0.5f, 0.75f};

  // The LevelData on the same object.
  Brindle::Gameplay::LevelData* LevelData() const;

  void Init();

  // The species handed out in order (the one unlocked last at the end), as Init drew them.
  const std::vector<std::shared_ptr<Kestrel::FishTank::FishData>>& chosenSpecies() const { return chosen_; }

 private:
  std::vector<FishFlockController*> candidates() const;
  std::vector<std::shared_ptr<Kestrel::FishTank::FishData>> chooseSpecies(std::size_t candidateCount) const;
  static void stock(FishFlockController& school, const Kestrel::FishTank::FishData& species, bool undiscovered);

  std::vector<std::shared_ptr<Kestrel::FishTank::FishData>> chosen_;
};

}  // namespace FishFlock
