#pragma once
// The tank's fish: which of them swim (a share of the capacity for every species in the tank) and
// how they steer, every frame on the main thread.
//
// The population follows the species records and the capacity level: each species in the tank
// gets round(maxPerTank / sum of maxPerTank * level) fish (halves to even), at least one and at
// most its maxPerTank; fish over the level are then taken one at a time, round the list from its
// first species, from species holding more than one. A change (a species thrown in or taken back,
// the capacity raised) spawns and removes only the difference.
//
// When it is created it sets the tank up (FishTank::Init), hands the spawner the spawning area and
// spawns the population; leaving the scene destroys every fish.

#include "core/SingletonMB.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fishtank/FishTankConfiguration.h"
#include "fishtank/boids/BoidComputeSharp.h"
#include "fishtank/boids/BoidData.h"
#include "fishtank/boids/BoidGlobalSettings.h"
#include "fishtank/boids/GlassWalls.h"

#include <memory>
#include <vector>

namespace Kestrel::FishTank {

class Boid;
class FishData;
class FishTank;
class Spawner;

class BoidManager : public Kestrel::Pattern::SingletonMB<BoidManager> {
 public:
  using BoidData = Kestrel::FishTank::BoidData;

  // After every change of population.
  static inline sc::Event<> OnFishConfigUpdated;

  BoidGlobalSettings m_GlobalSettings;
  sc::Ref<Spawner> m_Spawner;
  sc::Ref<Kestrel::FishTank::FishTank> m_FishTank;
  // The petting controller sits here once the tank has one.
  sc::Ref<sc::Behaviour> PetFishAction;
  std::vector<sc::Ref<Boid>> boids;
  BoidComputeSharp boidBuffer;

  Kestrel::FishTank::FishTank* FishTank() const { return m_FishTank.get(); }
  const std::vector<sc::Ref<Boid>>& Boids() const { return boids; }
  int NbBoidInTank() const { return static_cast<int>(boids.size()); }
  // Species of the current population whose record says they are in the tank.
  int NbSpeciesInTank() const;

  void GenerateFish();
  void UpdateFish();
  FishTankConfiguration GetDesiredFishTankConfiguration() const;
  // The first fish of that species goes; nothing happens when there is none.
  void RemoveFish(const std::shared_ptr<FishData>& species);

  // One frame of swimming: the neighbour pass over every fish, then each one's steering step.
  void Steer();

  // The population for those species (catalogue order) at a capacity level.
  static FishTankConfiguration DesiredPopulation(const std::vector<std::shared_ptr<FishData>>& inTank, int level);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Spawn(const std::shared_ptr<FishData>& species, int count);
  int CapacityLevel() const;
  // The tank's panes as they stand this frame, for the fish's casts.
  void RefreshGlassWalls();

  bool populated_ = false;
  std::vector<BoidData> exchange_;
  GlassWalls glassWalls_;
};

}  // namespace Kestrel::FishTank
