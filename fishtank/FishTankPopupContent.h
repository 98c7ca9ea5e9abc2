#pragma once
// What the tank popup shows: made from a template each time the popup opens, then initialised
// with the decoration slot it is about (or none).

#include "engine/core/Behaviour.h"

namespace Kestrel::FishTank {

class FishTankDecoration;

class FishTankPopupContent : public sc::Behaviour {
 public:
  virtual void Init(FishTankDecoration* slot) {}
};

// Static information: nothing to set up.
class FTPC_Info : public FishTankPopupContent {};

// The food choice: its HungryFishPopupPanel does the work.
class FTPC_Feeding : public FishTankPopupContent {};
// How petting works: nothing to set up either.
class FTPC_PetInfo : public FishTankPopupContent {};

}  // namespace Kestrel::FishTank
