#pragma once
// How many fish the player may still pet: two per level played, held in memory only. Every level
// completed or failed gives the two back. It lives for the whole run (it sits in
// "GlobalGameObjectInit"), so the allowance carries from the level to the tank and back.

#include "core/SingletonMB.h"

namespace Kestrel::FishTank {

class PetFishData : public Kestrel::Pattern::SingletonMB<PetFishData> {
 public:
  static constexpr int kPetsPerLevel = 2;

  int NbPetRemaining = kPetsPerLevel;

 protected:
  void OnCreate() override;
};

}  // namespace Kestrel::FishTank
